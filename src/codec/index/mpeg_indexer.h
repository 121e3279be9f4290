#pragma once

#include "vexa/codec/mpeg_picture.h"
#include "vexa/mxf/index/index_table_segment.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vexa {

/// Derives the offsets and flags of index entries (SMPTE ST 377-1, 11.2.5) from long-GOP pictures in stream order.
///
/// Positions count pictures from the start of the essence, so an offset may point into an earlier segment.
class MPEGIndexer {
public:
    explicit MPEGIndexer(bool allowBrokenGOPs) : allowBrokenGOPs_(allowBrokenGOPs) {}

    /// Counts the next picture. Throws `util::assertion_failure` if it is not an I, P or B picture, or if it is a P
    /// picture that is not shown after the previous anchor and broken groups are not allowed.
    void addPicture(const MPEGPictureInfo& picture);

    /// Appends the entry of the picture counted last. Without a `temporalOffset`, each anchor is taken to be followed
    /// by the B pictures shown before it, in display order, as in MPEG-2. Both offsets keep their low 8 bits.
    void appendEntry(MXFIndexTableSegment& segment, std::uint64_t streamOffset,
                     const std::vector<std::uint32_t>& sliceOffsets,
                     std::optional<std::int64_t> temporalOffset = std::nullopt) const;

private:
    void addIPicture(const MPEGPictureInfo& picture);
    void addPPicture(const MPEGPictureInfo& picture);
    void addBPicture();

    bool allowBrokenGOPs_;
    std::int64_t pictureCount_ = -1; ///< The position of the picture counted last.
    std::int64_t keyFrame_ = -1;     ///< Where decoding must start for the pictures that follow.
    std::int64_t lastIFrame_ = -1;
    std::int64_t lastAnchor_ = -1; ///< The latest I or P picture.
    std::int64_t lastAnchorDisplay_ = -1;
    unsigned flags_ = 0;
};

} // namespace vexa
