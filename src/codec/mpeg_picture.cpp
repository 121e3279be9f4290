/*
 * Gathers what the headers up to and including the first picture header say, in one forward pass
 * over the start codes. Sequence and group headers met on the way fill their part of the result,
 * other codes are skipped, and the picture header ends the scan.
 */
#include "vexa/codec/mpeg_picture.h"

#include "codec/bitstream/start_code.h"
#include "vexa/util/check.h"

namespace vexa {
namespace {

// ISO/IEC 13818-2, table 6-1.
constexpr std::uint8_t pictureStartCode = 0x00;
constexpr std::uint8_t sequenceHeaderCode = 0xB3;
constexpr std::uint8_t groupStartCode = 0xB8;

/// ISO/IEC 13818-2, 6.2.2.6: the two flags follow a 25-bit time code.
void readGroupHeader(const std::uint8_t* header, const std::uint8_t* end, MPEGPictureInfo& info) {
    // The time code fills three bytes and the top bit of the fourth, which puts the two flags at
    // 0x40 and 0x20 of header[3].
    util::check(end - header >= 4, "valid MPEG-2 group_of_pictures_header");
    info.closedGOP = (header[3] & 0x40) != 0;
    info.brokenLink = (header[3] & 0x20) != 0;
}

/// ISO/IEC 13818-2, 6.2.3: 10 bits of temporal_reference, then 3 of picture_coding_type.
void readPictureHeader(const std::uint8_t* header, const std::uint8_t* end, MPEGPictureInfo& info) {
    util::check(end - header >= 2, "valid MPEG-2 picture_header");
    // Bytes 0x01 0x48 give a temporal reference of 1 << 2 | 1 = 5 and a coding type of 9 & 7 = 1.
    info.temporalReference = static_cast<std::uint16_t>(header[0] << 2 | header[1] >> 6);
    info.pictureCodingType = static_cast<std::uint8_t>(header[1] >> 3 & 7);
}

} // namespace

MPEGPictureInfo scanMPEGPicture(const std::uint8_t* begin, const std::uint8_t* end) {
    MPEGPictureInfo info;
    for (const std::uint8_t* cursor = begin;;) {
        cursor = findStartCode(cursor, end);
        util::check(cursor != nullptr && cursor != end, "valid MPEG-2 frame buffer");
        const std::uint8_t code = *cursor++;
        if (code == sequenceHeaderCode) {
            info.sequenceHeader = true;
        } else if (code == groupStartCode) {
            readGroupHeader(cursor, end, info);
        } else if (code == pictureStartCode) {
            readPictureHeader(cursor, end, info);
            return info;
        }
    }
}

} // namespace vexa
