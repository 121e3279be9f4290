/*
 * Packs a time address and its flags into bytes 0 to 3 of an SMPTE 12M timecode, and turns them
 * back into numbers, a count or text. Hours, minutes, seconds and frames are two decimal digits of
 * four bits each; small constants say where each value and flag lies, and the `read` and `write`
 * overloads apply them. Rates above the base rate spread a sub-frame number over flag bits, whose
 * places depend on the timecode kind. The conversions from and to a count leave the arithmetic to
 * a `TimecodeCalculator`.
 */
#include "vexa/util/smpte12m_timecode.h"

#include "vexa/util/check.h"

#include <cstddef>

namespace vexa {
namespace {

/// Where one value of the time address lies.
struct Digits {
    std::size_t byte;
    unsigned mask;
    // Exclusive bound of the tens digit. It does not bound the whole value: with a limit of 3,
    // hours up to 29 are accepted.
    unsigned tensLimit;
};

// The mask leaves out the upper two bits of byte 0, which hold the drop-frame and colour-frame
// flags.
constexpr Digits framesDigits{0, 0x3F, 4};
constexpr Digits secondsDigits{1, 0x7F, 8};
constexpr Digits minutesDigits{2, 0x7F, 8};
constexpr Digits hoursDigits{3, 0x3F, 3};

struct Flag {
    std::size_t byte;
    unsigned mask;
};

constexpr Flag dropFrameFlag{0, 0x40};
// The same bit is the second sub-frame flag in both tables below, so from multiplier 4 on the
// sub-frame number and this flag overwrite each other.
constexpr Flag colourFrameFlag{0, 0x80};

/// The flags that carry a sub-frame number, least significant bit first. The first is the field flag.
using SubFrameFlags = std::array<Flag, 5>;
// The field flag lies in byte 3 at base 25 but in byte 1 at the other bases, so reading with the
// wrong kind picks up another flag.
constexpr SubFrameFlags subFrameFlagsAt25{{{3, 0x80}, {0, 0x80}, {1, 0x80}, {3, 0x40}, {2, 0x80}}};
constexpr SubFrameFlags subFrameFlagsAt24And30{{{1, 0x80}, {0, 0x80}, {2, 0x80}, {3, 0x40}, {3, 0x80}}};
// Five flags can hold the sub-frame numbers 0 to 31.
constexpr unsigned maxMultiplier = 32;

const SubFrameFlags& subFrameFlags(TimecodeKind kind) {
    return kind == TimecodeKind::base25 ? subFrameFlagsAt25 : subFrameFlagsAt24And30;
}

bool isSubFrameBitUsed(std::size_t bit, unsigned multiplier) {
    // Multiplier 1 uses no flag, multiplier 2 uses the first one, and multiplier 32 uses all five.
    // The bound on `bit` also keeps the callers' loops inside the table.
    return bit < subFrameFlagsAt25.size() && multiplier >= 2U << bit;
}

std::uint8_t read(const SMPTE12MTimecode& timecode, Digits digits) {
    // The mask drops flags that share the byte. A coded 0x23 then gives 2 * 10 + 3 = 23, while
    // 0x2A fails because its units exceed 9.
    const unsigned coded = timecode.bytes[digits.byte] & digits.mask;
    util::check(coded % 16 <= 9, "valid timecode decimal units");
    return static_cast<std::uint8_t>(coded / 16 * 10 + coded % 16);
}

void write(SMPTE12MTimecode& timecode, Digits digits, unsigned value) {
    util::check(value / 10 < digits.tensLimit, "valid timecode tens");
    std::uint8_t& byte = timecode.bytes[digits.byte];
    // The bits outside the mask are kept, so setting a value does not clear the flags beside it.
    // The value 23 is stored as 0x23.
    byte = static_cast<std::uint8_t>((byte & ~digits.mask) | (value / 10 * 16 + value % 10));
}

bool read(const SMPTE12MTimecode& timecode, Flag flag) {
    return (timecode.bytes[flag.byte] & flag.mask) != 0;
}

void write(SMPTE12MTimecode& timecode, Flag flag, bool value) {
    std::uint8_t& byte = timecode.bytes[flag.byte];
    byte = static_cast<std::uint8_t>(value ? byte | flag.mask : byte & ~flag.mask);
}

struct TimecodeRate {
    TimecodeKind kind;
    std::uint8_t multiplier;
};

TimecodeRate timecodeRate(MXFRational editRate) {
    std::uint8_t multiplier = 0;
    // `multiplier` is filled in by this call, so the call has to come before the return statement.
    const auto base = static_cast<std::uint8_t>(timecodeBaseForEditRate(editRate, multiplier));
    return {timecodeBaseKind(base), multiplier};
}

std::string twoDigits(unsigned value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// The separator tells the two frames of a pair apart: the first gets a dot or comma, the second a
// colon or semicolon. The comma and semicolon mean drop frame. Rates without pairs use the second
// form.
char framesSeparator(bool dropFrame, bool isFirstOfPair) {
    if (isFirstOfPair)
        return dropFrame ? ',' : '.';
    return dropFrame ? ';' : ':';
}

} // namespace

std::uint8_t SMPTE12MTimecode::hours() const {
    return read(*this, hoursDigits);
}
std::uint8_t SMPTE12MTimecode::minutes() const {
    return read(*this, minutesDigits);
}
std::uint8_t SMPTE12MTimecode::seconds() const {
    return read(*this, secondsDigits);
}
std::uint8_t SMPTE12MTimecode::frames() const {
    return read(*this, framesDigits);
}

void SMPTE12MTimecode::setHours(std::uint8_t value) {
    write(*this, hoursDigits, value);
}
void SMPTE12MTimecode::setMinutes(std::uint8_t value) {
    write(*this, minutesDigits, value);
}
void SMPTE12MTimecode::setSeconds(std::uint8_t value) {
    write(*this, secondsDigits, value);
}
void SMPTE12MTimecode::setFrames(std::uint8_t value) {
    write(*this, framesDigits, value);
}

bool SMPTE12MTimecode::dropFrame() const {
    return read(*this, dropFrameFlag);
}
void SMPTE12MTimecode::setDropFrame(bool value) {
    write(*this, dropFrameFlag, value);
}

bool SMPTE12MTimecode::colourFrame() const {
    return read(*this, colourFrameFlag);
}
void SMPTE12MTimecode::setColourFrame(bool value) {
    write(*this, colourFrameFlag, value);
}

bool SMPTE12MTimecode::fieldFlag(TimecodeKind kind) const {
    // The field flag is the lowest bit of the sub-frame number, so this and the sub-frame
    // functions read and write the same bit.
    return read(*this, subFrameFlags(kind).front());
}
void SMPTE12MTimecode::setFieldFlag(TimecodeKind kind, bool value) {
    write(*this, subFrameFlags(kind).front(), value);
}

void setTimecodeSubFrameFlags(SMPTE12MTimecode& timecode, TimecodeKind kind, std::uint8_t subFrame,
                              std::uint8_t multiplier) {
    // A multiplier of 0 fails here too, since no sub-frame number is below it.
    util::check(multiplier <= maxMultiplier && subFrame < multiplier, "valid timecode sub frames");
    // With multiplier 4, sub-frame 2 clears the first flag and sets the second. Flags beyond the
    // used ones keep their state.
    for (std::size_t bit = 0; isSubFrameBitUsed(bit, multiplier); ++bit)
        write(timecode, subFrameFlags(kind)[bit], (subFrame >> bit & 1) != 0);
}

std::uint8_t timecodeSubFrameFlags(const SMPTE12MTimecode& timecode, TimecodeKind kind, std::uint8_t multiplier) {
    unsigned subFrame = 0;
    // Mirrors the loop that sets the flags; kind and multiplier must be the same as then. With
    // multiplier 1 the result is 0.
    for (std::size_t bit = 0; isSubFrameBitUsed(bit, multiplier); ++bit)
        subFrame |= read(timecode, subFrameFlags(kind)[bit]) ? 1U << bit : 0U;
    return static_cast<std::uint8_t>(subFrame);
}

SMPTE12MTimecode makeSMPTE12MTimecode(const TimecodeCalculator& calculator, std::uint32_t count, MXFRational editRate,
                                      bool dropFrame, std::int32_t offset) {
    std::uint8_t hours = 0, minutes = 0, seconds = 0, frames = 0, subFrame = 0;
    // Unsigned addition wraps instead of overflowing. Count 5 with offset -10 gives -5, which
    // `wrap` then has to bring into the calculator's range.
    const auto position = static_cast<std::int32_t>(count + static_cast<std::uint32_t>(offset));
    calculator.toTimecode(calculator.wrap(position), hours, minutes, seconds, frames, &subFrame);

    SMPTE12MTimecode timecode;
    timecode.setHours(hours);
    timecode.setMinutes(minutes);
    timecode.setSeconds(seconds);
    timecode.setFrames(frames);
    // At the base rate itself there is no sub-frame number, so the flag bits are left alone.
    if (const auto rate = timecodeRate(editRate); rate.multiplier != 1)
        setTimecodeSubFrameFlags(timecode, rate.kind, subFrame, rate.multiplier);
    // The calculator is not asked about drop frame, so the caller must pass a flag that agrees
    // with it.
    timecode.setDropFrame(dropFrame);
    return timecode;
}

std::uint32_t timecodeCount(const TimecodeCalculator& calculator, const SMPTE12MTimecode& timecode, TimecodeKind kind,
                            std::uint8_t multiplier) {
    // `kind` and `multiplier` have to match the calculator's rate, or unrelated flags would be
    // counted as sub-frames.
    return calculator.toCount(timecode.hours(), timecode.minutes(), timecode.seconds(), timecode.frames(),
                              timecodeSubFrameFlags(timecode, kind, multiplier));
}

std::string timecodeText(const SMPTE12MTimecode& timecode, MXFRational editRate) {
    const auto rate = timecodeRate(editRate);
    const std::uint8_t subFrame = timecodeSubFrameFlags(timecode, rate.kind, rate.multiplier);
    // At 50 frames a second, frame 4 of 01:02:03 reads "01:02:03.04" for the first of the pair and
    // "01:02:03:04" for the second.
    const std::string text =
        twoDigits(timecode.hours()) + ':' + twoDigits(timecode.minutes()) + ':' + twoDigits(timecode.seconds()) +
        framesSeparator(timecode.dropFrame(), rate.multiplier == 2 && subFrame == 0) + twoDigits(timecode.frames());
    // Above a multiplier of 2 the separator cannot tell the sub-frames apart, so their number is
    // appended: sub-frame 3 adds ".03".
    return rate.multiplier > 2 ? text + '.' + twoDigits(subFrame) : text;
}

} // namespace vexa
