/*
 * Pins down the pure functions that derive coding labels, levels, bit rates, frame sizes and
 * reference levels from picture parameters. They are called directly, without building a metadata
 * model, mostly from tables whose rows hold the arguments and the expected answer. Two kinds of
 * refusal are kept apart: some functions return 0 when nothing fits, others fail a check with a
 * fixed message. Many rows sit on a limit or use extreme numbers, so that overflow or division by
 * zero in the arithmetic would show.
 */
#include "support/bytes.h"
#include "support/failure.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/picture/avc.h"
#include "vexa/formats/picture/avc_intra.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/formats/picture/gw_proxy.h"
#include "vexa/formats/picture/hevc.h"
#include "vexa/formats/picture/mpeg.h"
#include "vexa/formats/picture/raw.h"
#include "vexa/formats/picture/rvel.h"
#include "vexa/formats/picture/vc3.h"
#include "vexa/util/text.h"

namespace vexa {
namespace {

constexpr PictureSize fullHD{1920, 1080};
constexpr PictureSize ultraHD{3840, 2160};
// The product of these sides is just below 2^64, so a further factor such as the frame rate no
// longer fits 64 bits. Code that multiplies first could wrap to a small number and accept the
// picture.
constexpr PictureSize largest{0xFFFFFFFF, 0xFFFFFFFF};

/// The version byte and the last three bytes of a coding label.
std::string tailOf(const KLVKey& label) {
    // These four bytes hold what the expected labels vary in; 0D.31.40.01 means byte 7 is 0x0D and
    // bytes 13 to 15 are 31 40 01.
    return util::toHex(Bytes{label[7], label[13], label[14], label[15]}, ".");
}

// Each row is tested both ways: the parameters give a label, and the label with the same picture
// values must give back profile, level and bit rate.
TEST(AVCRules, LabelAndLevelFollowFromThePictures) {
    const struct {
        std::uint8_t profile, flags;
        PictureSize size;
        bool progressive;
        MXFRational rate;
        std::uint32_t bitRate;
        const char* tail;
        // Zero means that no level is found, as for the rate of 48, the largest size and a bit
        // rate of 0. Area is not the only limit: 8192x16 is a small picture, but its 512
        // macroblocks in a row demand level 51.
        int level;
    } cases[] = {
        {100, 0x10, fullHD, true, rate25, 20'000'000, "0D.31.40.01", 40},
        {100, 0, fullHD, true, rate25, 30'000'000, "0D.31.40.01", 41},
        {100, 0, ultraHD, true, rate59_94, 100'000'000, "0D.31.40.01", 52},
        {66, 0, {8192, 16}, true, rate25, 1000, "0D.31.10.01", 51},
        {77, 0, fullHD, true, {48, 1}, 1000, "0D.31.20.01", 0},
        {122, 0, largest, false, rate60, 1000, "0D.31.60.01", 0},
        {44, 0, {1920, 540}, false, rate25, 200'000'001, "0D.32.50.01", 50},
        {244, 0x10, fullHD, true, rate25, 0, "0D.32.40.01", 0},
        {110, 0x10, {1440, 540}, false, rate29_97, 223232 * 8 * 30, "0A.32.21.01", 40},
        {110, 0x10, {1440, 540}, false, rate23_98, 223232 * 8 * 24, "0A.32.20.01", 40},
        {110, 0x10, {960, 720}, true, rate59_94, 111104 * 8 * 60, "0A.32.21.08", 32},
        {110, 0x10, {1920, 540}, false, rate25, 111'820'800, "0A.32.20.01", 41},
        {122, 0x10, {1920, 540}, false, rate25, 111'820'800, "0A.32.31.02", 41},
        {122, 0x10, fullHD, true, rate59_94, 462848 * 8 * 60, "0A.32.31.03", 42},
        {122, 0x10, {1280, 720}, true, rate50, 279040 * 8 * 50, "0A.32.31.09", 41},
        {122, 0x10, fullHD, true, rate50, 1134592 * 8 * 50, "0D.32.32.04", 50},
        {122, 0x10, fullHD, true, rate24, 943104 * 8 * 24, "0A.32.30.01", 41},
    };
    for (const auto& row : cases) {
        // The index of the row, shown with a failure. The subtraction works only because row is a
        // reference into the array; a copy would have an unrelated address.
        SCOPED_TRACE(&row - cases);
        const KLVKey label =
            avcPictureEssenceCoding(row.profile, row.flags, row.size, row.progressive, row.rate, row.bitRate);
        EXPECT_EQ(tailOf(label), row.tail);

        // A nonzero low half of byte 14 marks a label that implies the bit rate. The call then
        // starts from the dummy 1 and must replace it; for other labels the bit rate of the row
        // goes in and must come out unchanged. For 0x21 the result is 223232 * 8 * 30 =
        // 53,575,680, with 29.97 counted as 30.
        const bool hasClass = label[14] % 16 != 0;
        std::uint32_t bitRate = hasClass ? 1 : row.bitRate;
        std::uint16_t profileAndLevel = 0, constraint = 0;
        avcProfileAndLevelFromCoding(label, row.size, row.progressive, row.rate, bitRate, profileAndLevel, constraint);
        // The profile is the high byte and the level the low one: 100 and 40 give 25640, or
        // 0x6428.
        EXPECT_EQ(profileAndLevel, row.profile * 256 + row.level);
        EXPECT_EQ(bitRate, row.bitRate);
        // The constraint value 0x10 comes back exactly for labels with 0x32 in byte 13. Profile 44
        // gets it although its flags are 0, while profile 100 loses the flag it was given.
        EXPECT_EQ(constraint == 0x10, label[13] == 0x32);
    }
}

TEST(AVCRules, AnyRateAndProfileGetsAnAnswer) {
    const KLVKey class100 = "06.0e.2b.34.04.01.01.0a.04.01.02.02.01.32.31.02"_ul;
    // A zero denominator gives the answer 0 and must not reach a division.
    EXPECT_EQ(avcIntraBitRate(class100, {25, 0}), 0U);
    // An unreduced 25: 2,125,000,000 / 85,000,000. The numerator nearly fills a signed 32-bit
    // integer, so even doubling it there would overflow.
    EXPECT_EQ(avcIntraBitRate(class100, {2'125'000'000, 85'000'000}), 111'820'800U);
    // Dividing INT32_MIN by -1 overflows in 32 bits, and a rate of zero would make the bytes per
    // frame a division by zero. Both must yield class 0.
    EXPECT_EQ(avcIntraClass({INT32_MIN, -1}, 1000, fullHD, true), 0);
    EXPECT_EQ(avcIntraClass({0, 1}, 1000, fullHD, true), 0);
    EXPECT_CHECK_FAILS(avcPictureEssenceCoding(118, 0, fullHD, true, rate25, 1),
                       "recognized AVC profile for picture essence coding");
    // The four calls differ in one condition or more: 540 lines count only as interlaced, a last
    // argument of 2 rules the raster out, and so does the HEVC family.
    EXPECT_TRUE(isAVCIntraRaster(EssenceFamily::avc, false, {1920, 540}, 1));
    EXPECT_FALSE(isAVCIntraRaster(EssenceFamily::avc, true, {1920, 540}, 1));
    EXPECT_FALSE(isAVCIntraRaster(EssenceFamily::avc, true, fullHD, 2));
    EXPECT_FALSE(isAVCIntraRaster(EssenceFamily::hevc, true, fullHD, 1));
}

// Profile 4 takes its label from the constraint bits, while profile 2 is accepted with none set.
TEST(HEVCRules, TheConstraintFlagsChooseTheLabel) {
    const struct {
        std::uint8_t profile;
        std::uint16_t constraint;
        const char* tail;
    } cases[] = {
        {1, 0x0150, "0D.41.10.01"}, {2, 0, "0D.41.20.01"},      {4, 0x2600, "0D.41.30.01"}, {4, 0x3400, "0D.42.20.01"},
        {4, 0x3800, "0D.43.10.01"}, {4, 0x3E80, "0D.44.10.01"}, {4, 0x1480, "0D.45.20.01"}, {4, 0x00A0, "0D.46.50.01"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(tailOf(hevcPictureEssenceCoding(row.profile, row.constraint)), row.tail);
    // Near misses of the accepted values: 0x1480 has a label above, but 0x0480, without bit
    // 0x1000, must throw. The streamed constraint tells which pair failed.
    for (const auto& [profile, constraint] :
         {std::pair<std::uint8_t, std::uint16_t>{1, 0x0080}, {4, 0x0C00}, {4, 0x1100}, {4, 0}, {4, 0x0480}})
        EXPECT_THROW(hevcPictureEssenceCoding(profile, constraint), util::assertion_failure) << constraint;
    EXPECT_CHECK_FAILS(hevcPictureEssenceCoding(3, 0x80), "recognized HEVC profile for picture essence coding");
}

// One input at a time pushes the level up: depth 12 instead of 10 turns 0xE2 into 0xE3, and a rate
// of 60 instead of 30 turns 0xEB into 0xEC. Zero means that no level holds the picture. The
// 65536x32768 row has 2^31 pixels, and two samples for each make 2^32, which wraps to 0 in 32 bits
// and would pass for a tiny picture.
TEST(MPEGRules, TheStudioLevelIsTheLowestThatHoldsThePictures) {
    const struct {
        PictureSize size;
        Subsampling subsampling;
        std::uint32_t depth;
        MXFRational rate;
        std::uint32_t bitRate;
        int level;
    } cases[] = {
        {fullHD, subsampling422, 10, rate25, 440'000'000, 0xE2},
        {fullHD, subsampling422, 12, rate25, 440'000'000, 0xE3},
        {fullHD, subsampling444, 10, rate25, 900'000'001, 0xE4},
        {fullHD, subsampling422, 10, rate25, 1'800'000'001, 0xEC},
        {ultraHD, subsampling422, 10, rate30, 900'000'000, 0xEB},
        {ultraHD, subsampling422, 10, rate60, 900'000'000, 0xEC},
        {fullHD, subsampling422, 16, rate25, 1, 0},
        {fullHD, subsampling420, 10, rate25, 1, 0},
        {{65536, 32768}, subsampling422, 10, rate25, 1, 0},
        {largest, subsampling444, 10, rate60, 1, 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(mpeg4StudioProfileAndLevel(row.size, true, row.subsampling, row.depth, row.rate, row.bitRate),
                  row.level)
            << &row - cases;
}

// The accepted profile values depend on the first argument, and each group has its own failure
// message.
TEST(MPEGRules, ProfilesHaveLabelsAndDefaults) {
    EXPECT_EQ(tailOf(mpegPictureEssenceCoding(false, 0x48, false)), "03.01.11.00");
    EXPECT_EQ(tailOf(mpegPictureEssenceCoding(true, 0xEC, true)), "0B.20.10.06");
    EXPECT_EQ(mpegPictureEssenceCoding(false, 0x46, true), "06.0e.2b.34.04.01.01.03.0e.06.41.02.01.05.03.01"_ul);
    EXPECT_EQ(mpegHDStoredSize(0x44, false, true), PictureSize(1440, 270));
    EXPECT_CHECK_FAILS(mpegPictureEssenceCoding(false, 0x85, true), "recognized MPEGHD profileAndLevel");
    EXPECT_CHECK_FAILS(mpegPictureEssenceCoding(true, 0x82, false), "recognized TrVo profileAndLevel");
    // A label exists for 0x48, as shown above, but with these arguments no subsampling follows
    // from it.
    EXPECT_CHECK_FAILS(subsamplingForProfile(false, 0x48, 0, false, false, false),
                       "recognized profileAndLevel to derive MPEG2 subsampling");
    // The ratio 8:6 is an unreduced 4:3, so the header must depend on the value of the ratio and
    // not on its two terms.
    EXPECT_EQ(mpeg4StudioProfileHeader(rate25, {8, 6}), test::hex("00000104 00000120 05084006 68582120 a31f"));
    EXPECT_CHECK_FAILS(mpeg4StudioProfileHeader(rate23_98, {4, 3}), "valid combination of editRate and aspectRatio");
}

TEST(RawRules, SizesFollowFromTheProfile) {
    // Profile 0 picks a default label, and reading that label back names the profile: 801.
    EXPECT_EQ(rawProfileAndLevel(rawPictureEssenceCoding(0)), 801);
    EXPECT_EQ(rawFrameSize(1057, 1280), 511976U);
    EXPECT_CHECK_FAILS(rawFrameSize(1073, 3840), "supported Ulvo Raw display width");
    EXPECT_CHECK_FAILS(rawFrameSize(786, 4096), "supported Ulvo Raw profile and level");
    EXPECT_CHECK_FAILS(rawStoredWidth(2048, 801), "recognized Q19RAW displayWidth");
    EXPECT_EQ(rvelStoredSize(1620, ultraHD), PictureSize(3872, 2192));
    EXPECT_EQ(rvelStoredSize(1377, {6048, 4032}), PictureSize(6080, 4056));
    // The same display size is accepted for 1620 above. For 1377 it does not lead to one stored
    // size, so a check fails and no size is guessed.
    EXPECT_CHECK_FAILS(rvelStoredSize(1377, ultraHD), "R-VEL display size unambiguously maps to stored size");
    // The ratio is reduced: 5674 and 3192 share the factor 2, which leaves 2837 / 1596.
    EXPECT_EQ(rvelAspectRatio({5674, 3192}).numerator, 2837);
    // A zero denominator reports that there is no ratio for this size, so a caller has to test it
    // before dividing.
    EXPECT_EQ(rvelAspectRatio({4256, 3192}).denominator, 0);
    EXPECT_EQ(vc3StoredWidth(1280, 1258), 960U);
    EXPECT_CHECK_FAILS(vc3StoredWidth(1920, 1258), "recognized VC3 displayWidth");
}

TEST(RawRules, RVELFramesAreListedOrComputed) {
    EXPECT_EQ(rvelFrameSize(1377, {6080, 4056}), 9375720U);
    // The computed sizes below are whole units of 2048 bytes less 24. Here 1904104 + 24 is 929.75
    // units, so this size cannot come from that form and has to be listed.
    EXPECT_EQ(rvelFrameSize(1620, {3872, 2192}), 1904104U);
    EXPECT_EQ(rvelFrameSize(1377, {4000, 2000}), 1485U * 2048 - 24);
    // With 2^31 pixels, the intermediate products need more than 32 bits although the result still
    // fits.
    EXPECT_EQ(rvelFrameSize(2401, {65536, 32768}), 139810U * 2048 - 24);
    // Zero, tiny and huge sizes must be refused, and so must 1936x1096 for this profile. The width
    // in the message tells which size failed.
    for (const PictureSize& size : {PictureSize{}, {16, 16}, {1936, 1096}, largest})
        EXPECT_CHECK_FAILS(rvelFrameSize(1889, size), "supported R-VEL stored size and profile and level")
            << size.first;
}

TEST(DescriptorValues, LevelsScaleWithTheDepth) {
    // For 10 bits the 8-bit levels are scaled by 4: 16 * 4 = 64, 235 * 4 = 940, and the range is
    // 224 * 4 + 1 = 897.
    EXPECT_EQ(std::tuple(blackRefLevel(10), whiteRefLevel(10), colorRange(10)), std::tuple(64U, 940U, 897U));
    // The maximum is 2^10 - 1 = 1023 for 10 bits, but 12 bits give 3960, not 4095. For 32 bits,
    // shifting a 32-bit one by the depth would be undefined.
    EXPECT_EQ(std::tuple(componentMaxRef(10, true), componentMaxRef(12, true), componentMaxRef(32, true)),
              std::tuple(1023U, 3960U, 0xFFFFFFFF));
    // Both depths are refused, although 32 is still accepted above.
    for (const std::uint32_t depth : {7U, 33U}) {
        EXPECT_CHECK_FAILS(blackRefLevel(depth), "recognized componentDepth");
        EXPECT_CHECK_FAILS(componentMaxRef(depth, true), "recognized componentDepth");
    }
    // The full rule has no standard for a width of 2048 and gives 0; the rule by height looks at
    // the 1080 lines and gives 4.
    EXPECT_EQ(signalStandard({2048, 1080}, 10, false), 0);
    EXPECT_EQ(signalStandardForHeight({2048, 1080}), 4);
    // The siting for 4:2:0 depends on the version: 255 for 0x102, 6 for 0x103.
    EXPECT_EQ(std::tuple(mpegColorSiting(subsampling420, 0x102), mpegColorSiting(subsampling420, 0x103)),
              std::tuple(255, 6));
    EXPECT_CHECK_FAILS(mpegColorSiting(subsampling411, 0x103), "recognized MPEG subsampling");
}

} // namespace
} // namespace vexa
