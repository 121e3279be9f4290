#pragma once

#include <cstdint>

namespace vexa {

/// A half-precision number (IEEE 754 binary16), held in its three fields. No field's range is tested.
class Binary16 {
public:
    /// Positive zero.
    constexpr Binary16() = default;

    /// Unpacks the 16-bit coded form.
    constexpr explicit Binary16(std::uint16_t bits)
        : sign((bits & signBit) != 0 ? 1 : 0), mantissa(static_cast<std::uint16_t>(bits & mantissaMask)),
          exponent(static_cast<std::uint8_t>(bits >> mantissaBits & exponentMask)) {}

    /// The 16-bit coded form. Bits that a field has beyond its width are dropped.
    constexpr std::uint16_t toBits() const {
        return static_cast<std::uint16_t>((sign != 0 ? signBit : 0) | (exponent & exponentMask) << mantissaBits |
                                          (mantissa & mantissaMask));
    }

    /// Compares the fields, not the numbers that they stand for.
    constexpr bool operator==(const Binary16&) const = default;

    std::uint8_t sign = 0;      ///< Negative unless 0.
    std::uint16_t mantissa = 0; ///< The 10 fraction bits.
    std::uint8_t exponent = 0;  ///< The 5 biased exponent bits: 0 for zero and subnormals, 31 for infinity and NaN.

private:
    static constexpr int signBit = 0x8000;
    static constexpr int exponentMask = 0x1F;
    static constexpr int mantissaBits = 10;
    static constexpr int mantissaMask = 0x3FF;
};

} // namespace vexa
