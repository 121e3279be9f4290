#pragma once

#include "mp4/box/core/failure.h"

namespace vexa::box {

/// The sum of two times or offsets; `overflow` beyond 64 bits.
inline std::uint64_t add(std::uint64_t a, std::uint64_t b) {
    require(a + b >= a, overflow);
    return a + b;
}

/// a + b, or nothing when that lies outside 0 to 2^64 - 1.
inline std::optional<std::uint64_t> addSigned(std::uint64_t a, std::int64_t b) {
    const std::uint64_t sum = a + static_cast<std::uint64_t>(b);
    return (sum < a) == (b < 0) ? std::optional(sum) : std::nullopt;
}

/// value * multiplier / divisor, rounded down; `overflow` only when the quotient itself exceeds 64 bits.
inline std::uint64_t rescale(std::uint64_t value, std::uint32_t divisor, std::uint32_t multiplier) {
    if (divisor == 0) // Not require(), whose throw the analyzer loses when it does not inline the call.
        fail(invalidArgument);
    const std::uint64_t whole = value / divisor;
    require(multiplier == 0 || whole <= UINT64_MAX / multiplier, overflow);
    return add(whole * multiplier, value % divisor * multiplier / divisor);
}

/// A declared entry count, cut to the whole entries that `bytes` hold.
inline std::uint32_t clampCount(std::uint32_t declared, std::uint64_t bytes, std::uint32_t entrySize) {
    return bytes / entrySize < declared ? static_cast<std::uint32_t>(bytes / entrySize) : declared;
}

} // namespace vexa::box
