#pragma once

#include <cstdint>
#include <utility>

namespace vexa {

/// Width and height in pixels. The height of an interlaced picture is that of one field; (0, 0) is not set.
using PictureSize = std::pair<std::uint32_t, std::uint32_t>;

/// The horizontal and the vertical subsampling of the colour-difference components; (0, 0) is not set.
using Subsampling = std::pair<std::uint32_t, std::uint32_t>;

/// The first line of the first and of the second field; (0, 0) is not set.
using VideoLineMap = std::pair<std::int32_t, std::int32_t>;

/// @name Subsamplings
/// @{

/// Named by their usual ratios, such as 4:2:2.
inline constexpr Subsampling subsampling444{1, 1};
inline constexpr Subsampling subsampling422{2, 1};
inline constexpr Subsampling subsampling420{2, 2};
inline constexpr Subsampling subsampling411{4, 1};
/// @}

/// The lines of a whole frame.
constexpr std::uint64_t frameHeight(const PictureSize& size, bool progressive) {
    return std::uint64_t{size.second} * (progressive ? 1 : 2);
}

} // namespace vexa
