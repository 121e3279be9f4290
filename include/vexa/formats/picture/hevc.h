#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>

namespace vexa {

/// The values of general_profile_idc (ITU-T H.265, Annex A) that have picture coding labels.
struct HEVCProfile {
    /// The values.
    enum Enum : std::uint8_t { main = 1, main10 = 2, rangeExtensions = 4 };
};

/// The general constraint flags of profile_tier_level, as the profile constraint of master metadata holds them.
struct HEVCConstraint {
    /// The values.
    enum Enum : std::uint16_t {
        max12Bit = 0x2000,
        max10Bit = 0x1000,
        max8Bit = 0x0800,
        max422Chroma = 0x0400,
        max420Chroma = 0x0200,
        maxMonochrome = 0x0100,
        intra = 0x0080,
        onePictureOnly = 0x0040,
        lowerBitRate = 0x0020,
        max14Bit = 0x0010,
    };
};

/// The picture coding label of a profile. Throws `util::assertion_failure` for a profile or constraints that have none.
VEXA_API const KLVKey& hevcPictureEssenceCoding(std::uint8_t generalProfileIdc, std::uint16_t profileConstraint);

/// The richest subsampling that the constraint flags allow.
VEXA_API Subsampling hevcSubsampling(std::uint16_t profileConstraint);

} // namespace vexa
