/*
 * Opens MP4 and QuickTime files made by ffmpeg and compares the descriptors that the reader builds
 * with the values ffprobe lists for the same file. The fixture loads the listing and opens the
 * clip before a test body starts. One test covers the picture track, its codec settings and the
 * reading of its essence, and the other covers sound, including files that have none.
 */
#include "support/media.h"
#include "support/mp4_clip.h"
#include "vexa/formats/picture/prores.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mp4_video_sub_descriptor.h"

#include <gmock/gmock.h>

#include <numeric>

namespace vexa::test::mp4 {
namespace {

// Brings a rate to the form that ffprobe prints, so 50/2 becomes 25/1 and 30000/1001 stays as it
// is. The two numbers must not both be zero, since their divisor would be zero as well.
std::string reduced(MXFRational rate) {
    const std::int32_t divisor = std::gcd(rate.numerator, rate.denominator);
    return std::to_string(rate.numerator / divisor) + '/' + std::to_string(rate.denominator / divisor);
}

class Mp4FromFfmpeg : public testing::TestWithParam<std::string> {
protected:
    std::uint32_t number(const std::string& name) const {
        // A name absent from the listing throws, so a gap there fails the test instead of counting
        // as 0.
        return static_cast<std::uint32_t>(std::stoul(probed.at(name)));
    }

    template <typename Set>
    void expectCoding(const std::map<std::string, int>& profiles) {
        const auto coding = file.subDescriptor<Set>();
        // Translates the profile name of ffprobe into the number stored in the descriptor; a name
        // that the caller did not list throws.
        EXPECT_EQ(coding->getProfile(), profiles.at(probed.at("0.profile")));
        EXPECT_EQ(coding->getLevel(), number("0.level"));

        const auto configuration = file.subDescriptor<MP4VideoSubDescriptor>();
        const MP4ParameterSets sets = configuration->getParameterSets();
        // Rebuilds a byte stream by putting a four-byte start code before each parameter set.
        // Comparing it as a whole checks the contents, the number and the order of the sets at
        // once.
        Bytes byteStream;
        for (const auto& [type, array] : sets.arrays) {
            for (const Bytes& unit : array.nalUnits)
                byteStream = join({byteStream, hex("00000001"), unit});
        }
        EXPECT_EQ(byteStream, readFile(path + ".sets"));
        EXPECT_EQ(configuration->getLengthSize(), 4);
    }

    // The two members below use this path, so it has to be declared first.
    std::string path = mediaPath("reader_" + GetParam());
    std::map<std::string, std::string> probed = readListing(path + ".txt");
    OpenClip file{asString(readFile(path))};
};

TEST_P(Mp4FromFfmpeg, PicturesAreWhatFfprobeReports) {
    const auto picture = file.picture();
    EXPECT_EQ(picture->getDisplayWidth(), number("0.width"));
    EXPECT_EQ(picture->getDisplayHeight(), number("0.height"));
    EXPECT_EQ(reduced(picture->getSampleRate()), probed.at("0.r_frame_rate"));
    EXPECT_EQ(file.component<SourceClip>()->getDuration(), number("0.nb_read_packets"));

    if (probed.at("0.codec_name") == "h264") {
        expectCoding<AVCVideoSubDescriptor>({{"Main", 77}, {"High", 100}, {"High 4:2:2", 122}});
    } else if (probed.at("0.codec_name") == "hevc") {
        expectCoding<HEVCVideoSubDescriptor>({{"Main", 1}, {"Main 10", 2}});
    } else {
        const std::map<std::string, int> profiles{{"Proxy", 1}, {"HQ", 4}, {"4444", 5}};
        EXPECT_EQ(proResProfile(picture->getPictureEssenceCoding()), profiles.at(probed.at("0.profile")));
    }

    // The essence is read only after the metadata checks. The exact list of events rules out
    // anything reported between start and end, and the error list covers both opening and reading.
    file.reader->readEssence(0);
    EXPECT_THAT(file.got.essence.events, testing::ElementsAre("start", "end"));
    EXPECT_THAT(file.got.errors.reports, testing::IsEmpty());
}

TEST_P(Mp4FromFfmpeg, SoundIsWhatFfprobeReports) {
    const auto sounds = file.descriptors<SoundDescriptor>();
    // The count is 0 or 1, so a file without sound must yield no descriptor at all, and the loop
    // is then skipped.
    ASSERT_EQ(sounds.size(), probed.count("1.channels"));
    for (const auto& sound : sounds) {
        EXPECT_EQ(sound->getChannelCount(), number("1.channels"));
        EXPECT_EQ(reduced(sound->getAudioSamplingRate()), probed.at("1.sample_rate") + "/1");
        // AAC is compressed and ffprobe gives no meaningful sample width for it, so the width is
        // compared for the other codecs only.
        if (probed.at("1.codec_name") != "aac") {
            EXPECT_EQ(sound->getQuantizationBits(), number("1.bits_per_sample"));
        }
    }
}

// Without a name generator the tests are numbered, so the dots in these file names do no harm.
INSTANTIATE_TEST_SUITE_P(Files, Mp4FromFfmpeg,
                         testing::Values("avc_aac.mp4", "avc_pcm.mov", "avc_silent.mp4", "avc_fragments.mp4",
                                         "hevc_aac.mp4", "hevc_pcm.mov", "hevc_silent.mp4", "prores_aac.mov",
                                         "prores_pcm.mov", "prores_silent.mov"));

} // namespace
} // namespace vexa::test::mp4
