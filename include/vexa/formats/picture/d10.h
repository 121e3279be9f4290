#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

/// The essence container label of a D-10 template. Throws `util::assertion_failure` for an edit rate other than 25 and
/// 29.97, and for a bit rate other than 30, 40 and 50 Mb/s.
VEXA_API KLVKey d10EssenceContainerLabel(std::uint32_t bitRate, MXFRational editRate);

/// The bit rate that a container label implies. Throws `util::assertion_failure` unless that is D-10.
VEXA_API std::uint32_t d10BitRateForContainer(const KLVKey& label);

/// The picture coding label that goes with a container label. Throws `util::assertion_failure` unless that is D-10.
VEXA_API KLVKey d10PictureEssenceCoding(const KLVKey& essenceContainer);

} // namespace vexa
