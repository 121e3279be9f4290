/*
 * Decides whether an encoded access unit holds a key picture, reading no further than it must. The
 * MPEG test relies on the picture type that scanMPEGPicture reports. The AVC and HEVC tests walk
 * the units themselves and let the first deciding one settle the answer; a buffer that runs out
 * before that fails a check.
 */
#include "vexa/codec/key_picture.h"

#include "codec/avc/slice_header.h"
#include "codec/avc/syntax.h"
#include "codec/bitstream/nal_reader.h"
#include "codec/hevc/syntax.h"
#include "vexa/codec/mpeg_picture.h"

namespace vexa {

bool isMPEGKeyPicture(const std::uint8_t* begin, const std::uint8_t* end) {
    return scanMPEGPicture(begin, end).pictureCodingType == PictureCodingType::intra;
}

bool isAVCKeyPicture(const std::uint8_t* begin, const std::uint8_t* end) {
    for (const std::uint8_t* unit = begin;;) {
        unit = findStartCode(unit, end);
        util::check(unit != nullptr, "valid AVC access unit");
        avc::checkValid(unit != end);

        NALReader reader(unit, end);
        const avc::NALUnitHeader header = avc::parseNALUnitHeader(reader);
        if (header.nal_unit_type == avc::NALUnitType::idrSlice)
            return true;
        if (header.nal_unit_type == avc::NALUnitType::nonIDRSlice) {
            // The slice type is the second Exp-Golomb code of the slice header, so one code has to
            // be passed over before read_ue.
            reader.skip_codes(1); // first_mb_in_slice
            return avc::pictureCodingType(static_cast<std::uint8_t>(reader.read_ue())) == PictureCodingType::intra;
        }
    }
}

bool isHEVCKeyPicture(const std::uint8_t* begin, const std::uint8_t* end) {
    for (const std::uint8_t* unit = begin;;) {
        unit = findStartCode(unit, end);
        util::check(unit != nullptr, "valid HEVC access unit");
        hevc::checkValid(unit != end);

        NALReader reader(unit, end);
        const hevc::NALUnitType type = hevc::parseNALUnitType(reader);
        // Parameter sets and other units numbered above the IRAP range are passed over; the first
        // unit at or below it decides, whichever way it falls.
        if (type <= hevc::NALUnitType::lastIRAP)
            return hevc::isIRAP(type);
    }
}

} // namespace vexa
