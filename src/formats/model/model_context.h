#pragma once

#include "vexa/formats/master_metadata.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/util/uid_generator.h"

#include <memory>

namespace vexa {

/// Tracks are numbered alike in both packages: timecode, picture, sound, then data and descriptive metadata.
inline constexpr std::uint32_t pictureTrackID = 2;
inline constexpr std::uint32_t firstSoundTrackID = 3;

/// What every part of a model is built from.
struct ModelContext {
    VEXAMasterMetadata& metadata;
    MXFUIDGenerator& generator;
    VEXAEssenceFormat::Enum format;
    KLVKey essenceContainer; ///< That of the pictures
    std::uint8_t soundTrackCount;
    bool hasANCData;
    bool isAVCIntra;
    bool forceAVCSubDescriptor;

    EssenceFamily family() const { return essenceFamily(format); }

    std::uint32_t dataTrackID() const { return firstSoundTrackID + soundTrackCount; }

    bool isRGBOrXYZ() const { return metadata.isRGBPictureEssence() || metadata.isXYZPictureEssence(); }

    /// Whether the rules of SMPTE ST 377-1 apply rather than those of its 2004 edition.
    bool isVersion1_3() const { return metadata.getVersion() >= mxfVersion1_3; }

    /// A new set with the next instance UID. The order of these calls is part of the kit's contract.
    template <typename Set>
    std::shared_ptr<Set> make() const {
        auto set = Set::create();
        set->setInstanceUID(generator.generate());
        return set;
    }
};

} // namespace vexa
