#pragma once

#include "vexa/formats/essence_format.h"
#include "vexa/formats/picture/geometry.h"
#include "vexa/metadata/values/aes3_channel_status_data.h"
#include "vexa/metadata/values/data_stream.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/product_version.h"
#include "vexa/util/rational.h"
#include "vexa/util/timestamp.h"
#include "vexa/util/uid.h"
#include "vexa/util/umid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

/// The duration of material whose end is not known yet.
inline constexpr std::int64_t unknownDuration = -1;

/// A parameter set flag that leaves the choice to the kit.
inline constexpr std::uint8_t parameterSetFlagNotSet = 0xFF;

/// The schema version of a NonRealTimeMeta document, as byte 11 of its scheme key holds it. Any byte can occur.
struct NRTDMSchemaVersion {
    /// The values.
    enum Enum : std::uint32_t { version2_00 = 0x20 };
};

/// The application that writes a file, as its Identification set names it.
struct VEXAProductIdentification {
    std::wstring companyName;           ///< Who made the application.
    std::wstring productName;           ///< What it is called.
    MXFProductVersion productVersion;   ///< Left out of the file when all zero.
    std::wstring versionString;         ///< Its version as text.
    MXFUID productUID = MXFUID::zero(); ///< The same in all its versions.
};

/// The flat description of one piece of material, from which the kit builds a file's header metadata and layout.
///
/// Zero means not set (a number 0, a pair (0, 0), a zero denominator, an all-zero label or date), and the essence
/// format then supplies a default where it has one. Getters are called many times and must keep their answers.
/// Most applications fill in a VEXADefaultMetadata rather than implement this interface.
class VEXA_API VEXAMasterMetadata {
public:
    VEXAMasterMetadata() = default;
    /// Copies nothing: the interface has no state.
    VEXAMasterMetadata(const VEXAMasterMetadata&) = default;
    /// Assigns nothing.
    VEXAMasterMetadata& operator=(const VEXAMasterMetadata&) = default;
    virtual ~VEXAMasterMetadata();

    /// The MXF version of the header metadata, such as 0x0103.
    virtual std::uint16_t getVersion() = 0;
    /// The application that writes the file.
    virtual VEXAProductIdentification getProductIdentification() = 0;
    /// When the packages were created.
    virtual MXFTimestamp getCreationDate() = 0;
    /// When the file was last modified.
    virtual MXFTimestamp getLastModifiedDate() = 0;
    /// How the pictures are coded and the sound is carried.
    virtual VEXAEssenceFormat::Enum getEssenceFormat() = 0;
    /// The UMID of the material package.
    virtual UMID getMaterialPackageUID() = 0;
    /// The UMID of the file source package.
    virtual UMID getSourcePackageUID() = 0;
    /// The name of the file source package.
    virtual std::wstring getSourcePackageName() = 0;
    /// Edit units per second.
    virtual MXFRational getEditRate() = 0;
    /// The NonRealTimeMeta XML document that the file carries; empty for none.
    virtual std::string getNRTDescriptiveMetadata() = 0;
    /// The schema version of that document.
    virtual NRTDMSchemaVersion::Enum getNRTDescriptiveMetadataSchemaVersion() = 0;

    /// The picture bit rate in bits per second.
    virtual std::uint32_t getBitRate() = 0;
    /// False for interlaced pictures, whose heights are those of one field.
    virtual bool isProgressive() = 0;
    /// The size of the picture that is shown.
    virtual PictureSize getDisplaySize() = 0;
    /// The size of the picture that is coded.
    virtual PictureSize getStoredSize() = 0;
    /// The size of the image inside the display area, without mattes.
    virtual PictureSize getActiveSize() = 0;
    /// The first line of each field.
    virtual VideoLineMap getVideoLineMap() = 0;
    /// The aspect ratio of the displayed picture.
    virtual MXFRational getAspectRatio() = 0;
    /// True when the components are red, green and blue.
    virtual bool isRGBPictureEssence() = 0;
    /// True when the components are CIE X, Y and Z.
    virtual bool isXYZPictureEssence() = 0;
    /// Bits per colour component.
    virtual std::uint32_t getComponentDepth() = 0;
    /// Bits per alpha sample.
    virtual std::uint32_t getAlphaSamplingDepth() = 0;
    /// The subsampling of the colour-difference components.
    virtual Subsampling getSubsampling() = 0;
    /// The label of the transfer characteristic.
    virtual KLVKey getTransferCharacteristic() = 0;
    /// The label of the colour primaries.
    virtual KLVKey getColourPrimaries() = 0;
    /// The label of the coding equations.
    virtual KLVKey getCodingEquations() = 0;

