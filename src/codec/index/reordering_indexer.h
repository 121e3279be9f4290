#pragma once

#include "codec/bitstream/access_unit.h"
#include "codec/index/mpeg_indexer.h"
#include "vexa/util/bytes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vexa {

/// Indexes AVC or HEVC pictures in batches, because a picture order count tells the display position of a picture only
/// in relation to the others up to the next restart of the count.
///
/// A batch that `MPEGIndexer` refuses stays queued, and the entries before the failing picture stay in the segment.
class ReorderingIndexer {
public:
    /// `segment` and `onePictureText`, the failure of an edit unit with no picture or two, must outlive the indexer.
    ReorderingIndexer(MXFIndexTableSegment& segment, bool allowBrokenGOPs, std::string_view onePictureText)
        : indexer_(allowBrokenGOPs), segment_(segment), onePictureText_(onePictureText) {}

    /// Queues the picture of the current edit unit. Throws `util::assertion_failure` for a damaged or a second one.
    template <typename Parser>
    void addPicture(Parser& parser, ByteSpan picture) {
        util::check(!editUnitHasPicture(), onePictureText_);
        queue_.push_back({.info = parser.parse(picture.data(), picture.data() + picture.size())});
    }

    /// Ends the current edit unit; if its picture restarts the display order, indexes those before it.
    /// Throws `util::assertion_failure` if it has no picture.
    void addEditUnit(std::uint64_t streamOffset, const std::vector<std::uint32_t>& elementOffsets);

    /// Indexes every queued picture, except one whose edit unit has not ended and so has no place in the stream yet.
    void flush() { indexPictures(queue_.size() - (editUnitHasPicture() ? 1 : 0)); }

private:
    static constexpr std::uint64_t noStreamOffset = ~std::uint64_t{0};

    struct PendingPicture {
        AccessUnitInfo info;
        std::size_t displayIndex = 0;                ///< Within the batch.
        std::uint64_t streamOffset = noStreamOffset; ///< Known once the edit unit has ended.
        std::vector<std::uint32_t> elementOffsets{};
    };

    bool editUnitHasPicture() const { return !queue_.empty() && queue_.back().streamOffset == noStreamOffset; }
    std::vector<std::size_t> sortForDisplay(std::size_t batchSize);
    void indexPictures(std::size_t batchSize);

    std::vector<PendingPicture> queue_;
    MPEGIndexer indexer_;
    std::int64_t indexedCount_ = 0;  ///< The stream position of the oldest queued picture.
    std::int64_t lastIPicture_ = -1; ///< The stream position of the latest I picture indexed.
    MXFIndexTableSegment& segment_;
    std::string_view onePictureText_;
};

} // namespace vexa
