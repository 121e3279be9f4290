#pragma once

namespace vexa {

/// Degrees, minutes and seconds of an angle, or hours, minutes and seconds of a time.
template <typename T>
struct UlvoTriple {
    T first{};
    T second{};
    T third{};

    constexpr bool operator==(const UlvoTriple&) const = default;
};

} // namespace vexa
