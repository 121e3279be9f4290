#pragma once

#include <cstdint>

/// The fields of an Ulvo raw profile and level: camera 0xF00, quality 0x0F0 and speed 0x00F.
namespace vexa::rawProfile {

inline constexpr std::uint16_t cameraMask = 0x0F00;
inline constexpr std::uint16_t qualityMask = 0x00F0;
inline constexpr std::uint16_t speedMask = 0x000F;

inline constexpr std::uint16_t q19Camera = 0x0300;
/// The speed of high frame rates, whose frames lie on a finer grid.
inline constexpr std::uint16_t highFrameRate = 0x0002;

} // namespace vexa::rawProfile
