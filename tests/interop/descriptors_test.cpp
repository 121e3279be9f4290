/*
 * Compares the descriptors parsed from MXF files with what ffprobe reported for the same media.
 * descriptorOf runs a file through reader, set parser and model parser and returns the descriptor
 * of its first source package; probed loads the matching listing. The numbers are turned into the
 * text form of ffprobe before they are compared. One file holds picture and sound under a multiple
 * descriptor, the other a single sound descriptor.
 */
#include "support/media.h"
#include "support/model_keeper.h"
#include "vexa/metadata/default_factory.h"
#include "vexa/metadata/descriptors/aes3_audio_descriptor.h"
#include "vexa/metadata/descriptors/mpeg_video_descriptor.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/model/model_parser.h"
#include "vexa/metadata/model/queries.h"
#include "vexa/metadata/structure/preface.h"
#include "vexa/mxf/header/metadata_parser.h"
#include "vexa/mxf/reading/reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace vexa {
namespace {

using Listing = std::map<std::string, std::string>;
using std::to_string;

/// The `name=value` lines that ffprobe printed for one stream.
Listing probed(const std::string& name) {
    return test::readListing(test::mediaPath(name));
}

std::shared_ptr<const GenericDescriptor> descriptorOf(const std::string& name) {
    // Built from the end of the chain to its start, since each stage holds on to the next: reader,
    // set parser, model parser, keeper. They are locals, so the returned shared pointer is what
    // keeps the descriptor alive.
    test::ModelKeeper keeper;
    VEXAMetadataFactory factory;
    MXFMetadataModelParser models(keeper, factory);
    MXFMetadataParser sets(models);
    MXFReader reader;
    reader.setMetadataHandler(&sets);
    std::ifstream file(test::mediaPath(name), std::ios::binary);
    reader.read(file);
    // A file that yields no root throws at at(0), and a root that is not a Preface throws in the
    // cast, so neither is dereferenced by mistake.
    const auto storage = dynamic_cast<const Preface&>(*keeper.roots.at(0)).getContentStorage();
    const auto package =
        findFirstOfType<SourcePackage>(*storage, &ContentStorage::getPackageCount, &ContentStorage::getPackageAt);
    return util::present(package, "file has a source package").getDescriptor();
}

std::string text(const MXFRational& ratio, char separator) {
    return to_string(ratio.numerator) + separator + to_string(ratio.denominator);
}

void expectSound(const WaveAudioDescriptor& sound, const Listing& probe) {
    // ffprobe prints the sample rate as a whole number, so the denominator is expected to be 1.
    EXPECT_EQ(text(sound.getAudioSamplingRate(), '/'), probe.at("sample_rate") + "/1");
    EXPECT_EQ(to_string(sound.getChannelCount()), probe.at("channels"));
    EXPECT_EQ(to_string(sound.getQuantizationBits()), probe.at("bits_per_sample"));
    // The descriptor counts bytes and ffprobe bits; 192,000 bytes per second would be 1,536,000
    // bits.
    EXPECT_EQ(to_string(sound.getAverageBytesPerSecond() * 8), probe.at("bit_rate"));
    EXPECT_EQ(sound.getBlockAlign() * 8, std::stoi(probe.at("channels")) * std::stoi(probe.at("bits_per_sample")));
}

TEST(ForeignDescriptors, MPEGPicturesAndAES3SoundAreWhatFfprobeReports) {
    const auto descriptor = descriptorOf("descriptors_op1a.mxf");
    const auto& streams = dynamic_cast<const MultipleDescriptor&>(*descriptor);
    const auto& picture = dynamic_cast<const MPEGVideoDescriptor&>(*streams.getSubDescriptorAt(0));
    const Listing probe = probed("descriptors_op1a.video");
    EXPECT_EQ(to_string(picture.getDisplayWidth()), probe.at("width"));
    EXPECT_EQ(to_string(picture.getDisplayHeight()), probe.at("height"));
    EXPECT_EQ(text(picture.getAspectRatio(), ':'), probe.at("display_aspect_ratio"));
    EXPECT_EQ(text(picture.getSampleRate(), '/'), probe.at("r_frame_rate"));
    EXPECT_EQ(to_string(picture.getBitRate()), probe.at("max_bitrate"));
    // Only the low four bits hold the level that ffprobe reports; the profile sits above them.
    EXPECT_EQ(to_string(picture.getProfileAndLevel() & 0x0F), probe.at("level"));
    // This format fixes the three values below: 8 bits, chroma at half the width and at full
    // height.
    EXPECT_EQ(probe.at("pix_fmt"), "yuv422p");
    EXPECT_EQ(picture.getComponentDepth(), 8U);
    EXPECT_EQ(picture.getHorizontalSubsampling(), 2U);
    EXPECT_EQ(picture.getVerticalSubsampling(), 1U);

    expectSound(dynamic_cast<const AES3AudioDescriptor&>(*streams.getSubDescriptorAt(1)),
                probed("descriptors_op1a.audio"));
}

TEST(ForeignDescriptors, WaveSoundIsWhatFfprobeReports) {
    // The temporary shared pointer lives until the call returns, so the reference stays valid
    // inside expectSound.
    expectSound(dynamic_cast<const WaveAudioDescriptor&>(*descriptorOf("descriptors_atom.mxf")),
                probed("descriptors_atom.audio"));
}

} // namespace
} // namespace vexa
