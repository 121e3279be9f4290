#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>

namespace vexa {

// A VC-3 picture format is named by its compression ID (SMPTE ST 2019-1), 1235 to 1260. Every function here but
// vc3Subsampling throws `util::assertion_failure` for an ID, a label or a width that it does not know.

/// The picture coding label of a compression ID.
VEXA_API const KLVKey& vc3PictureEssenceCoding(std::uint16_t compressionID);

/// The compression ID of a picture coding label.
VEXA_API std::uint16_t vc3CompressionID(const KLVKey& label);

/// The coded raster, which for some IDs is narrower than the displayed one.
VEXA_API PictureSize vc3StoredSize(std::uint16_t compressionID);

/// The coded width of pictures that are displayed at this width.
VEXA_API std::uint32_t vc3StoredWidth(std::uint32_t displayWidth, std::uint16_t compressionID);

/// Bits per component.
VEXA_API std::uint32_t vc3ComponentDepth(std::uint16_t compressionID);

/// 4:4:4 for ID 1256, and 4:2:2 for any other number.
VEXA_API Subsampling vc3Subsampling(std::uint16_t compressionID);

/// The bytes of one frame.
VEXA_API std::uint32_t vc3FrameSize(std::uint16_t compressionID);

} // namespace vexa
