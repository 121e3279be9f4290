#pragma once

#include "vexa/util/export.h"

#include <cstdint>

namespace vexa {

/// The picture_coding_type values of ISO/IEC 13818-2, table 6-12, which also describe AVC and HEVC pictures here.
struct PictureCodingType {
    /// `none` until a header has given the type.
    enum Enum : std::uint8_t { none = 0, intra = 1, predictive = 2, bidirectional = 3 };
};

/// What an index entry needs to know of one coded picture.
struct MPEGPictureInfo {
    bool sequenceHeader = false; ///< A sequence header comes with the picture.
    bool closedGOP = false;      ///< Decoding can start at this I picture without earlier pictures.
    bool brokenLink = false;     ///< The leading B pictures of the group cannot be decoded.
    bool reference = false;      ///< Sets edit-unit flag 0x04; never set for MPEG-2.
    /// A `PictureCodingType`, or whatever else the stream holds.
    std::uint8_t pictureCodingType = PictureCodingType::none;
    /// The display position, counted from the stored position of the group's I picture.
    std::uint16_t temporalReference = 0;
};

/// Reads the headers of the MPEG-2 picture in [begin, end), up to its first picture header.
/// Throws `util::assertion_failure` if there is no picture header or a header is cut short.
VEXA_API MPEGPictureInfo scanMPEGPicture(const std::uint8_t* begin, const std::uint8_t* end);

} // namespace vexa
