/*
 * Rebuilds a SMPTE 12M timecode from the separate fields of an LTC item. The time fields are set
 * first, with a high frame rate reduced to one of at most 30; then flags and binary groups are
 * moved to their places in the timecode bytes, and the sub-frame flags are set last from the
 * reduced rate.
 */
#include "mp4/reader/ltc.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>

namespace vexa::mp4 {
namespace {

/// Offsets in the item.
enum Field : std::size_t {
    flags = 0,
    hours = 1,
    minutes = 2,
    seconds = 3,
    frameNumber = 4,
    frameRate = 6,
    secondsFlag = 9,
    minutesFlag = 10,
    hoursFlags = 11,
    binaryGroups = 12
};

enum Flag : std::uint8_t { dropFrame = 0x01, secondsFlagInUse = 0x20, colourFrame = 0x40, firstSubFrameBit = 0x80 };

/// Offsets in the timecode.
enum TimecodeByte : std::size_t { secondsByte = 1, minutesByte = 2, hoursByte = 3, firstBinaryGroupByte = 4 };

constexpr unsigned bit7 = 0x80;
constexpr unsigned bit6 = 0x40;
constexpr unsigned highestBaseRate = 30;

/// A frame of a high rate as a frame and a sub-frame of a rate that timecode can count.
struct SplitFrame {
    unsigned frame;
    unsigned rate;
    unsigned subFrame;
    unsigned multiplier = 1;
};

SplitFrame splitFrame(std::span<const std::uint8_t, ltcSize> item) {
    SplitFrame split{util::loadBigEndian<std::uint16_t>(&item[frameNumber]),
                     util::loadBigEndian<std::uint16_t>(&item[frameRate]),
                     (item[flags] & firstSubFrameBit) != 0 ? 1U : 0U};
    // Frame 51 at rate 60 becomes frame 25 at rate 30, sub-frame 1, multiplier 2. A rate of 30 or
    // less is left alone.
    while (split.rate > highestBaseRate)
        split = {split.frame / 2, split.rate / 2, 2 * split.subFrame + split.frame % 2, 2 * split.multiplier};
    return split;
}

// `copy` only sets bits and never clears one, so it must run after the setters have written the
// time fields.
void copyFlags(std::span<const std::uint8_t, ltcSize> item, SMPTE12MTimecode& timecode) {
    const auto copy = [&](Field from, unsigned fromBit, TimecodeByte to, unsigned toBit) {
        if ((item[from] & fromBit) != 0)
            timecode.bytes[to] = static_cast<std::uint8_t>(timecode.bytes[to] | toBit);
    };
    timecode.setDropFrame((item[flags] & dropFrame) != 0);
    timecode.setColourFrame((item[flags] & colourFrame) != 0);
    // Bit positions differ between item and timecode: 0x80 in the hours flags becomes 0x40 in the
    // hours byte.
    copy(minutesFlag, bit7, minutesByte, bit7);
    copy(hoursFlags, bit7, hoursByte, bit6);
    // One flag has two possible sources, and each source has its own target: the seconds byte when
    // the item says its seconds flag is in use, the hours byte otherwise.
    if ((item[flags] & secondsFlagInUse) != 0)
        copy(secondsFlag, bit7, secondsByte, bit7);
    else
        copy(hoursFlags, bit6, hoursByte, bit7);
}

} // namespace

SMPTE12MTimecode timecodeFromLTC(std::span<const std::uint8_t, ltcSize> item) {
    SMPTE12MTimecode timecode;
    timecode.setHours(item[hours]);
    timecode.setSeconds(item[seconds]);
    timecode.setMinutes(item[minutes]);
    const SplitFrame split = splitFrame(item);
    // A checked cast, as a plain one would turn frame 300 into the valid-looking 44.
    timecode.setFrames(boost::numeric_cast<std::uint8_t>(split.frame));
    copyFlags(item, timecode);
    // Copies the last four bytes of the item, 12 to 15, to timecode bytes 4 to 7.
    std::ranges::copy(item.subspan(binaryGroups), &timecode.bytes[firstBinaryGroupByte]);

    // Clamped, so that a number beyond a byte stays invalid.
    const auto byte = [](unsigned number) { return static_cast<std::uint8_t>(std::min(number, 0xFFU)); };
    setTimecodeSubFrameFlags(timecode, timecodeBaseKind(byte(split.rate)), byte(split.subFrame),
                             byte(split.multiplier));
    return timecode;
}

} // namespace vexa::mp4
