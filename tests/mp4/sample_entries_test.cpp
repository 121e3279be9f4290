/*
 * Opens small MP4 clips and checks what the reader derives from their sample descriptions: picture
 * and sound descriptors, codec sub-descriptors, parameter sets, aspect ratios and rates. The
 * helpers build a track or a profile box with one part varied, a test passes the resulting clip to
 * OpenClip, and the expectations read the descriptors that come back. Cases that must fail name
 * the condition or the exception type that stops the open.
 */
#include "support/failure.h"
#include "support/mp4_clip.h"
#include "vexa/formats/essence/format_labels.h"
#include "vexa/formats/picture/prores.h"
#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mp4_video_sub_descriptor.h"

#include <boost/numeric/conversion/converter_policies.hpp>

namespace vexa::test::mp4 {
namespace {

// The given track replaces the tracks that a Clip has by default.
Clip withVideo(const std::vector<Data>& entries, std::uint32_t timescale = 25, std::uint32_t delta = 1) {
    return {.tracks = uniformTrack("vide", entries, timescale, delta)};
}

// The sound track is appended to the default tracks, because a clip with sound alone is refused,
// as WhatHasNoModelFailsTheOpen shows.
Clip withSound(const std::vector<Data>& entries, std::uint32_t timescale = 48000, std::uint32_t delta = 1) {
    return {.tracks = Clip().tracks + uniformTrack("soun", entries, timescale, delta)};
}

// The bit rate sits 20 bytes into the payload and the pixel aspect ratio 36 bytes in (20 + 4 +
// 12).
Data videoProfile(std::uint32_t kilobits, std::uint16_t horizontal, std::uint16_t vertical) {
    return full("VPRF", zeros(20) + u32({kilobits}) + zeros(12) + u16({horizontal, vertical}));
}

// The count is passed apart from the entries so that a test can state a count of 0.
Data profiles(std::uint32_t count, const Data& entries) {
    return privateBox("PROF", u32({0, count}) + entries);
}

TEST(Mp4Entries, AvcConfigurationDescribesThePictures) {
    for (const bool intra : {false, true}) {
        OpenClip file(withVideo({avcEntry(intra ? 0x10 : 0)}));
        const auto picture = file.descriptors<CDCIPictureDescriptor>().at(0);
        // The stored height covers whole macroblocks, 68 * 16 = 1088 lines, while the display
        // height keeps the 1080 visible ones. Subsampling 2 and 1 is 4:2:2.
        EXPECT_EQ(std::tuple(picture->getStoredWidth(), picture->getStoredHeight(), picture->getDisplayHeight(),
                             picture->getComponentDepth(), picture->getHorizontalSubsampling(),
                             picture->getVerticalSubsampling()),
                  std::tuple(1440U, 1088U, 1080U, 10U, 2U, 1U));
        const auto avc = file.subDescriptor<AVCVideoSubDescriptor>();
        EXPECT_EQ(std::tuple(avc->getProfile(), avc->getLevel(), avc->getProfileConstraint(),
                             avc->getSequenceParameterSetFlag(), avc->getPictureParameterSetFlag()),
                  std::tuple(122, 40, intra ? 0x10 : 0, intra ? 0x20 : 0x30, 0x20));
        // The sets are expected under 33 and 34, the HEVC NAL unit types, although AVC itself
        // numbers them 7 and 8.
        const MP4ParameterSets expected{{{33, {false, {bytesOf("sps")}}}, {34, {false, {bytesOf("pp")}}}}};
        EXPECT_EQ(file.subDescriptor<MP4VideoSubDescriptor>()->getParameterSets(), expected);
    }
}

TEST(Mp4Entries, TheLastHevcArrayOfATypeTakesItsEntry) {
    // 0x24 packs tier 1 and profile 4. The low two bits of the closing 0x0D hold the length size
    // less one, so 1 means 2 bytes. The constraint is 0xBD28 shifted left by two and cut to 16
    // bits, 0xF4A0.
    const Data fields =
        u8({1, 0x24, 0x08, 0, 0, 0, 0xBD, 0x28, 0, 0, 0, 0, 153, 0xF0, 0, 0xFC, 0xFE, 0xFA, 0xFA, 0, 0, 0x0D});
    // The top bit of the head byte is the flag expected with the set and the low bits are the NAL
    // unit type: 0xA1 is true and 33, 0x21 is false and 33.
    const auto array = [](std::uint8_t head, const std::vector<Data>& units) {
        Data bytes = u8({head}) + u16({units.size()});
        for (const Data& unit : units)
            bytes += u16({unit.size()}) + unit;
        return bytes;
    };
    // Types 33 and 34 occur twice. The later array replaces the earlier one whole, flag included,
    // so a1, c1 and c2 must vanish.
    const Data arrays = u8({5}) + array(0xA1, {"a1"}) + array(0xA0, {"vps"}) + array(0x21, {"b1", "b2"}) +
                        array(0x22, {"c1", "c2"}) + array(0xA2, {"d1"});
    OpenClip file(withVideo({visualEntry("hvc1", box("hvcC", fields + arrays))}));

    const auto hevc = file.subDescriptor<HEVCVideoSubDescriptor>();
    EXPECT_EQ(std::tuple(hevc->getProfile(), hevc->getLevel(), hevc->getTier(), hevc->getProfileConstraint(),
                         hevc->getMaxGOP()),
              std::tuple(4, 153, 1, 0xF4A0, 1));
    const MP4ParameterSets expected{
        {{32, {true, {bytesOf("vps")}}}, {33, {false, {bytesOf("b1"), bytesOf("b2")}}}, {34, {true, {bytesOf("d1")}}}}};
    EXPECT_EQ(file.subDescriptor<MP4VideoSubDescriptor>()->getParameterSets(), expected);
    EXPECT_EQ(file.subDescriptor<MP4VideoSubDescriptor>()->getLengthSize(), 2);
}

TEST(Mp4Entries, TheProResTypeIsTheProfile) {
    // The types are listed in profile order, so the counter expects 1 for apco up to 6 for ap4x.
    int profile = 0;
    for (const char* type : {"apco", "apcs", "apcn", "apch", "ap4h", "ap4x"}) {
        const auto picture = OpenClip(withVideo({visualEntry(type, {}, 1920, 1080)})).picture();
        EXPECT_EQ(proResProfile(picture->getPictureEssenceCoding()), ++profile);
    }
}

TEST(Mp4Entries, TheLastVideoProfileGivesPixelAspectAndBitRate) {
    const auto open = [](const Data& inFile) { return OpenClip(Clip{.inFile = inFile}); };
    EXPECT_EQ(open({}).picture()->getAspectRatio(), (MXFRational{4, 3}));

    // The second profile's 4:3 pixels widen the 4:3 picture to 16:9, and its 50000 kilobits become
    // 50,000,000 bits.
    OpenClip wide = open(profiles(2, videoProfile(1, 1, 1) + videoProfile(50000, 4, 3)));
    EXPECT_EQ(wide.picture()->getAspectRatio(), (MXFRational{16, 9}));
    EXPECT_EQ(wide.subDescriptor<AVCVideoSubDescriptor>()->getMaximumBitRate(), 50000000U);

    EXPECT_CHECK_FAILS(open(profiles(0, {})).preface(), "qz9_play_get_uuid_prof_vprf_info succeeded");
}

TEST(Mp4Entries, ProfileValuesThatDoNotFitCountAsNotSet) {
    // Width and height are primes, so no factor cancels when the pixel aspect is multiplied in.
    Clip clip = withVideo({avcEntry().replace(32, 4, u16({65521, 65519}))});
    const auto values = [&](const Data& profile) {
        clip.inFile = profiles(1, profile);
        OpenClip file(clip);
        const auto avc = file.subDescriptor<AVCVideoSubDescriptor>();
        return std::pair(file.picture()->getAspectRatio(), avc->hasMaximumBitRate() ? avc->getMaximumBitRate() : 0);
    };
    // 65521 * 65535 is about 4.29 billion, more than a signed 32-bit number holds, and 4294968
    // kilobits are 4,294,968,000 bits, just past the unsigned limit of 4,294,967,295.
    EXPECT_EQ(values(videoProfile(4294968, 65535, 65534)), values(videoProfile(0, 0, 0)));
    // Equal terms cancel to 1:1, so large terms alone do not make the ratio unusable.
    EXPECT_EQ(values(videoProfile(0, 65535, 65535)).first, (MXFRational{65521, 65519}));
}

TEST(Mp4Entries, TheSoundTypeIsTheCarriage) {
    const std::pair<const char*, int> cases[] = {
        {"ipcm", 0x0206}, {"twos", 0x0206}, {"in24", 0x0206}, {"mp4a", 0x0506}, {"fpcm", 0x0606}};
    for (const auto& [type, format] : cases) {
        OpenClip file(withSound({audioEntry(type, {}, 2, 32)}));
        const KLVKey sound = file.descriptors<SoundDescriptor>().at(0)->getEssenceContainer();
        EXPECT_EQ(essenceFormatForContainers(file.picture()->getEssenceContainer(), sound), format) << type;
    }
}

TEST(Mp4Entries, EachSoundEntryIsATrack) {
    OpenClip file(withSound({audioEntry("ipcm", {}, 2), audioEntry("in24", {}, 4)}, 96000, 2));
    const auto sounds = file.descriptors<SoundDescriptor>();
    ASSERT_EQ(sounds.size(), 2U);
    EXPECT_EQ(std::tuple(sounds[0]->getChannelCount(), sounds[1]->getChannelCount(), sounds[1]->getQuantizationBits(),
                         sounds[1]->getAudioSamplingRate()),
              std::tuple(2U, 4U, 24U, (MXFRational{96000, 2})));
}

TEST(Mp4Entries, AacWithoutARateOfItsOwnHasThatOfTheTimescale) {
    const auto rate = [](const Data& entry) {
        return OpenClip(withSound({entry}, 96000, 1024)).descriptors<SoundDescriptor>().at(0)->getAudioSamplingRate();
    };
    EXPECT_EQ(rate(audioEntry("mp4a", {})), (MXFRational{48000, 1}));
    // Bytes 32 and 33 hold the whole hertz of the entry's rate. With them zero the timescale is
    // used as it is, not divided by the delta of 1024.
    EXPECT_EQ(rate(audioEntry("mp4a", {}).replace(32, 2, zeros(2))), (MXFRational{96000, 1}));
}

TEST(Mp4Entries, WhatHasNoModelFailsTheOpen) {
    const auto open = [](const Clip& clip) { OpenClip(clip).reader->initialize(); };
    EXPECT_CHECK_FAILS(open(withSound({audioEntry("sowt", {})})), "unsupported audio box type");
    // The counts add up to 65536, one more than 16 bits hold. The second entry's type is
    // unsupported too, so the expected text shows that the channel check comes first.
    EXPECT_CHECK_FAILS(open(withSound({audioEntry("twos", {}, 65535), audioEntry("sowt", {}, 1)})),
                       "valid audio track channel count");
    EXPECT_CHECK_FAILS(open({.tracks = uniformTrack("soun", {audioEntry("twos", {})}, 48000, 1)}),
                       "supported essence format");
    EXPECT_CHECK_FAILS(open({.tracks = {}, .samples = {realtimeSample({})}}), "valid essence format");
    EXPECT_CHECK_FAILS(open(withVideo({avcEntry(), visualEntry("apch", {})})),
                       "qz9_play_get_stsd_avc1_avcc_info succeeded");
    EXPECT_THROWS_TEXT(open(withVideo({avcEntry(0, 0)})), std::invalid_argument, "unsupported subsampling");
    // 0x80000000 is one above the largest signed 32-bit value, so the conversion throws instead of
    // wrapping to a negative rate.
    EXPECT_THROW(open(withVideo({avcEntry()}, 0x80000000, 1)), boost::numeric::positive_overflow);
    EXPECT_THROW(open(withSound({audioEntry("twos", {})}, 1, 0x80000000)), boost::numeric::positive_overflow);
}

} // namespace
} // namespace vexa::test::mp4
