#pragma once

#include "vexa/util/export.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

/// The frame rate that a timecode counts at. It decides where the flag bits of SMPTE ST 12-1 lie.
enum class TimecodeKind : std::int32_t { base30 = 0, base25 = 1, base24 = 2 };

/// A rate rounded up to a whole number, or 0 when its denominator is 0. No rate can overflow it.
constexpr std::int64_t roundedUpRate(MXFRational rate) {
    return rate.denominator == 0 ? 0 : (std::int64_t{rate.numerator} + rate.denominator - 1) / rate.denominator;
}

/// The edit rate rounded up to a whole number. Throws `util::assertion_failure` for a zero denominator.
VEXA_API std::int32_t roundedTimecodeBase(MXFRational editRate);

/// Splits the rounded edit rate into a base of 30, 25 or 24, which it returns, and a multiplier: 59.94 is 30 x 2.
/// Throws `util::assertion_failure` when the rate is no such multiple.
VEXA_API std::uint16_t timecodeBaseForEditRate(MXFRational editRate, std::uint8_t& multiplier);

/// The kind of a timecode base. Throws `util::assertion_failure` unless the base is 30, 25 or 24.
VEXA_API TimecodeKind timecodeBaseKind(std::uint8_t base);

} // namespace vexa
