#pragma once

namespace vexa {

/// A fraction as Exif holds it. It is never reduced, and its denominator may be zero.
template <typename T>
struct UlvoRational {
    T numerator{};   ///< The dividend.
    T denominator{}; ///< The divisor.

    /// Compares the fields, not the numbers that they stand for.
    constexpr bool operator==(const UlvoRational&) const = default;
};

} // namespace vexa
