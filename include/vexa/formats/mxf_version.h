#pragma once

#include <cstdint>

namespace vexa {

/// The version in the Preface of a file to SMPTE ST 377:2004.
inline constexpr std::uint16_t mxfVersion1_2 = 0x0102;

/// The version in the Preface of a file to SMPTE ST 377-1.
inline constexpr std::uint16_t mxfVersion1_3 = 0x0103;

} // namespace vexa
