#pragma once

namespace vexa {

/// Degrees, minutes and seconds of an angle, or hours, minutes and seconds of a time.
template <typename T>
struct UlvoTriple {
    T first{};  ///< Degrees or hours.
    T second{}; ///< Minutes.
    T third{};  ///< Seconds.

    /// Compares the three values.
    constexpr bool operator==(const UlvoTriple&) const = default;
};

} // namespace vexa
