/*
 * Checks the list of essence elements that make up a content package for each format family, and
 * the arithmetic behind their sizes. Metadata goes into contentPackageElements, and a helper turns
 * the resulting elements into short text lines that can be compared with literals. Separate tests
 * cover constant picture sizes, the sampling rate of a track, sound sizes at fractional frame
 * rates, and edit rates that must be refused before a division.
 */
#include "vexa/formats/essence/elements.h"

#include "support/failure.h"
#include "support/sample_metadata.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/element_keys.h"
#include "vexa/formats/essence/sound.h"
#include "vexa/util/text.h"

namespace vexa {
namespace {

using Format = VEXAEssenceFormat;
using Lines = std::vector<std::string>;

/// Each element as its track number, size, length form and flags.
Lines elementsOf(VEXADefaultMetadata metadata, bool isCBE = false) {
    Lines lines;
    for (const auto& element :
         contentPackageElements(metadata, {512, isCBE, [] { return 11756; }, [] { return 0x85; }}))
        lines.push_back(util::toHex(trackNumberFromElementKey(element.key), 8) + ' ' + std::to_string(element.size) +
                        ' ' + util::toHex(element.berLengthForm) + (element.constantSize ? "" : " variable") +
                        (element.notReordered ? "" : " reordered"));
    return lines;
}

std::uint64_t soundSize(std::uint32_t kagSize, MXFRational editRate, std::uint16_t channels,
                        MXFRational samplingRate = {}) {
    return soundEssenceElement(elementKeys::aes3Sound, kagSize, 1, 0, editRate, 24, samplingRate, channels).size;
}

TEST(EssenceElements, EachFamilyHasItsContentPackage) {
    // A constant-size ANC element is rounded up to 11776, which is 23 × 512, while a variable one
    // keeps the 11756 it was given.
    const std::string constantANC = "17010201 11776 83", variableANC = "17010201 11756 83 variable";
    // Variable pictures show 512, the KAG size, in place of a frame size. The sound size of 6144
    // comes from 1920 samples × 3 bytes + 20 for key and length = 5780, rounded up to 12 × 512.
    const std::pair<Format::Enum, Lines> cases[] = {
        {Format::d10, {"05010100 250368 83", "06011000 61952 83"}},
        {Format::dvAES3, {"18010100 144384 83", "16010300 6144 83"}},
        {Format::mpegWave, {"15010500 2048 83 variable reordered", "16010100 6144 83", variableANC}},
        {Format::gwProxy, {"15010700 512 84 variable", variableANC}},
        {Format::ulvoRawFloat, {"15017F00 516096 87", "16010100 6144 83", constantANC}},
        {Format::avcAAC, {"15010500 512 83 variable reordered", variableANC}},
        {Format::vc3AAC, {"15010C00 188928 83", constantANC}},
        {Format::proResAAC, {"15011700 512 84 variable", variableANC}},
        {Format::uncompressedAAC, {"15010200 876032 83", constantANC}},
        {Format::rvelAAC, {"19014500 475136 87", constantANC}},
        {Format::hevcAAC, {"15010500 512 85 variable reordered", variableANC}},
    };
    for (const auto& [format, expected] : cases) {
        const auto metadata = test::sampleMetadata(format);
        metadata->channelCount = 1;
        // ANC data is requested for each format, yet the d10 and dvAES3 rows expect none.
        metadata->ancData = true;
        EXPECT_EQ(elementsOf(*metadata), expected);
    }
    EXPECT_CHECK_FAILS(elementsOf(*test::sampleMetadata(Format::notSet)),
                       "supported VEXA Driver Configuration essence format");
}

TEST(EssenceElements, ConstantSizePicturesFollowTheBitRate) {
    const auto avc = test::sampleMetadata(Format::avcAAC);
    // Pictures that depend on one another vary in size, so constant-size AVC requires a GOP of one
    // picture.
    EXPECT_CHECK_FAILS(elementsOf(*avc, true), "CBE AVC essence maxGOP == 1");
    avc->maxGOP = 1;
    avc->bitRate = 111'820'800;
    EXPECT_EQ(elementsOf(*avc, true), Lines{"15010500 569344 83"});

    const auto studio = test::sampleMetadata(Format::mpegAAC);
    // The studio profile makes the MPEG picture constant in size without the CBE flag.
    studio->mpeg4StudioProfile = true;
    EXPECT_EQ(elementsOf(*studio), Lines{"15010500 250368 83"});
    studio->bitRate = 0;
    EXPECT_CHECK_FAILS(elementsOf(*studio), "valid bit rate for picture size");

    const auto d10 = test::sampleMetadata(Format::d10);
    d10->editRate = rate29_97;
    EXPECT_EQ(elementsOf(*d10), (Lines{"05010100 208896 83", "06011000 51712 83"}));
}

TEST(EssenceElements, ATrackTakesTheRateOfItsFirstChannel) {
    const auto metadata = test::sampleMetadata(Format::proResAES3);
    metadata->audioTrackChannelCounts = {2, 1};
    // Rates are listed by channel, not by track. The second track starts at channel 2 and so runs
    // at 96000: 3840 samples × 3 bytes equals the 1920 × 2 × 3 of the first track, and both come
    // to 11776. Taking the rate at index 1 would give 6144.
    metadata->audioSamplingRates = {{48000, 1}, {48000, 1}, {96000, 1}};
    EXPECT_EQ(elementsOf(*metadata), (Lines{"15011700 512 84 variable", "16020300 11776 83", "16020301 11776 83"}));
    metadata->audioTrackChannelCounts.clear();
    metadata->channelCount = 256;
    EXPECT_CHECK_FAILS(elementsOf(*metadata), "valid audio track count");
}

TEST(EssenceElements, BothSampleCountsFitASoundElement) {
    EXPECT_EQ(soundSize(1, rate25, 2), 11540U);
    // An edit unit holds 1601 or 1602 samples. The larger count takes 1602 × 6 + 20 = 9632 bytes,
    // but the smaller one leaves a gap of 6, too little for a filler of at least 20, so 20 more
    // are reserved. With 8 channels the gap is 24 and nothing is added.
    EXPECT_EQ(soundSize(1, rate29_97, 2), 9652U);
    EXPECT_EQ(soundSize(1, rate29_97, 8), 1602U * 24 + 20);
    // At this rate an edit unit holds exactly 1600 samples, so the size is 1600 × 6 + 20.
    EXPECT_EQ(soundSize(1, rate29_97, 2, {48'000'000, 1001}), 9620U);
    EXPECT_EQ(averageBytesPerSecond(24, {48'000'000, 1000}, 16), 2'304'000U);
    // Samples of 20 bits take 3 bytes, and the smaller count is used: 1601 × 2 × 3.
    EXPECT_EQ(soundBytesPerEditUnit(rate29_97, 20, 2, {}), 9606U);
    // The padding is a filler of at least 20 bytes: 492 leaves just that much before 512, while
    // 493 leaves 19 and moves on to 1024. A KAG size of 0 leaves the size as it is.
    EXPECT_EQ(std::tuple(alignToKAG(512, 512), alignToKAG(492, 512), alignToKAG(493, 512), alignToKAG(7, 0)),
              std::tuple(512, 512, 1024, 7));
}

TEST(EssenceElements, NothingIsDividedByABadEditRate) {
    // A zero denominator has its own message; a zero and a negative numerator share one. The loop
    // checks three entry points, because the two size functions can also be called without going
    // through the element list.
    const std::pair<MXFRational, const char*> cases[] = {
        {{25, 0}, "rounded timecode base non-zero edit rate denominator"},
        {{0, 1}, "non-zero edit rate numerator"},
        {{-25, 1}, "non-zero edit rate numerator"},
    };
    const auto d10 = test::sampleMetadata(Format::d10);
    for (const auto& row : cases) {
        d10->editRate = row.first;
        EXPECT_CHECK_FAILS(elementsOf(*d10), row.second);
        EXPECT_CHECK_FAILS(editUnitByteCountForBitRate(row.first, 1), row.second);
        EXPECT_CHECK_FAILS(soundSize(1, row.first, 1), row.second);
    }
}

} // namespace
} // namespace vexa
