#pragma once

#include "vexa/formats/mxf_version.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/descriptors/sound_descriptor.h"
#include "vexa/metadata/structure/preface.h"

/// The places in a model that the AS-11 builder and reader both visit.
namespace vexa::as11 {

inline constexpr KLVKey specificationIdentifiersKey = "06.0e.2b.34.01.01.01.01.0d.01.08.01.01.01.00.00"_ul;
inline constexpr KLVKey programmeXMLScheme = "06.0e.2b.34.04.01.01.01.0d.01.08.01.04.01.00.00"_ul;

// From MXF 1.3 on the active format code is stored as in SMPTE ST 2016-1: above three further bits.
inline constexpr unsigned afdCodeShift = 3;
inline constexpr unsigned afdCodeMask = 0x0F;

struct EssenceDescriptors {
    std::shared_ptr<PictureDescriptor> picture; ///< The last one; may be empty.
    std::vector<std::shared_ptr<SoundDescriptor>> sound;
};

ContentStorage& contentStorage(Preface& preface);

/// The sub-descriptors of the package's multiple descriptor, or else its single descriptor.
std::vector<std::shared_ptr<GenericDescriptor>> trackDescriptors(SourcePackage& package);

EssenceDescriptors collectEssenceDescriptors(const std::shared_ptr<SourcePackage>& package);

} // namespace vexa::as11
