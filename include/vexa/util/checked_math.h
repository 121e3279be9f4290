#pragma once

#include <concepts>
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

} // namespace vexa::util
