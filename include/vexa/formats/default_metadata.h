/*
 * Holds the description of a master file in public fields and answers the VEXAMasterMetadata
 * getters from them. Most getters return a copy of one field; those that take a track or channel
 * number look into a list and give a fallback past its end. The constructors differ in where
 * identity comes from: fresh package UMIDs, zeros to be filled from a file, or the answers of
 * another source. Nothing here checks a value or keeps related fields in step, so whoever sets one
 * must set its companions.
 */
#pragma once

#include "vexa/formats/master_metadata.h"

namespace vexa {

/// Master metadata as a plain record: set the fields, and each getter answers its field.
struct VEXA_API VEXADefaultMetadata : VEXAMasterMetadata {
    /// A record with two fresh package UMIDs. Throws `util::assertion_failure` when no UUID can be drawn.
    VEXADefaultMetadata();
    /// A record whose package UMIDs and stream IDs are zero, to be filled from a file. The argument is not used.
    explicit VEXADefaultMetadata(int);
    /// A record with two fresh package UMIDs and this product identification.
    explicit VEXADefaultMetadata(VEXAProductIdentification identification);
    /// A record of the source's answers, leaving out those that mean nothing for its essence format. This overload
    /// is not the copy constructor, which copies every field.
    explicit VEXADefaultMetadata(VEXAMasterMetadata& source);

    /// @name Fields
    /// @{

    /// What the getter of the same name answers.
    std::uint16_t version = 0;
    VEXAProductIdentification productIdentification;
    MXFTimestamp creationDate;
    MXFTimestamp lastModifiedDate;
    // Also steers copying: the constructor that takes a VEXAMasterMetadata goes by the source's
    // format when it leaves values out, so a source has to answer this correctly for its other
    // answers to survive.
    VEXAEssenceFormat::Enum essenceFormat = VEXAEssenceFormat::notSet;
    // Copying a record copies both package UMIDs. A copy that is to describe a different file
    // needs new ones, or the two files would claim the same packages.
    UMID materialPackageUID;
    UMID sourcePackageUID;
    std::wstring sourcePackageName;
    // Marks a rate that has not been set. It cannot be divided by, and checkPositiveEditRate
    // throws for it, so give a real rate before any calculation.
    MXFRational editRate{0, 0};
    std::string nrtDescriptiveMetadata;
    // Has a value even when there is no descriptive metadata, so look at the text itself to learn
    // whether there is any.
    NRTDMSchemaVersion::Enum nrtDescriptiveMetadataSchemaVersion = NRTDMSchemaVersion::version2_00;

    // Must be set before editUnitByteCountForBitRate is used, which throws for 0. As an example,
    // 50,000,000 bits a second at 25 edit units a second make 250,000 bytes for each unit.
    std::uint32_t bitRate = 0;
    bool progressive = false;
    PictureSize displaySize;
    // Can exceed the display size, because MPEG-2 codes whole macroblocks of 16 lines: 1080 lines
    // need 68 rows, which store 1088.
    PictureSize storedSize;
    PictureSize activeSize;
    VideoLineMap videoLineMap;
    MXFRational aspectRatio{0, 0};
    // Independent of xyzPictureEssence; the record does not stop both from being true.
    bool rgbPictureEssence = false;
    bool xyzPictureEssence = false;
    std::uint32_t componentDepth = 0;
    std::uint32_t alphaSamplingDepth = 0;
    Subsampling subsampling;
    KLVKey transferCharacteristic;
    KLVKey colourPrimaries;
    KLVKey codingEquations;

