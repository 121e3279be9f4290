#pragma once

#include <concepts>

namespace vexa {

/// Whether master metadata states a value: a number, pair, date or label that is not zero, or a rational whose
/// denominator is not.
template <typename Value>
constexpr bool isGiven(const Value& value) {
    return value != Value{};
}

/// The value when it is given, and else the fallback: a value, or a function that is called only then.
template <typename Value, typename Fallback>
constexpr Value givenOr(const Value& value, const Fallback& fallback) {
    if constexpr (std::invocable<Fallback>)
        return isGiven(value) ? value : fallback();
    else
        return isGiven(value) ? value : fallback;
}

} // namespace vexa
