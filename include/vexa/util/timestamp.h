#pragma once

#include "vexa/util/export.h"

#include <cstdint>
#include <ctime>

namespace vexa {

/// A date and time (SMPTE ST 377-1, 4.3). All zero means unknown.
struct MXFTimestamp {
    std::uint16_t year = 0;               ///< The full year.
    std::uint8_t month = 0;               ///< 1 to 12.
    std::uint8_t day = 0;                 ///< 1 to 31.
    std::uint8_t hour = 0;                ///< 0 to 23.
    std::uint8_t minute = 0;              ///< 0 to 59.
    std::uint8_t second = 0;              ///< 0 to 59.
    std::uint8_t quarterMilliseconds = 0; ///< The milliseconds divided by 4.

    /// Whether all fields are equal.
    constexpr bool operator==(const MXFTimestamp&) const = default;
};

/// Fills `time` with the current time in UTC and returns it.
VEXA_API std::tm& currentUTCTime(std::tm& time);

/// The current time in UTC, to the second.
VEXA_API MXFTimestamp currentTimestamp();

} // namespace vexa
