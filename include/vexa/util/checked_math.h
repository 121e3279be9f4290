#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace vexa::util {

/// `a + b`, or nothing when that does not fit.
template <std::integral T>
constexpr std::optional<T> checkedAdd(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    if (b > 0 ? a > Limits::max() - b : a < Limits::min() - b)
        return std::nullopt;
    return static_cast<T>(a + b);
}

/// `a * b`, or nothing when that does not fit.
template <std::unsigned_integral T>
constexpr std::optional<T> checkedMultiply(T a, std::type_identity_t<T> b) {
    if (b != 0 && a > std::numeric_limits<T>::max() / b)
        return std::nullopt;
    return static_cast<T>(a * b);
}

/// The least multiple of `step` that is not below `value`, which must leave room for it. A step of 0 counts as 1.
constexpr std::uint64_t roundUp(std::uint64_t value, std::uint64_t step) {
    return step == 0 ? value : (value + step - 1) / step * step;
}

} // namespace vexa::util