    bool mpeg4StudioProfile = false;
    bool singleSequence = false;
    bool constantBFrames = false;
    // A low-delay MPEG-2 stream has no B pictures, so true belongs with a bPictureCount of 0. The
    // record does not compare the two.
    bool lowDelay = false;
    bool closedGOP = false;
    bool identicalGOP = false;
    std::uint16_t maxGOP = 0;
    std::uint16_t bPictureCount = 0;
    std::uint16_t profileAndLevel = 0;
    std::uint16_t profileConstraint = 0;
    std::uint8_t decodingDelay = 0;
    std::uint8_t maximumRefFrames = 0;
    // Compare with parameterSetFlagNotSet, not with 0, to find out whether this was set. The same
    // holds for the picture parameter set flag, while videoParameterSetFlag simply starts at 0.
    std::uint8_t sequenceParameterSetFlag = parameterSetFlagNotSet;
    std::uint8_t pictureParameterSetFlag = parameterSetFlagNotSet;
    std::uint8_t profileTier = 0;
    std::uint8_t videoParameterSetFlag = 0;
    std::uint8_t ctuSize = 0;
    bool tileUniformSpacingFlag = false;
    // One less than the number of columns, as in the HEVC syntax: 0 is a single column and 3 is
    // four.
    std::uint8_t tileColumnsMinus1 = 0;
    std::uint8_t tileRowsMinus1 = 0;
    // The length of this list is not tied to tileColumnsMinus1, so check it before indexing by
    // column.
    std::vector<std::uint16_t> tileWidthMinus1;
    std::vector<std::uint16_t> tileHeightMinus1;
    bool halfVerticalResolution = false;

    // Stored apart from audioTrackChannelCounts: getChannelCount answers this number and not their
    // sum. With tracks of 2 and 6 channels, set it to 8 yourself.
    std::uint32_t channelCount = 0;
    std::uint32_t quantizationBits = 0;
    bool ancData = false;

    // Drop-frame counting skips timecode labels, not pictures: at 29.97 pictures a second,
    // 00:00:59;29 is followed by 00:01:00;02. Whether editRate suits it is not checked here.
    bool dropFrame = false;
    std::int64_t startTimecode = 0;
    std::int64_t origin = 0;
    std::int64_t rollOut = 0;
    // Starts at a marker and not a length, so compare with unknownDuration before doing arithmetic
    // with it.
    std::int64_t duration = unknownDuration;
    // In MXF a stream ID of 0 means that there is no such stream, hence the non-zero default. It
    // differs from bodySID so that index and essence can be told apart; keep them different when
    // changing either.
    std::uint32_t indexSID = 1;
    std::uint32_t bodySID = 2;
    std::vector<MXFDataStream> ulvoKWTLLutData;
    /// @}

    std::vector<std::uint32_t> audioTrackChannelCounts;        ///< One per track; beyond the end the getter answers 0
    // Goes by channel, not by track: two tracks of 2 and 6 channels need eight entries. A shorter
    // list does not fail, but the missing channels get a rate of zero, which must not be used as a
    // divisor.
    std::vector<MXFRational> audioSamplingRates;               ///< One per channel; beyond the end, 0/1
    std::vector<AES3ChannelStatusData> fixedChannelStatusData; ///< One per channel; beyond the end, the default

    // The getters are not const, so code that has only a const record must read the fields
    // directly.
    std::uint16_t getVersion() override { return version; }
    VEXAProductIdentification getProductIdentification() override { return productIdentification; }
    MXFTimestamp getCreationDate() override { return creationDate; }
    MXFTimestamp getLastModifiedDate() override { return lastModifiedDate; }
    VEXAEssenceFormat::Enum getEssenceFormat() override { return essenceFormat; }
    UMID getMaterialPackageUID() override { return materialPackageUID; }
    UMID getSourcePackageUID() override { return sourcePackageUID; }
    std::wstring getSourcePackageName() override { return sourcePackageName; }
    MXFRational getEditRate() override { return editRate; }
    std::string getNRTDescriptiveMetadata() override { return nrtDescriptiveMetadata; }
    NRTDMSchemaVersion::Enum getNRTDescriptiveMetadataSchemaVersion() override {
        return nrtDescriptiveMetadataSchemaVersion;
    }

