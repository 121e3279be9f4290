#pragma once

#include "validation/metadata/package.h"
#include "validation/metadata/xml_metadata_state.h"
#include "vexa/formats/essence_format.h"

namespace vexa {

/// What the Preface and the tracks say about the essence of a file.
struct EssenceProfile {
    std::uint16_t version = 0;
    EssenceFamily family = EssenceFamily::notSet;
    KLVKey pictureContainer;
    KLVKey soundContainer;
    SoundCarriage sound = SoundCarriage::notSet; ///< `notSet` when the file may have no sound.
    TrackCounts tracks;
    Timeline timeline;
};

/// Whether the tracks of a family are the same in every file, and none of them is described as ANC data.
constexpr bool hasFixedTracks(EssenceFamily family) {
    return family == EssenceFamily::d10 || family == EssenceFamily::dv || family == EssenceFamily::gwProxy;
}

/// Finds the descriptors that the profile calls for in a source package, and has each judged. The pictures may change
/// `xmlState`.
void validateEssenceDescriptors(const SourcePackage& package, const EssenceProfile& profile, XMLMetadataState& xmlState,
                                const CheckContext& context);

} // namespace vexa
