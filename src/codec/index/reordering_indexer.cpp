#include "codec/index/reordering_indexer.h"

#include <algorithm>
#include <numeric>

namespace vexa {
namespace {

bool isIntra(const AccessUnitInfo& info) {
    return info.pictureCodingType == PictureCodingType::intra;
}

MPEGPictureInfo asMPEGPicture(const AccessUnitInfo& info, std::size_t temporalReference) {
    return {
        .sequenceHeader = info.sequenceHeader,
        .closedGOP = info.idr,
        .reference = isIntra(info) ? info.idr : info.reference,
        .pictureCodingType = info.pictureCodingType,
        .temporalReference = static_cast<std::uint16_t>(temporalReference),
    };
}

} // namespace

void ReorderingIndexer::addEditUnit(std::uint64_t streamOffset, const std::vector<std::uint32_t>& elementOffsets) {
    util::check(editUnitHasPicture(), onePictureText_);
    PendingPicture& newest = queue_.back();
    newest.streamOffset = streamOffset;
    newest.elementOffsets = elementOffsets;
    if (isIntra(newest.info) && newest.info.pictureOrderCount == 0)
        indexPictures(queue_.size() - 1);
}

// Sets each picture's display index, and gives the stored positions in display order.
std::vector<std::size_t> ReorderingIndexer::sortForDisplay(std::size_t batchSize) {
    std::vector<std::size_t> stored(batchSize);
    std::iota(stored.begin(), stored.end(), std::size_t{0});
    std::stable_sort(stored.begin(), stored.end(), [this](std::size_t left, std::size_t right) {
        return queue_[left].info.pictureOrderCount < queue_[right].info.pictureOrderCount;
    });
    for (std::size_t shown = 0; shown < batchSize; ++shown)
        queue_[stored[shown]].displayIndex = shown;
    return stored;
}

void ReorderingIndexer::indexPictures(std::size_t batchSize) {
    const std::vector<std::size_t> stored = sortForDisplay(batchSize);
    std::size_t lastIPicture = 0;
    for (std::size_t i = 0; i < batchSize; ++i) {
        const PendingPicture& picture = queue_[i];
        if (isIntra(picture.info))
            lastIPicture = i;
        indexer_.addPicture(asMPEGPicture(picture.info, picture.displayIndex - lastIPicture));
        const auto temporalOffset = static_cast<std::int64_t>(stored[i] - i);
        indexer_.appendEntry(segment_, picture.streamOffset, picture.elementOffsets, temporalOffset);
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(batchSize));
}

} // namespace vexa
