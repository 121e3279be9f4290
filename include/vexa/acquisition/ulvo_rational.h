#pragma once

namespace vexa {

/// A fraction as Exif holds it. It is never reduced, and its denominator may be zero.
template <typename T>
struct UlvoRational {
    T numerator{};
    T denominator{};

    constexpr bool operator==(const UlvoRational&) const = default;
};

} // namespace vexa
