/*
 * Fills the coding fields of a record for MPEG, AVC and HEVC pictures. The values may lie in an
 * MPEG video descriptor, in a sub-descriptor or in both; the sources are read one after the other
 * into the same record, so a later one replaces what an earlier one stated. Properties that a set
 * lacks mostly leave the field as it was. The geometry and edit rate must already be in the
 * record, because some values are derived from them.
 */
#include "formats/master/readers.h"

#include "formats/copy_if_present.h"
#include "vexa/formats/picture/avc.h"
#include "vexa/formats/picture/mpeg.h"
#include "vexa/metadata/descriptors/mpeg_video_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mpeg4_video_sub_descriptor.h"

namespace vexa {
namespace {

using Record = VEXADefaultMetadata;

/// The properties that MPEG-2 and MPEG-4 call by the same names.
template <typename Set>
void readMPEGSequence(Record& record, const Set& set) {
    copyIfPresent(record.bitRate, set, &Set::hasBitRate, &Set::getBitRate);
    copyIfPresent(record.singleSequence, set, &Set::hasSingleSequence, &Set::getSingleSequence);
    copyIfPresent(record.lowDelay, set, &Set::hasLowDelay, &Set::getLowDelay);
    copyIfPresent(record.profileAndLevel, set, &Set::hasProfileAndLevel, &Set::getProfileAndLevel);
}

// Serves the MPEG video descriptor and the AVC and HEVC sub-descriptors, which share these names.
// The MPEG-4 sub-descriptor has its own names for the same fields.
template <typename Set>
void readGOPs(Record& record, const Set& set) {
    copyIfPresent(record.closedGOP, set, &Set::hasClosedGOP, &Set::getClosedGOP);
    copyIfPresent(record.identicalGOP, set, &Set::hasIdenticalGOP, &Set::getIdenticalGOP);
    copyIfPresent(record.maxGOP, set, &Set::hasMaxGOP, &Set::getMaxGOP);
}

/// The properties that AVC and HEVC call by the same names.
template <typename Set>
void readNALSubDescriptor(Record& record, const Set& set) {
    readGOPs(record, set);
    copyIfPresent(record.bitRate, set, &Set::hasMaximumBitRate, &Set::getMaximumBitRate);
    copyIfPresent(record.constantBFrames, set, &Set::hasConstantBPicture, &Set::getConstantBPicture);
    // Packs the profile into the high byte and the level into the low one: profile 100 with level
    // 41 gives 0x6429. A missing half counts as 0, and the field is written even when both are
    // missing, so it replaces a value from the video descriptor.
    record.profileAndLevel = static_cast<std::uint16_t>((set.hasProfile() ? set.getProfile() << 8 : 0) |
                                                        (set.hasLevel() ? set.getLevel() : 0));
    copyIfPresent(record.profileConstraint, set, &Set::hasProfileConstraint, &Set::getProfileConstraint);
    record.decodingDelay = set.getDecodingDelay();
    copyIfPresent(record.maximumRefFrames, set, &Set::hasMaximumRefFrames, &Set::getMaximumRefFrames);
    copyIfPresent(record.sequenceParameterSetFlag, set, &Set::hasSequenceParameterSetFlag,
                  &Set::getSequenceParameterSetFlag);
    copyIfPresent(record.pictureParameterSetFlag, set, &Set::hasPictureParameterSetFlag,
                  &Set::getPictureParameterSetFlag);
}

/// AVC-Intra is described by an MPEG video descriptor that leaves these values to its coding label.
void readVideoDescriptor(Record& record, const MPEGVideoDescriptor& set) {
    using Set = MPEGVideoDescriptor;
    // The family is tested first, so that the coding label of an MPEG-2 or MPEG-4 picture is not
    // taken for an AVC one.
    const bool hasAVCCoding =
        essenceFamily(record.essenceFormat) == EssenceFamily::avc && set.hasPictureEssenceCoding();
    if (hasAVCCoding && avcIntraCodingPattern.matches(set.getPictureEssenceCoding())) {
        // These are set before the reads below, so that a value which the descriptor does state
        // wins over them. AVC-Intra codes each picture on its own, hence GOPs of one picture.
        record.constantBFrames = record.lowDelay = record.closedGOP = record.identicalGOP = true;
        record.maxGOP = 1;
    }
    readMPEGSequence(record, set);
    readGOPs(record, set);
    copyIfPresent(record.constantBFrames, set, &Set::hasConstantBFrames, &Set::getConstantBFrames);
    copyIfPresent(record.bPictureCount, set, &Set::hasBPictureCount, &Set::getBPictureCount);
    // Without a stated profile the coding label has to supply it, judged together with the size,
    // scanning and edit rate in the record. This follows readMPEGSequence, so record.bitRate
    // already holds the descriptor's bit rate if there is one. An AVC sub-descriptor that is read
    // afterwards still replaces the profile and level.
    if (hasAVCCoding && !set.hasProfileAndLevel())
        avcProfileAndLevelFromCoding(set.getPictureEssenceCoding(), record.displaySize, record.progressive,
                                     record.editRate, record.bitRate, record.profileAndLevel, record.profileConstraint);
}

// MPEG-4 speaks of VOPs and GOVs where the record speaks of pictures and GOPs, so these properties
// are copied by hand instead of through readGOPs.
void readSubDescriptor(Record& record, const MPEG4VideoSubDescriptor& set) {
    using Set = MPEG4VideoSubDescriptor;
    readMPEGSequence(record, set);
    copyIfPresent(record.constantBFrames, set, &Set::hasConstantBVOPs, &Set::getConstantBVOPs);
    copyIfPresent(record.closedGOP, set, &Set::hasClosedGOV, &Set::getClosedGOV);
    copyIfPresent(record.identicalGOP, set, &Set::hasIdenticalGOV, &Set::getIdenticalGOV);
    copyIfPresent(record.maxGOP, set, &Set::hasMaxGOV, &Set::getMaxGOV);
    copyIfPresent(record.bPictureCount, set, &Set::hasBVOPCount, &Set::getBVOPCount);
}

void readSubDescriptor(Record& record, const AVCVideoSubDescriptor& set) {
    using Set = AVCVideoSubDescriptor;
    readNALSubDescriptor(record, set);
    copyIfPresent(record.bPictureCount, set, &Set::hasBPictureCount, &Set::getBPictureCount);
}

void readSubDescriptor(Record& record, const HEVCVideoSubDescriptor& set) {
    using Set = HEVCVideoSubDescriptor;
    readNALSubDescriptor(record, set);
    // HEVC states a maximum here where AVC states a count, and both end up in the same field.
    copyIfPresent(record.bPictureCount, set, &Set::hasMaxBPictureCount, &Set::getMaxBPictureCount);
    copyIfPresent(record.profileTier, set, &Set::hasTier, &Set::getTier);
    copyIfPresent(record.videoParameterSetFlag, set, &Set::hasVideoParameterSetFlag, &Set::getVideoParameterSetFlag);
    copyIfPresent(record.ctuSize, set, &Set::hasCTUSize, &Set::getCTUSize);
    copyIfPresent(record.tileUniformSpacingFlag, set, &Set::hasTileUniformSpacingFlag, &Set::getTileUniformSpacingFlag);
    // The tile values stay one less than the real number, as HEVC writes them: four columns are
    // held as 3.
    copyIfPresent(record.tileColumnsMinus1, set, &Set::hasTileColumnsMinus1, &Set::getTileColumnsMinus1);
    copyIfPresent(record.tileRowsMinus1, set, &Set::hasTileRowsMinus1, &Set::getTileRowsMinus1);
    copyIfPresent(record.tileWidthMinus1, set, &Set::hasTileWidthMinus1, &Set::getTileWidthMinus1);
    copyIfPresent(record.tileHeightMinus1, set, &Set::hasTileHeightMinus1, &Set::getTileHeightMinus1);
}

} // namespace

// Serves both the MPEG and the AVC family. The family decides which sources are required, but each
// source that is found gets read.
void readMPEGCoding(Record& record, const PictureDescriptor& picture) {
    // The cast gives null for a picture descriptor of another class, such as a plain CDCI one, and
    // then a sub-descriptor has to carry the coding values.
    const auto* video = dynamic_cast<const MPEGVideoDescriptor*>(&picture);
    const auto mpeg4 = findSubDescriptor<MPEG4VideoSubDescriptor>(picture);
    const auto avc = findSubDescriptor<AVCVideoSubDescriptor>(picture);
    if (essenceFamily(record.essenceFormat) == EssenceFamily::mpeg) {
        util::check(video || mpeg4, "model has a MPEGVideoDescriptor or a MPEG4VideoSubDescriptor");
        // A picture without a coding label is not taken for the studio profile.
        record.mpeg4StudioProfile =
            picture.hasPictureEssenceCoding() && isMPEG4StudioProfileCoding(picture.getPictureEssenceCoding());
    } else {
        util::check(video || avc, "model has a MPEGVideoDescriptor or a AVCVideoSubDescriptor");
    }
    // The general descriptor comes first and the sub-descriptors after it, so that their more
    // specific values win. Another order would change the result where both state a property.
    if (video)
        readVideoDescriptor(record, *video);
    if (mpeg4)
        readSubDescriptor(record, *mpeg4);
    if (avc)
        readSubDescriptor(record, *avc);
    // Derived from the final height and scanning, which the readers above leave untouched.
    record.halfVerticalResolution = isHalfHeightPicture(record.displaySize.second, record.progressive);
}

// Fails without the HEVC sub-descriptor, as an MPEG video descriptor is not consulted here and
// could not stand in for it.
void readHEVCCoding(Record& record, const PictureDescriptor& picture) {
    const auto hevc = findSubDescriptor<HEVCVideoSubDescriptor>(picture);
    readSubDescriptor(record, util::present(hevc, "model has a HEVCVideoSubDescriptor"));
    record.halfVerticalResolution = isHalfHeightPicture(record.displaySize.second, record.progressive);
}

} // namespace vexa
