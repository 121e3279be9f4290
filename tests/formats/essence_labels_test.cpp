/*
 * Checks the translation between essence formats and the 16-byte labels that name them in an MXF
 * file. Small helpers keep the arguments that rarely matter fixed, so that a test varies just what
 * it is about. The tests go from format, rates and size to labels, then back from a picture label
 * and an optional sound label to the format, and finally into single bytes, where with(index,
 * value) gives a label that differs in one position. Refusals are matched by their message, which
 * ties a failing call to the check that stopped it.
 */
#include "support/failure.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/formats/essence/format_labels.h"
#include "vexa/formats/essence_format.h"
#include "vexa/formats/picture/d10.h"
#include "vexa/formats/picture/dv.h"
#include "vexa/formats/picture/uncompressed.h"

namespace vexa {
namespace {

using Format = VEXAEssenceFormat;

// The fixed raster, sampling and default profile suit the formats that look at them, so a refusal
// comes from an argument the caller varies. The default matters for R-VEL: 0x561 gives a label,
// while 0x22 is refused.
KLVKey pictureLabel(Format::Enum format, std::uint32_t bitRate, MXFRational rate, std::uint16_t profile = 0x561) {
    return essenceContainerLabelForFormat(format, bitRate, rate, {720, 288}, false, subsampling422, profile);
}

// Size, subsampling and profile are left empty or zero, so this helper fits formats whose label
// does not depend on them. The pair of 50 Mbit/s and 25 Hz is there for D-10, which would refuse,
// for example, 45 Mbit/s.
std::vector<KLVKey> allLabels(Format::Enum format, bool sound, bool anc) {
    return essenceContainerLabels(format, 50'000'000, rate25, sound, anc, {}, false, {}, 0);
}

// Takes the same fixed arguments as allLabels but asks for the one label that stands for the whole
// content package: the picture's own, or multipleWrappings when there is more than the picture to
// name.
KLVKey packageLabel(Format::Enum format, bool sound) {
    return contentPackageEssenceContainerLabel(format, 50'000'000, rate25, sound, false, {}, false, {}, 0);
}

TEST(EssenceLabels, EachFormatHasItsLabelAndIsFoundByIt) {
    // The first row gives its rate as 50/2, an unreduced 25 Hz that must be accepted as such.
    const struct {
        Format::Enum format;
        std::uint32_t bitRate;
        MXFRational rate;
        KLVKey label;
    } cases[] = {
        {Format::d10, 50'000'000, {50, 2}, "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.01.01.01"_ul},
        {Format::d10, 40'000'000, rate29_97, "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.01.04.01"_ul},
        {Format::dvAES3, 25'000'000, rate25, "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.02.02.01"_ul},
        {Format::dvWave, 25'000'000, rate29_97, "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.02.01.01"_ul},
        {Format::mpegAAC, 0, rate59_94, "06.0e.2b.34.04.01.01.02.0d.01.03.01.02.04.60.01"_ul},
        {Format::gwProxy, 0, rate23_98, "06.0e.2b.34.04.01.01.02.0d.01.03.01.02.04.61.07"_ul},
        {Format::ulvoRawFloat, 0, {120, 1}, "06.0e.2b.34.04.01.01.06.0e.06.0d.03.02.01.01.00"_ul},
        {Format::avcAES3, 0, rate25, "06.0e.2b.34.04.01.01.0a.0d.01.03.01.02.10.60.01"_ul},
        {Format::vc3Wave, 0, rate25, "06.0e.2b.34.04.01.01.0a.0d.01.03.01.02.11.01.00"_ul},
        {Format::proResAES3, 0, rate25, "06.0e.2b.34.04.01.01.0d.0d.01.03.01.02.1c.01.00"_ul},
        {Format::uncompressedAES3, 0, rate25, "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.05.01.05"_ul},
        {Format::uncompressedAES3, 0, rate24, "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.05.7f.03"_ul},
        {Format::rvelAES3, 0, rate25, "06.0e.2b.34.04.01.01.06.0e.06.0d.03.02.02.01.00"_ul},
        {Format::hevcAAC, 0, rate25, "06.0e.2b.34.04.01.01.0d.0d.01.03.01.02.20.60.01"_ul},
    };
    for (const auto& row : cases) {
        const auto labels = essenceContainerLabels(row.format, row.bitRate, row.rate, true, false, {720, 288}, false,
                                                   subsampling422, 0x561);
        EXPECT_EQ(labels[0].bytes, row.label.bytes) << row.label;
        // With ANC data switched off, a second label can only be the sound's. D-10 gives one label
        // even with sound, so nullopt is passed and the picture label alone must lead back to the
        // format. For formats that share a picture family, such as dvAES3 and dvWave, the sound
        // label decides.
        const auto sound = labels.size() > 1 ? std::optional(labels[1]) : std::nullopt;
        // Byte 7 is the version of the label. The value 0x55 occurs in none of the rows, so
        // finding the format anyway shows that the lookup ignores it.
        EXPECT_EQ(essenceFormatForContainers(row.label.with(7, 0x55), sound), row.format) << row.label;
    }
}

TEST(EssenceLabels, RefuseWhatAFamilyDoesNotHave) {
    EXPECT_CHECK_FAILS(pictureLabel(Format::Enum{0x020C}, 0, rate25), "valid essence format");
    // Both arguments are wrong here, and the edit rate must be the one reported: D-10 checks it
    // before the bit rate. The next call repairs the rate and so reaches the second check.
    EXPECT_CHECK_FAILS(pictureLabel(Format::d10, 45'000'000, rate24), "valid D-10 edit rate");
    EXPECT_CHECK_FAILS(pictureLabel(Format::d10, 45'000'000, rate25), "valid D-10 bit rate");
    EXPECT_CHECK_FAILS(pictureLabel(Format::dvAES3, 0, rate30), "valid DV edit rate");
    EXPECT_CHECK_FAILS(pictureLabel(Format::dvAES3, 50'000'000, rate25), "valid DV bit rate");
    EXPECT_CHECK_FAILS(pictureLabel(Format::mpegAES3, 0, {0, 0}), "valid edit rate");
    EXPECT_CHECK_FAILS(pictureLabel(Format::gwProxy, 0, rate50), "valid GW-Proxy edit rate");
    EXPECT_CHECK_FAILS(pictureLabel(Format::uncompressedAES3, 0, {48, 1}), "valid Uncompressed edit rate");
    EXPECT_CHECK_FAILS(pictureLabel(Format::rvelAES3, 0, rate25, 0x22), "valid R-VEL profile and level");
    EXPECT_CHECK_FAILS(packageLabel(Format::gwProxy, true), "valid essence format");
    // Either label is known by itself; it is the pairing of VC-3 pictures with A-Law sound that
    // matches no format.
    EXPECT_CHECK_FAILS(essenceFormatForContainers(essenceContainers::vc3, essenceContainers::aLaw),
                       "recognized essence container");
    EXPECT_CHECK_FAILS(essenceFormatForContainers(essenceContainers::aes3, {}), "recognized essence container");
}

TEST(EssenceLabels, SeveralKindsOfEssenceAreMultipleWrappings) {
    using namespace essenceContainers;
    const KLVKey d10 = pictureLabel(Format::d10, 50'000'000, rate25);
    // The order is part of the result: picture, sound, ANC data, and multipleWrappings last, added
    // once there is more than one kind.
    EXPECT_EQ(allLabels(Format::mpegAES3, true, true), (std::vector{mpegVideo, aes3, ancData, multipleWrappings}));
    EXPECT_EQ(allLabels(Format::mpegWave, false, false), std::vector{mpegVideo});
    EXPECT_EQ(allLabels(Format::gwProxy, true, false), (std::vector{gwProxy, aLaw, multipleWrappings}));
    // D-10 sound travels under the picture's label, so it adds no label and does not make the
    // wrapping multiple.
    EXPECT_EQ(allLabels(Format::d10, true, false), std::vector{d10});
    EXPECT_EQ(packageLabel(Format::d10, true), d10);
    EXPECT_EQ(packageLabel(Format::mpegAES3, true), multipleWrappings);
    EXPECT_EQ(packageLabel(Format::mpegAES3, false), mpegVideo);
}

TEST(EssenceLabels, D10AndDVLabelsAreReadByteByByte) {
    // Byte 14 holds the bit rate and the edit rate together: 0x03 is 40 Mbit/s at 25 Hz, where
    // 0x04 in the first test is 40 Mbit/s at 29.97 Hz. Byte 15 passes as 0x7f but not as 0x03.
    const KLVKey d10 = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.01.03.7f"_ul;
    EXPECT_TRUE(isD10EssenceContainer25Hz(d10));
    EXPECT_EQ(d10BitRateForContainer(d10), 40'000'000U);
    for (const KLVKey& other : {d10.with(7, 0), d10.with(14, 7), d10.with(15, 3), d10.with(13, 2)})
        EXPECT_FALSE(isD10EssenceContainer(other)) << other;
    // The plain family question answers false for a foreign label, but the question about its rate
    // fails a check, so a caller must establish the family first.
    EXPECT_CHECK_FAILS(isDVEssenceContainer25Hz(d10), "valid DV essence container");

    // Byte 14 is 0x50 here, for 525 lines and 50 Mbit/s. With 0x61 the label still counts as DV,
    // though not at 25 Hz; 0x42 falls outside the family, and 0x3F is stopped because no bit rate
    // is defined for it.
    const KLVKey dv = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.02.50.02"_ul;
    EXPECT_TRUE(isDV525LineEssenceContainer(dv));
    EXPECT_FALSE(isDVEssenceContainer25Hz(dv.with(14, 0x61)));
    EXPECT_FALSE(isDVEssenceContainer(dv.with(14, 0x42)));
    EXPECT_EQ(dvBitRateForContainer(dv), 50'000'000U);
    EXPECT_EQ(dvPictureEssenceCoding(dv.with(14, 0x60)), "06.0e.2b.34.04.01.01.01.04.01.02.02.02.02.05.00"_ul);
    EXPECT_CHECK_FAILS(dvBitRateForContainer(dv.with(14, 0x3F)), "defined DV bit rate");
    EXPECT_CHECK_FAILS(isD10EssenceContainer25Hz(dv), "valid D-10 essence container");
}

TEST(EssenceLabels, ANCDataIsTheLabelOfSMPTE436InAnyVersion) {
    const KLVKey anc = "06.0e.2b.34.04.01.01.09.0d.01.03.01.02.0e.00.00"_ul;
    EXPECT_TRUE(isANCDataEssenceContainer(anc));
    EXPECT_TRUE(isANCDataEssenceContainer(anc.with(7, 0x01)));
    // Unlike the version in byte 7, bytes 12 to 15 must match exactly; each of these labels
    // changes one of them.
    for (const KLVKey& other : {anc.with(13, 0x0D), anc.with(14, 0x01), anc.with(15, 0x01), anc.with(12, 0x01)})
        EXPECT_FALSE(isANCDataEssenceContainer(other)) << other;
}

TEST(EssenceFormat, EachVariantIsTheHighByteOfTheFormat) {
    // The low byte takes no part, so 0x04FF still counts as variant 4. High bytes 0x01, 0x03 and
    // 0xFF belong to none of the four groups, and all four answers are false.
    const struct {
        std::uint32_t format;
        bool variant2, variant4, variant5, variant6;
    } cases[] = {
        {0x0101, false, false, false, false}, {0x0202, true, false, false, false},
        {0x0304, false, false, false, false}, {0x0403, false, true, false, false},
        {0x0506, false, false, true, false},  {0x060B, false, false, false, true},
        {0x04FF, false, true, false, false},  {0xFFFF, false, false, false, false},
    };
    for (const auto& row : cases) {
        const auto format = static_cast<Format::Enum>(row.format);
        EXPECT_EQ((std::array{isEssenceFormatVariant2(format), isEssenceFormatVariant4(format),
                              isEssenceFormatVariant5(format), isEssenceFormatVariant6(format)}),
                  (std::array{row.variant2, row.variant4, row.variant5, row.variant6}))
            << std::hex << row.format;
    }
}

TEST(EssenceLabels, UncompressedLabelsNameTheRaster) {
    const KLVKey label = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.05.01.00"_ul;
    std::vector<int> at25Hz;
    // The counter is an int because a std::uint8_t could never reach 256 and the loop would not
    // end.
    for (int last = 0; last < 256; ++last)
        if (isUncompressed25HzEssenceContainer(label.with(15, static_cast<std::uint8_t>(last))))
            at25Hz.push_back(last);
    // The accepted values are 8 * k + 5, 6 and 7 for k from 0 to 4; k = 2 gives 21, 22 and 23.
    // From 40 upwards nothing matches, not even 45, whose low three bits would fit.
    EXPECT_EQ(at25Hz, (std::vector{5, 6, 7, 13, 14, 15, 21, 22, 23, 29, 30, 31, 37, 38, 39}));
    EXPECT_EQ(uncompressedEssenceContainerLabel(1920, 1080, true, rate59_94, subsampling422),
              label.with(14, 0x02).with(15, 0x59));
    // This combination ends in 7F.03, the same two bytes that 24 Hz gets in the first test.
    EXPECT_EQ(uncompressedEssenceContainerLabel(1920, 1080, false, rate25, subsampling422),
              label.with(14, 0x7F).with(15, 0x03));
}

} // namespace
} // namespace vexa
