#pragma once

#include "vexa/formats/master_metadata.h"

#include <cstdint>

namespace vexa {

// Positions and durations can come from a file, so these wrap around where plain arithmetic would be undefined.

constexpr std::int64_t wrappingSum(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

constexpr std::int64_t wrappingDifference(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

/// A duration with more edit units; one that is unknown stays so.
constexpr std::int64_t extendedDuration(std::int64_t duration, std::int64_t editUnits) {
    return duration == unknownDuration ? unknownDuration : wrappingSum(duration, editUnits);
}

} // namespace vexa
