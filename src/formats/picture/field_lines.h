#pragma once

#include <cstdint>

namespace vexa {

/// The lines of one field of a standard-definition picture: all that D-10 codes (SMPTE ST 356), the vertical blanking
/// interval first, and those of them that are displayed.
struct FieldLineCounts {
    std::uint32_t stored;
    std::uint32_t displayed;
};

inline constexpr FieldLineCounts linesOf525Field{256, 243};
inline constexpr FieldLineCounts linesOf625Field{304, 288};

} // namespace vexa
