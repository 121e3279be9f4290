#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"
#include "vexa/util/rgba_layout.h"

#include <cstdint>

namespace vexa {

/// The shape of standard-definition pictures.
inline constexpr MXFRational aspectRatio4x3{4, 3};
/// The shape of wide-screen pictures.
inline constexpr MXFRational aspectRatio16x9{16, 9};

/// The transfer characteristics that the kit writes when none is given.
namespace transferCharacteristics {

/// @name Transfer characteristics
/// @{

/// Each names the standard that defines it.
inline constexpr KLVKey bt470 = "06.0e.2b.34.04.01.01.01.04.01.01.01.01.01.00.00"_ul;
inline constexpr KLVKey bt709 = "06.0e.2b.34.04.01.01.01.04.01.01.01.01.02.00.00"_ul;
inline constexpr KLVKey digitalCinema = "06.0e.2b.34.04.01.01.08.04.01.01.01.01.07.00.00"_ul;
/// @}

} // namespace transferCharacteristics

/// The frame layouts (SMPTE ST 377-1, G.2.1) that the kit writes.
struct FrameLayout {
    /// The values.
    enum Enum : std::uint8_t { fullFrame = 0, separateFields = 1 };
};

/// The signal standards (SMPTE ST 377-1, G.2.3) that the kit writes.
struct SignalStandard {
    /// The values.
    enum Enum : std::uint8_t { none = 0, itu601 = 1, smpte274 = 4, smpte296 = 5, smpte428 = 7 };
};

/// The colour sitings (SMPTE ST 377-1, G.2.29) that the kit writes.
struct ColourSiting {
    /// The values.
    enum Enum : std::uint8_t { coSiting = 0, lineAlternating = 5, verticalMidpoint = 6, unknown = 0xFF };
};

/// The aspect ratio of a high-definition or digital cinema raster, and 0/0 for any other size.
VEXA_API MXFRational pictureAspectRatio(const PictureSize& displaySize, bool progressive);

/// The signal standard of a raster, and 0 for one that has none.
VEXA_API std::uint8_t signalStandard(const PictureSize& storedSize, std::uint32_t componentDepth, bool isXYZ);

/// The signal standard of a 1080-line or 720-line raster of any width, and 0 for any other.
VEXA_API std::uint8_t signalStandardForHeight(const PictureSize& storedSize);

/// The line map of a raster; heights without one of their own get that of 1080 lines.
VEXA_API VideoLineMap videoLineMapForHeight(std::uint32_t storedHeight, bool progressive);

/// The line map of 720 lines for that height, and that of 1080 lines for any other.
VEXA_API VideoLineMap hdVideoLineMap(std::uint32_t storedHeight, bool progressive);

/// The colour siting of a subsampling in a file of this MXF version. Throws `util::assertion_failure` unless the
/// subsampling is 4:4:4, 4:2:2, 4:2:0 or not set.
VEXA_API std::uint8_t mpegColorSiting(const Subsampling& subsampling, std::uint16_t version);

/// @name Levels of colour-difference components
/// @{

/// The reference levels of narrow-range colour-difference components. Each throws `util::assertion_failure` for a depth
/// outside 8 to 32.
VEXA_API std::uint32_t blackRefLevel(std::uint32_t componentDepth);
VEXA_API std::uint32_t whiteRefLevel(std::uint32_t componentDepth);
VEXA_API std::uint32_t colorRange(std::uint32_t componentDepth);
/// @}

/// @name Levels of RGB and XYZ components
/// @{

/// The reference levels of RGB or XYZ components. Each throws `util::assertion_failure` for a depth outside 8 to 32.
VEXA_API std::uint32_t componentMinRef(std::uint32_t componentDepth, bool isXYZ);
VEXA_API std::uint32_t componentMaxRef(std::uint32_t componentDepth, bool isXYZ);
/// @}

/// The layout of three components of one depth, in the order G, B, R or Y, Z, X.
VEXA_API RGBALayout rgbaPixelLayout(std::uint32_t componentDepth, bool isXYZ);

} // namespace vexa
