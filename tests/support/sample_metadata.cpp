/*
 * Builds master metadata with fixed values for a given essence format, so that two runs describe
 * the same clip. `sampleMetadata` fills in what the formats share and then lets `describePictures`
 * copy the picture values from a table, chosen by the family of the format. The counting generator
 * supplies UIDs that a test can work out beforehand.
 */
#include "support/sample_metadata.h"

#include "vexa/formats/mxf_version.h"

#include <algorithm>
#include <numeric>

namespace vexa::test {
namespace {

struct SamplePicture {
    EssenceFamily family;
    std::uint32_t bitRate;
    bool progressive;
    PictureSize displaySize;
    std::uint16_t profileAndLevel;
    std::uint32_t componentDepth;
    std::uint16_t maxGOP;
    std::uint32_t channelCount;
};

// One row for each family, as the search stops at the first match. Zeros and empty sizes are
// copied like other values and replace the defaults.
constexpr SamplePicture samplePictures[] = {
    {EssenceFamily::d10, 50'000'000, false, {}, 0, 0, 0, 8},
    {EssenceFamily::dv, 25'000'000, false, {}, 0, 0, 0, 2},
    {EssenceFamily::mpeg, 50'000'000, false, {1920, 540}, 0x82, 0, 12, 2},
    {EssenceFamily::gwProxy, 0, true, {}, 0, 0, 0, 8},
    {EssenceFamily::ulvoRaw, 0, true, {1280, 720}, 1057, 0, 0, 2},
    {EssenceFamily::avc, 35'000'000, true, {1920, 1080}, 0x6429, 8, 12, 2},
    {EssenceFamily::vc3, 0, true, {1920, 1080}, 1253, 0, 0, 2},
    {EssenceFamily::proRes, 0, true, {1920, 1080}, 3, 10, 0, 2},
    {EssenceFamily::uncompressed, 0, false, {720, 288}, 0, 8, 0, 2},
    {EssenceFamily::rvel, 0, true, {1920, 1080}, 1633, 0, 0, 2},
    {EssenceFamily::hevc, 35'000'000, true, {1920, 1080}, 0x027B, 10, 12, 2},
};

void describePictures(VEXADefaultMetadata& metadata, EssenceFamily family) {
    const auto picture = std::ranges::find(samplePictures, family, &SamplePicture::family);
    // A family without a row keeps the defaults of `VEXADefaultMetadata`.
    if (picture == std::end(samplePictures))
        return;
    metadata.bitRate = picture->bitRate;
    metadata.progressive = picture->progressive;
    metadata.displaySize = picture->displaySize;
    metadata.profileAndLevel = picture->profileAndLevel;
    metadata.componentDepth = picture->componentDepth;
    metadata.maxGOP = picture->maxGOP;
    metadata.channelCount = picture->channelCount;
    if (family == EssenceFamily::uncompressed)
        metadata.subsampling = subsampling422;
    if (family == EssenceFamily::hevc)
        metadata.subsampling = subsampling420;
}

// Writes ascending numbers from byte 16 to the end and leaves the first 16 bytes alone. With 0x10
// these are 0x10, 0x11, 0x12 and so on; the source package starts at 0x20, which tells the two
// packages apart.
void numberMaterial(UMID& umid, std::uint8_t first) {
    std::iota(umid.bytes.begin() + 16, umid.bytes.end(), first);
}

} // namespace

MXFUID CountingUIDGenerator::uid(std::uint32_t number) {
    // Only the first field depends on the number, so a test can name the UID of a given call
    // without running a generator.
    return makeUUID(number, 0, 0x4000, {0x80});
}

std::shared_ptr<VEXADefaultMetadata> sampleMetadata(VEXAEssenceFormat::Enum format) {
    auto metadata = std::make_shared<VEXADefaultMetadata>();
    metadata->version = mxfVersion1_3;
    metadata->creationDate = {2020, 1, 2, 3, 4, 5, 0};
    metadata->lastModifiedDate = {2021, 6, 7, 8, 9, 10, 0};
    numberMaterial(metadata->materialPackageUID, 0x10);
    numberMaterial(metadata->sourcePackageUID, 0x20);
    metadata->essenceFormat = format;
    metadata->editRate = {25, 1};
    metadata->aspectRatio = {16, 9};
    metadata->quantizationBits = 24;
    // Counted in edit units: ten at 25 a second last 0.4 seconds. Tests that change the length of
    // a clip must change this as well.
    metadata->duration = 10;
    describePictures(*metadata, essenceFamily(format));
    return metadata;
}

} // namespace vexa::test
