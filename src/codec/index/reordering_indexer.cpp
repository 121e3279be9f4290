#include "codec/index/reordering_indexer.h"

#include <algorithm>
#include <numeric>

namespace vexa {
namespace {

bool isIntra(const AccessUnitInfo& info) {
    return info.pictureCodingType == PictureCodingType::intra;
}

// Whether every picture before it in decoding order is displayed before it.
bool restartsOrder(const AccessUnitInfo& info) {
    return info.restartsOrder || (isIntra(info) && info.pictureOrderCount == 0);
}

MPEGPictureInfo asMPEGPicture(const AccessUnitInfo& info, std::int64_t temporalReference) {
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
    if (restartsOrder(newest.info))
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

// The temporal reference counts from the latest I picture, also one of an earlier batch, so that a batch that does not
// begin with an I picture follows the display positions of those before it. Until the first I picture it counts from
// the start of the batch.
void ReorderingIndexer::indexPictures(std::size_t batchSize) {
    const std::vector<std::size_t> stored = sortForDisplay(batchSize);
    const std::int64_t batchStart = indexedCount_;
    std::int64_t lastIPicture = lastIPicture_;
    for (std::size_t i = 0; i < batchSize; ++i) {
        const PendingPicture& picture = queue_[i];
        if (isIntra(picture.info))
            lastIPicture = batchStart + static_cast<std::int64_t>(i);
        const std::int64_t display = batchStart + static_cast<std::int64_t>(picture.displayIndex);
        indexer_.addPicture(asMPEGPicture(picture.info, display - (lastIPicture < 0 ? batchStart : lastIPicture)));
        const auto temporalOffset = static_cast<std::int64_t>(stored[i]) - static_cast<std::int64_t>(i);
        indexer_.appendEntry(segment_, picture.streamOffset, picture.elementOffsets, temporalOffset);
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(batchSize));
    indexedCount_ += static_cast<std::int64_t>(batchSize);
    lastIPicture_ = lastIPicture;
}

} // namespace vexa
