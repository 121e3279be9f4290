#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>

namespace vexa {

/// The ProRes profiles (SMPTE RDD 44).
struct ProResProfile {
    /// The values.
    enum Enum : std::uint16_t { proxy422 = 1, lt422 = 2, standard422 = 3, hq422 = 4, standard4444 = 5, xq4444 = 6 };
};

/// The picture coding label of a profile. Throws `util::assertion_failure` for a number that is none.
VEXA_API const KLVKey& proResPictureEssenceCoding(std::uint16_t profile);

/// The subsampling of a profile. Throws `util::assertion_failure` for a number that is none.
VEXA_API Subsampling proResSubsampling(std::uint16_t profile);

/// The profile of a picture coding label. Throws `util::assertion_failure` for a label that is not ProRes.
VEXA_API std::uint16_t proResProfile(const KLVKey& label);

} // namespace vexa
