#pragma once

#include "vexa/util/klv_key.h"

#include <cstdint>

namespace vexa::gwproxy {

inline constexpr KLVKey setKey = "06.0e.2b.34.02.53.01.01.0d.01.03.01.14.02.01.00"_ul;
inline constexpr std::uint32_t frameCountTag = 0x0101;
inline constexpr std::uint32_t timecodesTag = 0x0102;

/// Unlike every other number in the file, a timecode stands least significant byte first.
inline constexpr std::uint32_t timecodeSize = 8;

} // namespace vexa::gwproxy
