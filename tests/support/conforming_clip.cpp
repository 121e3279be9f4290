/*
 * Completes sample clips with the metadata that detailed validation asks for. `conformingClip`
 * sets the values that depend on the essence family and then makes the elements anew, since their
 * sizes may depend on those values. The AVC-Intra and studio variants start from its result,
 * change the description and fill once more, because the functions that convert the clip leave it
 * without pictures.
 */
#include "support/conforming_clip.h"

#include "vexa/formats/mxf_version.h"
#include "vexa/formats/picture/avc.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/toolkit/package_metadata.h"

namespace vexa::test {
namespace {

void describeSound(VEXADefaultMetadata& metadata) {
    const EssenceFamily family = essenceFamily(metadata.essenceFormat);
    if (family == EssenceFamily::d10 || family == EssenceFamily::dv)
        metadata.quantizationBits = 16;
    if (family == EssenceFamily::dv)
        metadata.channelCount = 4;
    if (soundCarriage(metadata.essenceFormat) == SoundCarriage::float32)
        metadata.quantizationBits = 32;
    // Comes after the DV case has changed the channel count, so that each channel gets one status
    // entry: four for DV.
    metadata.fixedChannelStatusData.assign(metadata.channelCount, {{0x85}});
}

} // namespace

std::shared_ptr<ClipSource> conformingClip(VEXAEssenceFormat::Enum format) {
    auto clip = sampleClip(format);
    VEXADefaultMetadata& metadata = *clip->metadata;
    const EssenceFamily family = essenceFamily(format);
    metadata.productIdentification.productUID = CountingUIDGenerator::uid(99);
    metadata.codingEquations = "06.0e.2b.34.04.01.01.01.04.01.01.01.02.02.00.00"_ul;
    metadata.colourPrimaries = "06.0e.2b.34.04.01.01.06.04.01.01.01.03.03.00.00"_ul;
    if (family == EssenceFamily::d10 || family == EssenceFamily::dv)
        metadata.version = mxfVersion1_2;
    if (family == EssenceFamily::avc || family == EssenceFamily::hevc)
        metadata.nrtDescriptiveMetadata = "<NonRealTimeMeta/>";
    if (family == EssenceFamily::uncompressed) {
        metadata.componentDepth = 10;
        metadata.aspectRatio = aspectRatio4x3;
    }
    describeSound(metadata);
    clip->packageItems = createVEXAPackageMetadata(metadata.materialPackageUID, {});
    // Drops the patterns that `sampleClip` made when the family has no sample group;
    // `fillWithPatterns` keeps existing pictures and would otherwise leave those of the earlier
    // description.
    clip->pictures = sampleGroupOfPictures(family);
    clip->fillWithPatterns();
    return clip;
}

std::shared_ptr<ClipSource> conformingAVCIntraClip(VEXAEssenceFormat::Enum format) {
    auto clip = conformingClip(format);
    makeAVCIntra(*clip);
    clip->metadata->profileConstraint = avcIntraConstraint;
    clip->metadata->nrtDescriptiveMetadata.clear();
    clip->fillWithPatterns();
    return clip;
}

std::shared_ptr<ClipSource> conformingStudioClip(bool rgb) {
    auto clip = conformingClip(VEXAEssenceFormat::mpegAES3);
    makeStudioProfile(*clip);
    clip->metadata->rgbPictureEssence = rgb;
    // Must follow `makeStudioProfile`, which sets 0xE2 whatever the components are.
    clip->metadata->profileAndLevel = rgb ? 0xE3 : 0xE2;
    clip->fillWithPatterns();
    return clip;
}

} // namespace vexa::test
