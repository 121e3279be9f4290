#pragma once

#include <array>
#include <cstdint>

namespace vexa {

/// The components of a pixel, in storage order (SMPTE ST 377-1, G.2.36).
struct RGBALayout {
    /// One component; code 0 ends the layout.
    struct Component {
        std::uint8_t code = 0;  ///< What it holds, such as 'R'.
        std::uint8_t depth = 0; ///< Its size in bits.

        /// Whether code and depth are equal.
        constexpr bool operator==(const Component&) const = default;
    };

    std::array<Component, 8> components{}; ///< All eight are always coded.

    /// Whether all eight components are equal.
    constexpr bool operator==(const RGBALayout&) const = default;
};

} // namespace vexa
