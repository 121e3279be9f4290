/*
 * Keeps a complete set of master metadata values in plain members and can fill them from any other
 * metadata object through its getters. The copying constructor runs one helper per group of
 * values. The order of the helpers is part of the logic: the essence format copied first decides
 * which coding values are asked for, and both the format and the channel count must be in place
 * before the sound lists are built. The indexed getters at the end answer from those lists and
 * give a neutral value for an index outside them.
 */
#include "vexa/formats/default_metadata.h"

#include "formats/table_lookup.h"
#include "vexa/formats/picture/mpeg.h"

#include <utility>

namespace vexa {
namespace {

/// The UMID material type "mixed group of components in a single container" (SMPTE ST 330).
constexpr std::uint8_t mixedMaterial = 0x0D;

// Returns a copy, so the fallback may be a temporary. An empty list gives the fallback for every
// index.
template <typename Value>
Value entryOr(const std::vector<Value>& list, std::uint32_t index, const Value& fallback) {
    return index < list.size() ? list[index] : fallback;
}

// Must run before copyCodingValues and copySoundLists, which read the essence format from the
// record and not from the source.
void copyFileValues(VEXADefaultMetadata& record, VEXAMasterMetadata& source) {
    record.version = source.getVersion();
    record.productIdentification = source.getProductIdentification();
    record.creationDate = source.getCreationDate();
    record.lastModifiedDate = source.getLastModifiedDate();
    record.essenceFormat = source.getEssenceFormat();
    record.materialPackageUID = source.getMaterialPackageUID();
    record.sourcePackageUID = source.getSourcePackageUID();
    record.sourcePackageName = source.getSourcePackageName();
    record.editRate = source.getEditRate();
    record.nrtDescriptiveMetadata = source.getNRTDescriptiveMetadata();
    record.nrtDescriptiveMetadataSchemaVersion = source.getNRTDescriptiveMetadataSchemaVersion();
}

void copyPictureValues(VEXADefaultMetadata& record, VEXAMasterMetadata& source) {
    record.bitRate = source.getBitRate();
    record.progressive = source.isProgressive();
    record.displaySize = source.getDisplaySize();
    record.storedSize = source.getStoredSize();
    record.activeSize = source.getActiveSize();
    record.videoLineMap = source.getVideoLineMap();
    record.aspectRatio = source.getAspectRatio();
    record.rgbPictureEssence = source.isRGBPictureEssence();
    record.xyzPictureEssence = source.isXYZPictureEssence();
    record.componentDepth = source.getComponentDepth();
    record.alphaSamplingDepth = source.getAlphaSamplingDepth();
    record.subsampling = source.getSubsampling();
    record.transferCharacteristic = source.getTransferCharacteristic();
    record.colourPrimaries = source.getColourPrimaries();
    record.codingEquations = source.getCodingEquations();
}

void copyGOPValues(VEXADefaultMetadata& record, VEXAMasterMetadata& source) {
    record.singleSequence = source.isSingleSequence();
    record.constantBFrames = source.isConstantBFrames();
    record.lowDelay = source.isLowDelay();
    record.closedGOP = source.isClosedGOP();
    record.identicalGOP = source.isIdenticalGOP();
    record.maxGOP = source.getMaxGOP();
    record.bPictureCount = source.getBPictureCount();
}

void copyParameterSetValues(VEXADefaultMetadata& record, VEXAMasterMetadata& source) {
    record.profileConstraint = source.getProfileConstraint();
    record.decodingDelay = source.getDecodingDelay();
    record.maximumRefFrames = source.getMaximumRefFrames();
    record.sequenceParameterSetFlag = source.getSequenceParameterSetFlag();
    record.pictureParameterSetFlag = source.getPictureParameterSetFlag();
}

// Asks the source only for values that make sense for the family. MPEG gets the GOP values, AVC
// and HEVC get the GOP and the parameter set values, and the other families keep what the
// constructor put there.
void copyCodingValues(VEXADefaultMetadata& record, VEXAMasterMetadata& source) {
    const EssenceFamily family = essenceFamily(record.essenceFormat);
    const bool hasParameterSets = isOneOf(family, EssenceFamily::avc, EssenceFamily::hevc);
    const bool hasGOPs = hasParameterSets || family == EssenceFamily::mpeg;

    // The family is tested first, so the source is not asked about the studio profile for any
    // family but MPEG.
    record.mpeg4StudioProfile = family == EssenceFamily::mpeg && source.isMPEG4StudioProfile();
    if (hasGOPs)
        copyGOPValues(record, source);
    // D-10 has one fixed profile and level, so whatever the source reports for it is not
    // consulted.
    record.profileAndLevel = record.essenceFormat == VEXAEssenceFormat::d10
                                 ? std::uint16_t{MPEGProfileAndLevel::profile422AtMain}
                                 : source.getProfileAndLevel();
    if (hasParameterSets)
        copyParameterSetValues(record, source);
    // False for families without GOPs, again without asking the source.
    record.halfVerticalResolution = hasGOPs && source.isHalfVerticalResolution();
}

void copyStreamValues(VEXADefaultMetadata& record, VEXAMasterMetadata& source) {
    // copySoundLists loops up to this count, so it has to be copied before that function runs.
    record.channelCount = source.getChannelCount();
    record.quantizationBits = source.getQuantizationBits();
    record.ancData = source.hasANCData();
    record.dropFrame = source.isDropFrame();
    record.startTimecode = source.getStartTimecode();
    record.origin = source.getOrigin();
    record.rollOut = source.getRollOut();
    record.duration = source.getDuration();
    record.indexSID = source.getIndexSID();
    record.bodySID = source.getBodySID();
}

// Copied for every essence format, unlike the GOP and parameter set values, so the source has to
// answer these getters for other families too.
void copyHEVCValues(VEXADefaultMetadata& record, VEXAMasterMetadata& source) {
    record.profileTier = source.getProfileTier();
    record.videoParameterSetFlag = source.getVideoParameterSetFlag();
    record.ctuSize = source.getCTUSize();
    record.tileUniformSpacingFlag = source.getTileUniformSpacingFlag();
    record.tileColumnsMinus1 = source.getTileColumnsMinus1();
    record.tileRowsMinus1 = source.getTileRowsMinus1();
    record.tileWidthMinus1 = source.getTileWidthMinus1();
    record.tileHeightMinus1 = source.getTileHeightMinus1();
}

// Appends to the lists, so they must be empty on entry, as they are in the copying constructor.
// Sampling rates are listed per channel and channel counts per track: eight channels in four
// stereo tracks give eight rates and four counts of 2.
void copySoundLists(VEXADefaultMetadata& record, VEXAMasterMetadata& source) {
    for (std::uint32_t channel = 0; channel < record.channelCount; ++channel)
        record.audioSamplingRates.push_back(source.getAudioSamplingRate(channel));
    for (std::uint32_t track = 0; track < source.getAudioTrackCount(); ++track)
        record.audioTrackChannelCounts.push_back(source.getAudioTrackChannelCount(track));
    // Channel status data is part of AES3 sound only. For other carriages the list stays empty and
    // getFixedChannelStatusData gives its default value.
    if (soundCarriage(record.essenceFormat) == SoundCarriage::aes3)
        for (std::uint32_t channel = 0; channel < record.channelCount; ++channel)
            record.fixedChannelStatusData.push_back(source.getFixedChannelStatusData(channel));
}

} // namespace

VEXAMasterMetadata::~VEXAMasterMetadata() = default;

// Delegates with an empty identification, so a default record also gets package UMIDs of the mixed
// material type.
VEXADefaultMetadata::VEXADefaultMetadata() : VEXADefaultMetadata(VEXAProductIdentification{}) {}

// The int only selects this overload and its value is ignored. It gives the copying constructor a
// plain starting point with zero UMIDs and stream IDs, all of which are then overwritten from the
// source.
VEXADefaultMetadata::VEXADefaultMetadata(int)
    : materialPackageUID(UMID::zero()), sourcePackageUID(UMID::zero()), indexSID(0), bodySID(0) {}

VEXADefaultMetadata::VEXADefaultMetadata(VEXAProductIdentification identification)
    : productIdentification(std::move(identification)), materialPackageUID(mixedMaterial, UMID::basic),
      sourcePackageUID(mixedMaterial, UMID::basic) {}

// The delegated constructor has finished before the body starts, so the helpers work on a fully
// constructed record, and values that they skip keep their initial state. Keep the file values
// first and the sound lists after the stream values.
VEXADefaultMetadata::VEXADefaultMetadata(VEXAMasterMetadata& source) : VEXADefaultMetadata(0) {
    copyFileValues(*this, source);
    copyPictureValues(*this, source);
    copyCodingValues(*this, source);
    copyStreamValues(*this, source);
    copyHEVCValues(*this, source);
    ulvoKWTLLutData = source.getUlvoKWTLLutData();
    copySoundLists(*this, source);
}

// The count is the length of the list, so it cannot disagree with the channel counts stored per
// track.
std::uint32_t VEXADefaultMetadata::getAudioTrackCount() {
    return static_cast<std::uint32_t>(audioTrackChannelCounts.size());
}

// Gives 0 for a track that is not listed; soundEssenceElements raises a count of 0 to one channel.
std::uint32_t VEXADefaultMetadata::getAudioTrackChannelCount(std::uint32_t track) {
    return entryOr(audioTrackChannelCounts, track, std::uint32_t{0});
}

// The fallback is a zero rate with a denominator of 1, so that dividing by the denominator stays
// defined.
MXFRational VEXADefaultMetadata::getAudioSamplingRate(std::uint32_t channel) {
    return entryOr(audioSamplingRates, channel, MXFRational{0, 1});
}

AES3ChannelStatusData VEXADefaultMetadata::getFixedChannelStatusData(std::uint32_t channel) {
    return entryOr(fixedChannelStatusData, channel, AES3ChannelStatusData{});
}

} // namespace vexa
