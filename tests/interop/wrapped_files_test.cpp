/*
 * Wraps pictures from real encoders into MXF with a test tone as sound, leaves the files in the
 * media directory and reads them back. Each case starts from a sample clip, adjusts its metadata
 * to the encoded stream and replaces the pictures and sounds. The check here is limited to error
 * reports and the number of elements; the files also serve for playing with ffmpeg.
 */
#include "support/clip_source.h"
#include "support/media.h"
#include "support/recorders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vexa::test {
namespace {

// One frame of sound at 48000 samples and 25 frames a second.
constexpr std::size_t samplesPerFrame = 1920;

std::vector<Bytes> picturesOf(const std::string& name) {
    const Bytes stream = readFile(mediaPath("source_" + name + ".es"));
    std::ifstream sizes(mediaPath("source_" + name + ".sizes"));
    std::vector<Bytes> pictures;
    auto next = stream.begin();
    // The position moves on only after the picture is cut out, so the sizes must not add up to
    // more than the stream holds.
    for (std::ptrdiff_t size = 0; sizes >> size; next += size)
        pictures.emplace_back(next, next + size);
    return pictures;
}

/// The element of SMPTE ST 331 with the samples in each of its eight channels.
Bytes d10SoundElement(const Bytes& samples) {
    // The two middle bytes hold the sample count with the low byte first, 0x80 and 0x07 for 1920.
    // The last byte marks all eight channels as present.
    Bytes element{0, samplesPerFrame & 0xFF, samplesPerFrame >> 8, 0xFF};
    for (auto sample = samples.begin(); sample != samples.end(); sample += 3)
        for (unsigned channel = 0; channel < 8; ++channel) {
            // The 24-bit sample sits above four low bits that hold the channel number. The bytes
            // 56 34 12 give 0x123456, which in channel 2 becomes the word 0x1234562, stored as 62
            // 45 23 01. A full frame takes 4 + 1920 * 8 * 4 = 61444 bytes.
            const unsigned word = channel | static_cast<unsigned>(sample[0] | sample[1] << 8 | sample[2] << 16) << 4;
            for (const int shift : {0, 8, 16, 24})
                element.push_back(static_cast<std::uint8_t>(word >> shift));
        }
    return element;
}

std::vector<Bytes> toneFor(VEXAEssenceFormat::Enum format) {
    const Bytes tone = readFile(mediaPath("source_tone.pcm"));
    std::vector<Bytes> frames;
    // The loop ends only when it meets the end exactly, so the tone must be a multiple of 5760
    // bytes long.
    for (auto next = tone.begin(); next != tone.end(); next += 3 * samplesPerFrame) {
        const Bytes samples(next, next + 3 * samplesPerFrame);
        frames.push_back(format == VEXAEssenceFormat::d10 ? d10SoundElement(samples) : samples);
    }
    return frames;
}

void makeTiny(ClipSource& clip) {
    clip.metadata->progressive = true;
    clip.metadata->displaySize = clip.metadata->storedSize = {128, 128};
}

// wrapped_files.sh has ffmpeg play what this leaves behind.
TEST(WrappedFiles, HoldThePicturesOfRealEncoders) {
    using Format = VEXAEssenceFormat;
    const struct {
        std::string name;
        Format::Enum format;
        // Cases that name no adjustment get this one, which does nothing, so the loop can call it
        // without a check.
        void (*adjust)(ClipSource&) = [](ClipSource&) {};
    } cases[] = {
        {"d10", Format::d10, [](ClipSource& clip) { clip.metadata->bitRate = 30'000'000; }},
        {"dv", Format::dvAES3},
        {"mpeg2", Format::mpegAES3, makeTiny},
        {"avc", Format::avcWave, makeTiny},
        {"avc_intra", Format::avcAES3, makeAVCIntra},
        {"vc3", Format::vc3Wave},
        {"prores", Format::proResAES3, makeTiny},
        {"uncompressed", Format::uncompressedAES3},
        {"hevc", Format::hevcAES3, makeTiny},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto clip = sampleClip(test.format);
        test.adjust(*clip);
        clip->pictures = picturesOf(test.name);
        // Keeps the number of sounds that the sample clip has for this format and gives each of
        // them the same tone.
        clip->sounds.assign(clip->sounds.size(), toneFor(test.format));
        // Follows the number of pictures just loaded, so it has to come after they are replaced.
        clip->metadata->duration = clip->length = std::ssize(clip->pictures);
        // At 25 frames a second this is ten hours and five frames.
        clip->metadata->startTimecode = 900'005;
        clip->metadata->productIdentification = {L"vexa", L"tests", {}, L"1"};

        const Bytes file = fileFrom(clip);
        // The temporary stream closes at the end of the statement, before the check, so the file
        // is complete even if reading back fails.
        std::ofstream(mediaPath("wrapped_" + test.name + ".mxf"), std::ios::binary)
            .write(util::asChars(file.data()), std::ssize(file));
        const auto read = readAll(streamOf(file));
        EXPECT_TRUE(read->errors.reports.empty());
        // Each picture comes with one element for every sound, so 10 pictures with 4 sounds make
        // 50 elements.
        EXPECT_EQ(read->essence.elements.size(), clip->pictures.size() * (1 + clip->sounds.size()));
    }
}

} // namespace
} // namespace vexa::test
