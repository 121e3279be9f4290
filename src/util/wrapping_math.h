#pragma once

#include <cstdint>

namespace vexa::util {

// Positions and durations can come from a file, so these wrap around where plain arithmetic would be undefined.

constexpr std::int64_t wrappingSum(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

constexpr std::int64_t wrappingDifference(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

/// How far `to` lies beyond `from`, modulo 2^64: the offset of a position that is not before `from`.
constexpr std::uint64_t wrappingDistance(std::int64_t from, std::int64_t to) {
    return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
}

} // namespace vexa::util
