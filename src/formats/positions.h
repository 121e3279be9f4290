#pragma once

#include "util/wrapping_math.h"
#include "vexa/formats/master_metadata.h"

#include <cstdint>

namespace vexa {

/// A duration with more edit units; one that is unknown stays so.
constexpr std::int64_t extendedDuration(std::int64_t duration, std::int64_t editUnits) {
    return duration == unknownDuration ? unknownDuration : util::wrappingSum(duration, editUnits);
}

} // namespace vexa
