#pragma once

#include "vexa/util/export.h"
#include "vexa/util/rational.h"
#include "vexa/util/timecode_base.h"
#include "vexa/util/timecode_calculator.h"

#include <array>
#include <cstdint>
#include <string>

namespace vexa {

/// The 8-byte timecode field of a date/time stamp (SMPTE ST 12-1, ST 331): frames, seconds, minutes and hours in
/// binary-coded decimal with flags in the spare bits, then four bytes of binary groups.
struct VEXA_API SMPTE12MTimecode {
    std::array<std::uint8_t, 8> bytes{}; ///< In file order.

    /// The values of the time address. Each throws `util::assertion_failure` for a units digit above 9.
    std::uint8_t hours() const;
    /// As hours().
    std::uint8_t minutes() const;
    /// As hours().
    std::uint8_t seconds() const;
    /// As hours().
    std::uint8_t frames() const;

    /// Store a value and keep the flags. Each throws `util::assertion_failure` when the tens digit does not fit.
    void setHours(std::uint8_t value);
    /// As setHours().
    void setMinutes(std::uint8_t value);
    /// As setHours().
    void setSeconds(std::uint8_t value);
    /// As setHours().
    void setFrames(std::uint8_t value);

    /// The drop-frame flag.
    bool dropFrame() const;
    /// Sets or clears the drop-frame flag.
    void setDropFrame(bool value);

    /// The colour-frame flag.
    bool colourFrame() const;
    /// Sets or clears the colour-frame flag.
    void setColourFrame(bool value);

    /// The field flag, whose place depends on the kind of timecode.
    bool fieldFlag(TimecodeKind kind) const;
    /// Sets or clears the field flag.
    void setFieldFlag(TimecodeKind kind, bool value);

    /// Whether all bytes are equal.
    bool operator==(const SMPTE12MTimecode&) const = default;
};

/// Spreads a sub-frame number over the flag bits, for edit rates that are a multiple of the base (SMPTE ST 12-3).
/// Throws `util::assertion_failure` unless subFrame < multiplier <= 32.
VEXA_API void setTimecodeSubFrameFlags(SMPTE12MTimecode& timecode, TimecodeKind kind, std::uint8_t subFrame,
                                       std::uint8_t multiplier);

/// The sub-frame number in the flag bits. Bits that the multiplier does not use read as 0.
VEXA_API std::uint8_t timecodeSubFrameFlags(const SMPTE12MTimecode& timecode, TimecodeKind kind,
                                            std::uint8_t multiplier);

/// The timecode of edit unit count + offset, wrapped into one day. The calculator counts in edit units. Throws
/// `util::assertion_failure` when the edit rate has no timecode base or the time address does not fit.
VEXA_API SMPTE12MTimecode makeSMPTE12MTimecode(const TimecodeCalculator& calculator, std::uint32_t count,
                                               MXFRational editRate, bool dropFrame, std::int32_t offset);

/// The calculator's count of a timecode, sub-frame included: the inverse of makeSMPTE12MTimecode. Throws
/// `util::assertion_failure` for a digit above 9, and what the calculator throws for a time address out of range.
VEXA_API std::uint32_t timecodeCount(const TimecodeCalculator& calculator, const SMPTE12MTimecode& timecode,
                                     TimecodeKind kind, std::uint8_t multiplier);

/// A timecode as text, such as "10:00:00;00". Throws `util::assertion_failure` for a digit above 9 and for an edit rate
/// without a timecode base.
VEXA_API std::string timecodeText(const SMPTE12MTimecode& timecode, MXFRational editRate);

} // namespace vexa
