#pragma once

#include <cstdint>

namespace vexa {

/// The three bytes 00 00 01 that open every MPEG-2 header and every AVC or HEVC NAL unit, as a pattern and its mask.
inline constexpr std::uint32_t startCodePattern = 0x00000001;
inline constexpr std::uint32_t startCodeMask = 0x00FFFFFF;

/// Gives the position just after the first 00 00 01 in [begin, end), which may be `end`, or null if there is none.
const std::uint8_t* findStartCode(const std::uint8_t* begin, const std::uint8_t* end) noexcept;

} // namespace vexa
