#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

/// The essence container label (SMPTE ST 384) of a raster, or the generic label for one that has none of its own.
VEXA_API KLVKey uncompressedEssenceContainerLabel(std::uint32_t displayWidth, std::uint32_t displayHeight,
                                                  bool progressive, MXFRational editRate,
                                                  const Subsampling& subsampling);

/// The size of a stored frame, both fields together. Throws `util::assertion_failure` unless the pictures are
/// interlaced, 4:2:2 and of standard definition.
VEXA_API PictureSize uncompressedStoredSize(const PictureSize& displaySize, const Subsampling& subsampling,
                                            bool progressive);

/// The bytes of one frame. Throws as uncompressedStoredSize does, and for a depth other than 8 and 10.
VEXA_API std::uint32_t uncompressedFrameSize(const PictureSize& displaySize, const Subsampling& subsampling,
                                             bool progressive, std::uint32_t componentDepth);

/// The stored lines above the displayed ones in each field. Throws `util::assertion_failure` unless the height is 243
/// or 288.
VEXA_API std::int32_t uncompressedDisplayYOffset(std::uint32_t displayHeight);

/// The picture coding label. Throws `util::assertion_failure` unless the pictures are 4:2:2 at 8 or 10 bits.
VEXA_API const KLVKey& uncompressedPictureEssenceCoding(const Subsampling& subsampling, std::uint32_t componentDepth);

} // namespace vexa