    std::uint32_t getBitRate() override { return bitRate; }
    bool isProgressive() override { return progressive; }
    PictureSize getDisplaySize() override { return displaySize; }
    PictureSize getStoredSize() override { return storedSize; }
    PictureSize getActiveSize() override { return activeSize; }
    VideoLineMap getVideoLineMap() override { return videoLineMap; }
    MXFRational getAspectRatio() override { return aspectRatio; }
    bool isRGBPictureEssence() override { return rgbPictureEssence; }
    bool isXYZPictureEssence() override { return xyzPictureEssence; }
    std::uint32_t getComponentDepth() override { return componentDepth; }
    std::uint32_t getAlphaSamplingDepth() override { return alphaSamplingDepth; }
    Subsampling getSubsampling() override { return subsampling; }
    KLVKey getTransferCharacteristic() override { return transferCharacteristic; }
    KLVKey getColourPrimaries() override { return colourPrimaries; }
    KLVKey getCodingEquations() override { return codingEquations; }

    bool isMPEG4StudioProfile() override { return mpeg4StudioProfile; }
    bool isSingleSequence() override { return singleSequence; }
    bool isConstantBFrames() override { return constantBFrames; }
    bool isLowDelay() override { return lowDelay; }
    bool isClosedGOP() override { return closedGOP; }
    bool isIdenticalGOP() override { return identicalGOP; }
    std::uint16_t getMaxGOP() override { return maxGOP; }
    std::uint16_t getBPictureCount() override { return bPictureCount; }
    std::uint16_t getProfileAndLevel() override { return profileAndLevel; }
    std::uint16_t getProfileConstraint() override { return profileConstraint; }
    std::uint8_t getDecodingDelay() override { return decodingDelay; }
    std::uint8_t getMaximumRefFrames() override { return maximumRefFrames; }
    std::uint8_t getSequenceParameterSetFlag() override { return sequenceParameterSetFlag; }
    std::uint8_t getPictureParameterSetFlag() override { return pictureParameterSetFlag; }
    std::uint8_t getProfileTier() override { return profileTier; }
    std::uint8_t getVideoParameterSetFlag() override { return videoParameterSetFlag; }
    std::uint8_t getCTUSize() override { return ctuSize; }
    bool getTileUniformSpacingFlag() override { return tileUniformSpacingFlag; }
    std::uint8_t getTileColumnsMinus1() override { return tileColumnsMinus1; }
    std::uint8_t getTileRowsMinus1() override { return tileRowsMinus1; }
    std::vector<std::uint16_t> getTileWidthMinus1() override { return tileWidthMinus1; }
    std::vector<std::uint16_t> getTileHeightMinus1() override { return tileHeightMinus1; }
    bool isHalfVerticalResolution() override { return halfVerticalResolution; }

    std::uint32_t getChannelCount() override { return channelCount; }
    std::uint32_t getQuantizationBits() override { return quantizationBits; }
    // No field holds this count; audioTrackChannelCounts, with its one entry per track, is the
    // list to change when a track is added or removed.
    std::uint32_t getAudioTrackCount() override;
    // An answer of 0 can also mean that the track does not exist, so compare the number with
    // getAudioTrackCount where that matters.
    std::uint32_t getAudioTrackChannelCount(std::uint32_t track) override;
    MXFRational getAudioSamplingRate(std::uint32_t channel) override;
    AES3ChannelStatusData getFixedChannelStatusData(std::uint32_t channel) override;
    bool hasANCData() override { return ancData; }

    bool isDropFrame() override { return dropFrame; }
    std::int64_t getStartTimecode() override { return startTimecode; }
    std::int64_t getOrigin() override { return origin; }
    std::int64_t getRollOut() override { return rollOut; }
    std::int64_t getDuration() override { return duration; }
    std::uint32_t getIndexSID() override { return indexSID; }
    std::uint32_t getBodySID() override { return bodySID; }
    // Copies the whole list on each call, so a loop over the streams should fetch it once.
    std::vector<MXFDataStream> getUlvoKWTLLutData() override { return ulvoKWTLLutData; }
};

} // namespace vexa
