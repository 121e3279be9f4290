/*
 * Makes the picture descriptors and codec sub-descriptors for MPEG-2, MPEG-4, AVC and HEVC
 * essence. codedPicture first settles the values that the metadata leaves open, and
 * describePicture, or makeCDCI around it, turns them into the properties that the descriptor
 * classes share. What is peculiar to a codec is added separately: the MPEG-2 sequence details go
 * on the MPEG video descriptor itself, those of MPEG-4, AVC and HEVC into a sub-descriptor.
 */
#include "formats/model/mpeg_descriptors.h"

#include "formats/given_or.h"
#include "formats/model/picture_properties.h"
#include "vexa/formats/picture/avc.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/formats/picture/hevc.h"
#include "vexa/formats/picture/mpeg.h"
#include "vexa/metadata/descriptors/mpeg_video_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mpeg4_video_sub_descriptor.h"
#include "vexa/util/check.h"

#include <utility>

namespace vexa {
namespace {

constexpr std::uint8_t progressiveContent = 1;
constexpr std::uint8_t interlacedContent = 2;
// Used for interlaced AVC and HEVC only when the maximum GOP is a single picture; the MPEG
// sequence properties use just the first two values.
constexpr std::uint8_t interlacedFrameContent = 3;

// Where parameter sets lie in the stream (SMPTE ST 381-3).
constexpr std::uint8_t inEveryAccessUnit = 0x20;
constexpr std::uint8_t inEveryGOP = 0x30;

/// The values that master metadata may leave to the profile.
struct CodedPicture {
    PictureSize display;
    Subsampling subsampling;
    std::uint32_t depth;
    // For AVC and HEVC the high byte is the profile and the low byte the level; the MPEG sequence
    // properties need the whole value to fit in one byte.
    std::uint16_t profileAndLevel;
};

// The steps build on each other: a derived studio profile needs the display size, subsampling and
// depth, so it comes last. Stated values take precedence over derived ones.
CodedPicture codedPicture(const ModelContext& context) {
    VEXAMasterMetadata& metadata = context.metadata;
    const bool isStudio = metadata.isMPEG4StudioProfile();
    const bool isAVC = context.family() == EssenceFamily::avc, isHEVC = context.family() == EssenceFamily::hevc;
    const std::uint16_t stated = metadata.getProfileAndLevel();
    const PictureSize display = givenOr(metadata.getDisplaySize(), [&] {
        return mpegHDStoredSize(stated, metadata.isProgressive(), metadata.isHalfVerticalResolution());
    });
    const Subsampling subsampling = givenOr(metadata.getSubsampling(), [&] {
        return subsamplingForProfile(isStudio, stated, metadata.getProfileConstraint(), context.isRGBOrXYZ(), isAVC,
                                     isHEVC);
    });
    const std::uint32_t depth = givenOr(
        metadata.getComponentDepth(), defaultComponentDepth(isStudio, metadata.isXYZPictureEssence(), isAVC || isHEVC));
    // Only the MPEG-4 studio profile can be derived. Elsewhere a value that was not given is
    // passed on as it is.
    if (isGiven(stated) || !isStudio)
        return {display, subsampling, depth, stated};
    return {display, subsampling, depth,
            mpeg4StudioProfileAndLevel(display, metadata.isProgressive(), subsampling, depth, metadata.getEditRate(),
                                       metadata.getBitRate())};
}

std::uint8_t highByte(std::uint16_t value) {
    return static_cast<std::uint8_t>(value >> 8);
}

std::uint8_t lowByte(std::uint16_t value) {
    return static_cast<std::uint8_t>(value);
}

// The check comes before the cut to one byte: 0x0144 would otherwise be written as 0x44 without
// notice.
std::uint8_t mpegProfileAndLevel(const CodedPicture& picture) {
    util::check(std::in_range<std::uint8_t>(picture.profileAndLevel), "valid MPEG profile and level");
    return lowByte(picture.profileAndLevel);
}

// The label is chosen by family, and whatever is neither AVC nor HEVC takes the MPEG path. AVC
// uses only the low byte of the profile constraint, HEVC the whole value.
KLVKey pictureCoding(const ModelContext& context, const CodedPicture& picture) {
    VEXAMasterMetadata& metadata = context.metadata;
    if (context.family() == EssenceFamily::avc)
        return avcPictureEssenceCoding(highByte(picture.profileAndLevel), lowByte(metadata.getProfileConstraint()),
                                       picture.display, metadata.isProgressive(), metadata.getEditRate(),
                                       metadata.getBitRate());
    if (context.family() == EssenceFamily::hevc)
        return hevcPictureEssenceCoding(highByte(picture.profileAndLevel), metadata.getProfileConstraint());
    return mpegPictureEssenceCoding(metadata.isMPEG4StudioProfile(), picture.profileAndLevel,
                                    isHalfHeightPicture(picture.display.second, metadata.isProgressive()));
}

// Fills in what the CDCI and RGBA descriptors have in common. holdsXYZ is passed apart from the
// metadata's own XYZ flag, because makeCDCI passes false whatever that flag says.
void describePicture(PictureDescriptor& descriptor, const ModelContext& context, const CodedPicture& picture,
                     bool holdsXYZ) {
    VEXAMasterMetadata& metadata = context.metadata;
    const PictureSize& display = picture.display;
    PictureValues values = statedPictureValues(context, display, pictureAspectRatio(display, metadata.isProgressive()),
                                               videoLineMapForHeight(display.second, metadata.isProgressive()));
    // Width and height fall back separately, so a stated width stays when the height is missing.
    // The height goes through mpegHDStoredHeight because the coded height can exceed the displayed
    // one: 1080 lines are no multiple of 16, and the next one is 1088.
    values.stored.first = givenOr(metadata.getStoredSize().first, display.first);
    values.stored.second = givenOr(metadata.getStoredSize().second, [&] { return mpegHDStoredHeight(display.second); });
    values.coding = pictureCoding(context, picture);
    setPictureValues(descriptor, values);
    setStatedVideoSignal(descriptor, context, signalStandard(display, picture.depth, metadata.isXYZPictureEssence()),
                         holdsXYZ);
    if (context.family() != EssenceFamily::mpeg)
        setContainerDuration(descriptor, context);
}

template <typename Descriptor>
std::shared_ptr<Descriptor> makeCDCI(const ModelContext& context, const CodedPicture& picture) {
    auto descriptor = context.make<Descriptor>();
    describePicture(*descriptor, context, picture, false);
    setCompressedComponents(*descriptor, picture.depth, picture.subsampling,
                            mpegColorSiting(picture.subsampling, context.metadata.getVersion()));
    return descriptor;
}

/// The properties that MPEG-2 and MPEG-4 call by the same names.
template <typename Set>
void describeMPEGSequence(Set& set, VEXAMasterMetadata& metadata, const CodedPicture& picture) {
    set.setSingleSequence(metadata.isSingleSequence());
    set.setCodedContentType(metadata.isProgressive() ? progressiveContent : interlacedContent);
    set.setLowDelay(metadata.isLowDelay());
    set.setBitRate(metadata.getBitRate());
    set.setProfileAndLevel(mpegProfileAndLevel(picture));
}

// MPEG-4 is left out because it names these properties GOV rather than GOP; makeMPEG4SubDescriptor
// sets them one by one.
template <typename Set>
void describeGOPs(Set& set, VEXAMasterMetadata& metadata) {
    set.setClosedGOP(metadata.isClosedGOP());
    set.setIdenticalGOP(metadata.isIdenticalGOP());
    set.setMaxGOP(metadata.getMaxGOP());
}

// parameterSetFlagNotSet marks a flag that the metadata leaves open; any other stated value is
// kept as it is.
std::uint8_t parameterSetFlag(std::uint8_t stated, std::uint8_t usual) {
    return stated == parameterSetFlagNotSet ? usual : stated;
}

/// The properties that AVC and HEVC call by the same names.
template <typename Set>
std::shared_ptr<Set> makeNALSubDescriptor(const ModelContext& context) {
    VEXAMasterMetadata& metadata = context.metadata;
    // A maximum GOP of 1 means that every picture stands alone. A value of 0 is not taken for
    // intra.
    const bool isIntra = metadata.getMaxGOP() == 1;
    const std::uint8_t interlacedKind = isIntra ? interlacedFrameContent : interlacedContent;
    auto set = context.make<Set>();
    describeGOPs(*set, metadata);
    set->setConstantBPicture(metadata.isConstantBFrames());
    set->setCodedContentKind(metadata.isProgressive() ? progressiveContent : interlacedKind);
    set->setMaximumBitRate(metadata.getBitRate());
    // A value of 0x7A29 gives profile 0x7A and level 0x29, that is 122 and 41.
    set->setProfile(highByte(metadata.getProfileAndLevel()));
    set->setLevel(lowByte(metadata.getProfileAndLevel()));
    set->setDecodingDelay(metadata.getDecodingDelay());
    set->setMaximumRefFrames(metadata.getMaximumRefFrames());
    // Intra streams default to sequence parameter sets in every access unit, 0x20, and others to
    // every GOP, 0x30. Picture parameter sets default to every access unit either way.
    set->setSequenceParameterSetFlag(
        parameterSetFlag(metadata.getSequenceParameterSetFlag(), isIntra ? inEveryAccessUnit : inEveryGOP));
    set->setPictureParameterSetFlag(parameterSetFlag(metadata.getPictureParameterSetFlag(), inEveryAccessUnit));
    return set;
}

} // namespace

std::shared_ptr<PictureDescriptor> makeMPEGVideoDescriptor(const ModelContext& context) {
    const CodedPicture picture = codedPicture(context);
    auto descriptor = makeCDCI<MPEGVideoDescriptor>(context, picture);
    // For other families the descriptor carries only the shared picture properties, and the
    // sequence details belong in a sub-descriptor.
    if (context.family() == EssenceFamily::mpeg) {
        describeMPEGSequence(*descriptor, context.metadata, picture);
        describeGOPs(*descriptor, context.metadata);
        descriptor->setConstantBFrames(context.metadata.isConstantBFrames());
        descriptor->setBPictureCount(context.metadata.getBPictureCount());
    }
    return descriptor;
}

std::shared_ptr<PictureDescriptor> makeMPEGCDCIDescriptor(const ModelContext& context) {
    const CodedPicture picture = codedPicture(context);
    auto descriptor = makeCDCI<CDCIPictureDescriptor>(context, picture);
    if (context.family() != EssenceFamily::mpeg)
        setActiveArea(*descriptor, context, picture.display);
    return descriptor;
}

// An RGBA descriptor takes the depth but no subsampling. The same isXYZ goes to both calls, so
// that the video signal and the component layout agree.
std::shared_ptr<PictureDescriptor> makeMPEGRGBADescriptor(const ModelContext& context) {
    const CodedPicture picture = codedPicture(context);
    const bool isXYZ = context.metadata.isXYZPictureEssence();
    auto descriptor = context.make<RGBAPictureDescriptor>();
    describePicture(*descriptor, context, picture, isXYZ);
    setComponents(*descriptor, picture.depth, isXYZ);
    return descriptor;
}

std::shared_ptr<SubDescriptor> makeMPEG4SubDescriptor(const ModelContext& context) {
    VEXAMasterMetadata& metadata = context.metadata;
    auto set = context.make<MPEG4VideoSubDescriptor>();
    // codedPicture is worked out again rather than passed in. It reads only the context and draws
    // no UID, so a derived studio profile comes out the same as for the picture descriptor.
    describeMPEGSequence(*set, metadata, codedPicture(context));
    set->setConstantBVOPs(metadata.isConstantBFrames());
    set->setClosedGOV(metadata.isClosedGOP());
    set->setIdenticalGOV(metadata.isIdenticalGOP());
    set->setMaxGOV(metadata.getMaxGOP());
    set->setBVOPCount(metadata.getBPictureCount());
    return set;
}

std::shared_ptr<SubDescriptor> makeAVCSubDescriptor(const ModelContext& context) {
    auto set = makeNALSubDescriptor<AVCVideoSubDescriptor>(context);
    set->setBPictureCount(context.metadata.getBPictureCount());
    set->setProfileConstraint(lowByte(context.metadata.getProfileConstraint()));
    return set;
}

std::shared_ptr<SubDescriptor> makeHEVCSubDescriptor(const ModelContext& context) {
    VEXAMasterMetadata& metadata = context.metadata;
    auto set = makeNALSubDescriptor<HEVCVideoSubDescriptor>(context);
    // The B picture count is set here and not in makeNALSubDescriptor because HEVC names it
    // differently from AVC.
    set->setMaxBPictureCount(metadata.getBPictureCount());
    set->setProfileConstraint(metadata.getProfileConstraint());
    set->setVideoParameterSetFlag(metadata.getVideoParameterSetFlag());
    set->setTier(metadata.getProfileTier());
    set->setCTUSize(metadata.getCTUSize());
    set->setTileUniformSpacingFlag(metadata.getTileUniformSpacingFlag());
    // The tile values are already one less than the real count or size, as in the HEVC syntax: 4
    // tile columns arrive as 3 and are copied without another subtraction.
    set->setTileColumnsMinus1(metadata.getTileColumnsMinus1());
    set->setTileRowsMinus1(metadata.getTileRowsMinus1());
    set->setTileHeightMinus1(metadata.getTileHeightMinus1());
    set->setTileWidthMinus1(metadata.getTileWidthMinus1());
    return set;
}

} // namespace vexa
