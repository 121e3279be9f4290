#pragma once

#include "vexa/util/check.h"

#include <cstdint>

namespace vexa {

/// The largest value that a four-byte BER length can announce.
inline constexpr std::uint64_t maxFourByteLength = 0xFFFFFF;

/// Refuses the null data with which a reader hands over an element that it could not buffer.
inline void checkEssenceData(const char* data, std::uint64_t size) {
    util::check(data != nullptr || size == 0, "essence data is present");
}

} // namespace vexa
