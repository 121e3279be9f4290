#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

class VEXAMasterMetadata;

/// True for the profiles of the PLR2200 camera, which have sizes of their own.
constexpr bool isPLR2200Profile(std::uint16_t profileAndLevel) {
    return (profileAndLevel & 0x0F) == 4;
}

/// True for a profile and level of either generation of cameras, which its lowest four bits tell apart.
constexpr bool isRVELProfile(std::uint16_t profileAndLevel) {
    return (profileAndLevel & 0x0F) == 1 || isPLR2200Profile(profileAndLevel);
}

/// The picture coding label of a profile and level. Throws `util::assertion_failure` for one that has none.
VEXA_API const KLVKey& rvelPictureEssenceCoding(std::uint16_t profileAndLevel);

/// The profile and level of a picture coding label. Throws `util::assertion_failure` for a label that is not R-VEL.
VEXA_API std::uint16_t rvelProfileAndLevel(const KLVKey& label);

/// The size that is stored for a display size; only the low byte of the profile and level counts. Throws
/// `util::assertion_failure` when there is no such size, or more than one.
VEXA_API PictureSize rvelStoredSize(std::uint16_t profileAndLevel, const PictureSize& displaySize);

/// The stored size that master metadata states, or else that of its display size. Throws as `rvelStoredSize` does.
VEXA_API PictureSize rvelStoredSizeOf(VEXAMasterMetadata& metadata);

/// The bytes of one frame, without its key and length. Throws `util::assertion_failure` when the profile has no frames
/// of that size.
VEXA_API std::uint32_t rvelFrameSize(std::uint16_t profileAndLevel, const PictureSize& storedSize);

/// Width over height in lowest terms for the display sizes that declare an aspect ratio, and 0/0 for any other.
VEXA_API MXFRational rvelAspectRatio(const PictureSize& displaySize);

/// The line map of the 1080-line and 2160-line sizes, and (0, 0) for any other.
VEXA_API VideoLineMap rvelVideoLineMap(const PictureSize& displaySize);

} // namespace vexa
