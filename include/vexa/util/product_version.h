#pragma once

#include <cstdint>

namespace vexa {

/// The version of a product or toolkit (SMPTE ST 377-1, 4.3).
struct MXFProductVersion {
    std::uint16_t major = 0;   ///< The major version.
    std::uint16_t minor = 0;   ///< The minor version.
    std::uint16_t patch = 0;   ///< The patch level.
    std::uint16_t build = 0;   ///< The build number.
    std::uint16_t release = 0; ///< 0 unknown, 1 released, 2 development, 3 patched, 4 beta, 5 private.

    /// Whether all fields are equal.
    constexpr bool operator==(const MXFProductVersion&) const = default;
};

} // namespace vexa
