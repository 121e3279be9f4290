/*
 * Puts a layer between the kit and an existing description of material: the constructor stores a
 * shared pointer, and each getter calls the getter of the same name on that object and returns its
 * answer unchanged. Nothing is cached or checked on the way, so a change in the wrapped object
 * shows at the next call. Since a filter is itself master metadata, filters can be stacked, and
 * the outermost override decides. The wrapped object never calls back into the filter, so an
 * override does not alter answers that the wrapped object works out for itself.
 */
#pragma once

#include "vexa/formats/master_metadata.h"
#include "vexa/util/export.h"

#include <memory>
#include <utility>

namespace vexa {

/// Passes every question on to other master metadata. Derive from it to change some of the answers.
class VEXA_API DullMetadataFilter : public VEXAMasterMetadata {
public:
    /// A filter in front of `metadata`, which must not be empty.
    explicit DullMetadataFilter(std::shared_ptr<VEXAMasterMetadata> metadata) : master(std::move(metadata)) {}

    std::uint16_t getVersion() override { return master->getVersion(); }
    VEXAProductIdentification getProductIdentification() override { return master->getProductIdentification(); }
    MXFTimestamp getCreationDate() override { return master->getCreationDate(); }
    MXFTimestamp getLastModifiedDate() override { return master->getLastModifiedDate(); }
    // Holds sound carriage and picture family in one code, so an override that changes one must
    // keep the other byte: 0x0203 to 0x0403 turns AES3 into Broadcast Wave and leaves the family
    // at 3.
    VEXAEssenceFormat::Enum getEssenceFormat() override { return master->getEssenceFormat(); }
    UMID getMaterialPackageUID() override { return master->getMaterialPackageUID(); }
    UMID getSourcePackageUID() override { return master->getSourcePackageUID(); }
    std::wstring getSourcePackageName() override { return master->getSourcePackageName(); }
    // The start timecode, origin, roll-out and duration count in this unit. An override has to
    // convert them as well: 250 edit units last 10 seconds at 25/1 but 5 seconds at 50/1.
    MXFRational getEditRate() override { return master->getEditRate(); }
    std::string getNRTDescriptiveMetadata() override { return master->getNRTDescriptiveMetadata(); }
    NRTDMSchemaVersion::Enum getNRTDescriptiveMetadataSchemaVersion() override {
        return master->getNRTDescriptiveMetadataSchemaVersion();
    }
    std::uint32_t getBitRate() override { return master->getBitRate(); }
    // Decides how the heights in the picture sizes are read, so override them together: a
    // 1080-line frame has height 1080 when progressive and 540 when interlaced.
    bool isProgressive() override { return master->isProgressive(); }
    PictureSize getDisplaySize() override { return master->getDisplaySize(); }
    PictureSize getStoredSize() override { return master->getStoredSize(); }
    PictureSize getActiveSize() override { return master->getActiveSize(); }
    VideoLineMap getVideoLineMap() override { return master->getVideoLineMap(); }
    MXFRational getAspectRatio() override { return master->getAspectRatio(); }
    bool isRGBPictureEssence() override { return master->isRGBPictureEssence(); }
    bool isXYZPictureEssence() override { return master->isXYZPictureEssence(); }
    std::uint32_t getComponentDepth() override { return master->getComponentDepth(); }
    std::uint32_t getAlphaSamplingDepth() override { return master->getAlphaSamplingDepth(); }
    Subsampling getSubsampling() override { return master->getSubsampling(); }
    KLVKey getTransferCharacteristic() override { return master->getTransferCharacteristic(); }
    KLVKey getColourPrimaries() override { return master->getColourPrimaries(); }
    KLVKey getCodingEquations() override { return master->getCodingEquations(); }
    bool isMPEG4StudioProfile() override { return master->isMPEG4StudioProfile(); }
    bool isSingleSequence() override { return master->isSingleSequence(); }
    bool isConstantBFrames() override { return master->isConstantBFrames(); }
    bool isLowDelay() override { return master->isLowDelay(); }
    bool isClosedGOP() override { return master->isClosedGOP(); }
    bool isIdenticalGOP() override { return master->isIdenticalGOP(); }
    std::uint16_t getMaxGOP() override { return master->getMaxGOP(); }
    std::uint16_t getBPictureCount() override { return master->getBPictureCount(); }
    // The meaning depends on the family in the essence format. For AVC, 0x7A29 is profile_idc 122
    // with level_idc 41, so an override that changes the family must replace this value too.
    std::uint16_t getProfileAndLevel() override { return master->getProfileAndLevel(); }
    std::uint16_t getProfileConstraint() override { return master->getProfileConstraint(); }
    std::uint8_t getDecodingDelay() override { return master->getDecodingDelay(); }
    std::uint8_t getMaximumRefFrames() override { return master->getMaximumRefFrames(); }
    // parameterSetFlagNotSet passes through as it is; the filter makes no choice in its place.
    std::uint8_t getSequenceParameterSetFlag() override { return master->getSequenceParameterSetFlag(); }
    std::uint8_t getPictureParameterSetFlag() override { return master->getPictureParameterSetFlag(); }
    std::uint8_t getProfileTier() override { return master->getProfileTier(); }
    std::uint8_t getVideoParameterSetFlag() override { return master->getVideoParameterSetFlag(); }
    std::uint8_t getCTUSize() override { return master->getCTUSize(); }
    bool getTileUniformSpacingFlag() override { return master->getTileUniformSpacingFlag(); }
    std::uint8_t getTileColumnsMinus1() override { return master->getTileColumnsMinus1(); }
    std::uint8_t getTileRowsMinus1() override { return master->getTileRowsMinus1(); }
    std::vector<std::uint16_t> getTileWidthMinus1() override { return master->getTileWidthMinus1(); }
    std::vector<std::uint16_t> getTileHeightMinus1() override { return master->getTileHeightMinus1(); }
    bool isHalfVerticalResolution() override { return master->isHalfVerticalResolution(); }
    std::uint32_t getChannelCount() override { return master->getChannelCount(); }
    std::uint32_t getQuantizationBits() override { return master->getQuantizationBits(); }
    // A 0 is handed on unresolved, so an override that loops over tracks must handle it first.
    std::uint32_t getAudioTrackCount() override { return master->getAudioTrackCount(); }
    std::uint32_t getAudioTrackChannelCount(std::uint32_t track) override {
        return master->getAudioTrackChannelCount(track);
    }
    // Takes a channel, not a track: with two tracks of four channels there are eight channels to
    // ask about.
    MXFRational getAudioSamplingRate(std::uint32_t channel) override { return master->getAudioSamplingRate(channel); }
    AES3ChannelStatusData getFixedChannelStatusData(std::uint32_t channel) override {
        return master->getFixedChannelStatusData(channel);
    }
    bool hasANCData() override { return master->hasANCData(); }
    bool isDropFrame() override { return master->isDropFrame(); }
    std::int64_t getStartTimecode() override { return master->getStartTimecode(); }
    std::int64_t getOrigin() override { return master->getOrigin(); }
    std::int64_t getRollOut() override { return master->getRollOut(); }
    // May be unknownDuration, which an override must test for before any arithmetic: doubling -1
    // would give -2, which no longer equals the marker.
    std::int64_t getDuration() override { return master->getDuration(); }
    std::uint32_t getIndexSID() override { return master->getIndexSID(); }
    std::uint32_t getBodySID() override { return master->getBodySID(); }
    std::vector<MXFDataStream> getUlvoKWTLLutData() override { return master->getUlvoKWTLLutData(); }

protected:
    // Shared ownership keeps the wrapped object alive as long as the filter, and a copied filter
    // refers to the same object. Overrides reach the unfiltered answer through this pointer;
    // calling their own getter instead would recurse without end.
    std::shared_ptr<VEXAMasterMetadata> master; ///< Where the answers come from.
};

} // namespace vexa
