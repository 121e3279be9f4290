#pragma once

#include "vexa/util/check.h"

#include <cstdint>

namespace vexa {

/// A decimal number of 16 bits: a 12-bit mantissa times ten to the power of a 4-bit exponent.
class Decimal16 {
public:
    static constexpr std::uint16_t maxMantissa = 4095; ///< The largest mantissa.
    static constexpr std::int8_t minExponent = -8;     ///< The smallest exponent.
    static constexpr std::int8_t maxExponent = 7;      ///< The largest exponent.

    /// Whether `setMantissa` accepts the value.
    static constexpr bool isValidMantissa(std::uint16_t mantissa) { return mantissa <= maxMantissa; }

    /// Whether `setExponent` accepts the value.
    static constexpr bool isValidExponent(std::int8_t exponent) {
        return minExponent <= exponent && exponent <= maxExponent;
    }

    /// The mantissa; 0 in a new number.
    constexpr std::uint16_t getMantissa() const { return mantissa_; }

    /// Throws `util::assertion_failure`, changing nothing, for a value above 4095.
    constexpr void setMantissa(std::uint16_t mantissa) {
        util::check(isValidMantissa(mantissa), "valid Decimal16 mantissa");
        mantissa_ = mantissa;
    }

    /// The exponent; -8 in a new number.
    constexpr std::int8_t getExponent() const { return exponent_; }

    /// Throws `util::assertion_failure`, changing nothing, for a value outside -8 to 7.
    constexpr void setExponent(std::int8_t exponent) {
        util::check(isValidExponent(exponent), "valid Decimal16 exponent");
        exponent_ = exponent;
    }

    /// Compares the fields, not the numbers that they stand for.
    constexpr bool operator==(const Decimal16&) const = default;

private:
    std::uint16_t mantissa_ = 0;
    std::int8_t exponent_ = minExponent;
};

} // namespace vexa
