#pragma once

#include "vexa/formats/essence_format.h"
#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vexa {

/// Operational pattern 1a (SMPTE ST 378): multi-track, stream file, internal essence.
inline constexpr KLVKey op1aLabel = "06.0e.2b.34.04.01.01.01.0d.01.02.01.01.01.09.00"_ul;

/// The private operational pattern of GW-Proxy files.
inline constexpr KLVKey gwProxyOperationalPattern = "06.0e.2b.34.04.01.01.01.0e.06.02.01.40.01.09.00"_ul;

/// The essence container label of a format's pictures. Throws `util::assertion_failure` for an unknown family, and for
/// a rate or profile that the family does not have.
VEXA_API KLVKey essenceContainerLabelForFormat(VEXAEssenceFormat::Enum format, std::uint32_t bitRate,
                                               MXFRational editRate, const PictureSize& displaySize, bool progressive,
                                               const Subsampling& subsampling, std::uint16_t profileAndLevel);

/// The labels that the Preface and the partition packs list: pictures, sound, ANC data and, when there are several,
/// multiple wrappings. Throws as `essenceContainerLabelForFormat` does.
VEXA_API std::vector<KLVKey> essenceContainerLabels(VEXAEssenceFormat::Enum format, std::uint32_t bitRate,
                                                    MXFRational editRate, bool hasSound, bool hasANCData,
                                                    const PictureSize& displaySize, bool progressive,
                                                    const Subsampling& subsampling, std::uint16_t profileAndLevel);

/// The one label that describes a whole content package in its system item. Throws as
/// `essenceContainerLabelForFormat` does, and for GW-Proxy, whose system element has no label.
VEXA_API KLVKey contentPackageEssenceContainerLabel(VEXAEssenceFormat::Enum format, std::uint32_t bitRate,
                                                    MXFRational editRate, bool hasSound, bool hasANCData,
                                                    const PictureSize& displaySize, bool progressive,
                                                    const Subsampling& subsampling, std::uint16_t profileAndLevel);

/// The family that a picture essence container label belongs to, or `EssenceFamily::notSet`.
VEXA_API EssenceFamily essenceFamilyForContainer(const KLVKey& pictureContainer);

/// The format of a file with these containers for its pictures and, when it has sound, for its first sound track.
/// Throws `util::assertion_failure` for a label that it does not know.
VEXA_API VEXAEssenceFormat::Enum essenceFormatForContainers(const KLVKey& pictureContainer,
                                                            const std::optional<KLVKey>& soundContainer);

} // namespace vexa
