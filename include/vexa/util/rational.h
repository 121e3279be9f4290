#pragma once

#include <cstdint>

namespace vexa {

/// An edit rate, a sampling rate or an aspect ratio. It is never reduced.
struct MXFRational {
    std::int32_t numerator = 0;   ///< Above the line.
    std::int32_t denominator = 0; ///< Below the line; 0 usually means "not set".

    /// Whether the values are equal: 2/4 equals 1/2, and all rationals with a zero denominator equal each other.
    constexpr bool operator==(const MXFRational& other) const {
        return (denominator == 0) == (other.denominator == 0) &&
               std::int64_t{numerator} * other.denominator == std::int64_t{other.numerator} * denominator;
    }
};

} // namespace vexa
