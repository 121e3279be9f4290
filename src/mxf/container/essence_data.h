#pragma once

#include "vexa/util/check.h"

#include <cstdint>

namespace vexa {

/// Refuses the null data with which a reader hands over an element that it could not buffer.
inline void checkEssenceData(const char* data, std::uint64_t size) {
    util::check(data != nullptr || size == 0, "essence data is present");
}

} // namespace vexa
