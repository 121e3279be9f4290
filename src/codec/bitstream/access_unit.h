#pragma once

#include "codec/bitstream/nal_reader.h"
#include "vexa/codec/mpeg_picture.h"

#include <cstdint>
#include <string_view>

namespace vexa {

/// What the headers of one AVC or HEVC access unit say about its picture.
struct AccessUnitInfo {
    bool sequenceHeader = false; ///< The access unit carries a sequence parameter set.
    bool idr = false;
    bool reference = false; ///< AVC only: nal_ref_idc is not 0.
    std::uint8_t pictureCodingType = PictureCodingType::none;
    std::int32_t pictureOrderCount = 0;
    bool fieldPicture = false; ///< AVC only.
    std::uint64_t pictureParameterSetId = 0;
    /// Every picture before it in decoding order is displayed before it, and the pictures after it count their order
    /// from it: an IDR picture or one with memory_management_control_operation 5 in AVC, an IRAP picture with
    /// NoRaslOutputFlag 1 (IDR, BLA or the first CRA picture) in HEVC.
    bool restartsOrder = false;
};

/// Reads an access unit delimiter, which is the same in AVC and HEVC and may announce an I picture.
/// Throws `util::assertion_failure`, with the text `readFailure` if the unit is empty.
inline void parseAccessUnitDelimiter(NALReader& reader, AccessUnitInfo& info, std::string_view readFailure) {
    constexpr std::uint64_t onlyISlices = 0;
    const std::uint64_t pic_type = reader.read(3);
    util::check(reader.good(), readFailure);
    if (pic_type == onlyISlices)
        info.pictureCodingType = PictureCodingType::intra;
    checkTrailingBits(reader);
}

} // namespace vexa
