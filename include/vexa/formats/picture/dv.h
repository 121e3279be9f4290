#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

/// The essence container label of 25 Mb/s DV. Throws `util::assertion_failure` for another bit rate, and for an edit
/// rate other than 25 and 29.97.
VEXA_API KLVKey dvEssenceContainerLabel(std::uint32_t bitRate, MXFRational editRate);

/// The bit rate that a DV essence container label implies. Throws `util::assertion_failure` when it implies none.
VEXA_API std::uint32_t dvBitRateForContainer(const KLVKey& label);

/// The picture coding label that goes with a container label. Throws `util::assertion_failure` unless that is DV.
VEXA_API KLVKey dvPictureEssenceCoding(const KLVKey& essenceContainer);

/// The subsampling that goes with a container label. Throws `util::assertion_failure` unless that is DV.
VEXA_API Subsampling dvSubsampling(const KLVKey& essenceContainer);

/// The bytes of one 25 Mb/s frame. Throws `util::assertion_failure` for an edit rate other than 25 and 29.97.
VEXA_API std::uint32_t dvFrameSize(MXFRational editRate);

} // namespace vexa
