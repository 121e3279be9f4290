#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

// An Ulvo raw profile and level is 0x3nn for Q19RAW and 0x4nn for Q17RAW. The functions that take one, or a label,
// throw `util::assertion_failure` for a profile, a label or a size that they do not know.

/// The profile and level that 0 stands for.
inline constexpr std::uint16_t defaultRawProfileAndLevel = 0x321;

/// The display size of raw and R-VEL pictures that state none.
inline constexpr PictureSize defaultRawDisplaySize{4096, 2160};

/// True for a profile and level of Q17RAW; never throws.
constexpr bool isQ17RawProfile(std::uint16_t profileAndLevel) {
    return (profileAndLevel & 0xF00) == 0x400;
}

/// The picture coding label of a profile and level.
VEXA_API const KLVKey& rawPictureEssenceCoding(std::uint16_t profileAndLevel);

/// The profile and level of a picture coding label.
VEXA_API std::uint16_t rawProfileAndLevel(const KLVKey& label);

/// The width that is stored for a display width.
VEXA_API std::uint32_t rawStoredWidth(std::uint32_t displayWidth, std::uint16_t profileAndLevel);

/// The height that is stored for a display height.
VEXA_API std::uint32_t rawStoredHeight(std::uint32_t displayHeight, std::uint16_t profileAndLevel);

/// The bytes of one frame, without its key and length.
VEXA_API std::uint32_t rawFrameSize(std::uint16_t profileAndLevel, std::uint32_t displayWidth);

/// The aspect ratio of the two 2160-line sizes, and 0/0 for any other.
VEXA_API MXFRational rawAspectRatio(const PictureSize& displaySize);

/// The line map of the two 2160-line sizes, and (0, 0) for any other.
VEXA_API VideoLineMap rawVideoLineMap(const PictureSize& displaySize);

} // namespace vexa