    /// True when essence of the MPEG family is the MPEG-4 studio profile rather than MPEG-2.
    virtual bool isMPEG4StudioProfile() = 0;
    /// True when the essence is one MPEG sequence.
    virtual bool isSingleSequence() = 0;
    /// True when the number of B pictures between anchors is constant.
    virtual bool isConstantBFrames() = 0;
    /// True when the sequence is coded in low-delay mode.
    virtual bool isLowDelay() = 0;
    /// True when every GOP is closed.
    virtual bool isClosedGOP() = 0;
    /// True when every GOP has the same structure.
    virtual bool isIdenticalGOP() = 0;
    /// The length of the longest GOP; 1 for intra-only coding.
    virtual std::uint16_t getMaxGOP() = 0;
    /// The most B pictures between two anchors.
    virtual std::uint16_t getBPictureCount() = 0;
    /// AVC and HEVC: profile_idc in the high byte and level_idc in the low. MPEG: profile_and_level_indication.
    /// VC-3: the compression ID. ProRes, raw and R-VEL: the profile number.
    virtual std::uint16_t getProfileAndLevel() = 0;
    /// AVC: the byte of constraint_set flags. HEVC: the general constraint flags (see HEVCConstraint).
    virtual std::uint16_t getProfileConstraint() = 0;
    /// The decoding delay in pictures.
    virtual std::uint8_t getDecodingDelay() = 0;
    /// The most reference frames in use.
    virtual std::uint8_t getMaximumRefFrames() = 0;
    /// Where sequence parameter sets lie in the stream, or parameterSetFlagNotSet.
    virtual std::uint8_t getSequenceParameterSetFlag() = 0;
    /// Where picture parameter sets lie in the stream, or parameterSetFlagNotSet.
    virtual std::uint8_t getPictureParameterSetFlag() = 0;
    /// The HEVC tier.
    virtual std::uint8_t getProfileTier() = 0;
    /// Where HEVC video parameter sets lie in the stream.
    virtual std::uint8_t getVideoParameterSetFlag() = 0;
    /// The size of an HEVC coding tree unit.
    virtual std::uint8_t getCTUSize() = 0;
    /// True when HEVC tiles are spaced evenly.
    virtual bool getTileUniformSpacingFlag() = 0;
    /// The number of HEVC tile columns, less one.
    virtual std::uint8_t getTileColumnsMinus1() = 0;
    /// The number of HEVC tile rows, less one.
    virtual std::uint8_t getTileRowsMinus1() = 0;
    /// The width of each HEVC tile column, less one.
    virtual std::vector<std::uint16_t> getTileWidthMinus1() = 0;
    /// The height of each HEVC tile row, less one.
    virtual std::vector<std::uint16_t> getTileHeightMinus1() = 0;
    /// True for half-height MPEG HD pictures.
    virtual bool isHalfVerticalResolution() = 0;

    /// The number of sound channels in all tracks together.
    virtual std::uint32_t getChannelCount() = 0;
    /// Bits per sound sample.
    virtual std::uint32_t getQuantizationBits() = 0;
    /// The number of sound tracks; 0 leaves the division into tracks to the essence format.
    virtual std::uint32_t getAudioTrackCount() = 0;
    /// The number of channels in a sound track.
    virtual std::uint32_t getAudioTrackChannelCount(std::uint32_t track) = 0;
    /// The sampling rate of a channel. A track has the rate of its first channel.
    virtual MXFRational getAudioSamplingRate(std::uint32_t channel) = 0;
    /// The AES3 channel status of a channel.
    virtual AES3ChannelStatusData getFixedChannelStatusData(std::uint32_t channel) = 0;
    /// True when every edit unit carries ANC data.
    virtual bool hasANCData() = 0;

    /// True for drop-frame timecode.
    virtual bool isDropFrame() = 0;
    /// The timecode of the first edit unit that plays, as a count of edit units.
    virtual std::int64_t getStartTimecode() = 0;
    /// The number of edit units stored before the first that plays.
    virtual std::int64_t getOrigin() = 0;
    /// The number of edit units stored after the last that plays.
    virtual std::int64_t getRollOut() = 0;
    /// The number of edit units that play, or unknownDuration.
    virtual std::int64_t getDuration() = 0;
    /// The stream ID of the index table.
    virtual std::uint32_t getIndexSID() = 0;
    /// The stream ID of the essence container.
    virtual std::uint32_t getBodySID() = 0;
    /// The look-up tables of the look-control sub-descriptor; at most eight.
    virtual std::vector<MXFDataStream> getUlvoKWTLLutData() = 0;
};

} // namespace vexa
