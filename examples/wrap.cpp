// Wraps an MPEG-2 elementary stream and a WAV file into an MXF file.

#include <vexa/formats/default_metadata.h>
#include <vexa/formats/edit_rate.h>
#include <vexa/formats/mxf_version.h>
#include <vexa/toolkit/driver/driver.h>
#include <vexa/toolkit/package_metadata.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

using vexa::ByteSpan;

/// Names this program in the files that it writes; draw another for yours.
constexpr vexa::MXFUID productUID{
    {0x7B, 0x1E, 0x5C, 0x42, 0xD3, 0x90, 0x4F, 0x6A, 0x9E, 0x27, 0x58, 0xC1, 0x0B, 0xA4, 0x6D, 0xF3}};

// Refuses bad input by an exception, which main prints before it returns 1.
void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

// Holds the whole file in memory. The pictures and samples are later cut from it as spans, so the
// result has to outlive them.
vexa::Bytes load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    require(file.is_open(), "cannot open " + path);
    // Stream buffer iterators take each byte as it is, where formatted reading would skip white
    // space.
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Cuts the stream into pictures, each with the headers before it, and describes them (ISO/IEC 13818-2, 6.2.2).
std::vector<ByteSpan> parseMPEG2(ByteSpan stream, vexa::VEXADefaultMetadata& metadata) {
    using namespace vexa;
    constexpr std::uint8_t pictureCode = 0x00, sequenceCode = 0xB3, extensionCode = 0xB5, groupCode = 0xB8;
    // Indexed by a code of four bits, so sixteen entries keep each code in range. Codes 0 and 9 to
    // 15 have no rate here; the Clip constructor tests the rate after the parse.
    constexpr MXFRational rates[16] = {{}, rate23_98, rate24, rate25, rate29_97, rate30, rate50, rate59_94, rate60};

    std::vector<ByteSpan> pictures;
    // Where the picture being gathered begins, with the headers before it.
    std::size_t start = 0;
    // Whether a picture code has come since start.
    bool hasPicture = false;
    PictureSize frame;
    // A sequence header is read as far as the byte at + 10, so the loop stops while eleven bytes
    // remain.
    for (std::size_t at = 0; at + 11 <= stream.size(); ++at) {
        if (stream[at] != 0 || stream[at + 1] != 0 || stream[at + 2] != 1)
            continue;
        const std::uint8_t code = stream[at + 3];
        const std::uint32_t fields = util::loadBigEndian<std::uint32_t>(&stream[at + 4]);
        // The next picture begins at the first of these codes after a picture. Headers that come
        // before a picture code do not cut, so they stay with their picture: with a sequence at 0,
        // a group at 100 and pictures at 108 and 5000, the first cut is at 5000 and the first
        // picture is bytes 0 to 4999.
        if (hasPicture && (code == pictureCode || code == sequenceCode || code == groupCode)) {
            pictures.push_back(stream.subspan(start, at - start));
            start = at;
            hasPicture = false;
        }
        if (code == pictureCode) {
            hasPicture = true;
        } else if (code == sequenceCode) {
            // Twelve bits of width, twelve of height, four of aspect ratio and four of frame rate:
            // 0x78043833 gives 1920, 1080, 16:9 and entry 3 of the rates, which is 25.
            frame = {fields >> 20, fields >> 8 & 0xFFF};
            metadata.aspectRatio = (fields >> 4 & 0xF) == 2 ? MXFRational{4, 3} : MXFRational{16, 9};
            metadata.editRate = rates[fields & 0xF];
            // The rate is 18 bits in units of 400 bits a second. The load starts one byte early,
            // at the aspect ratio, which the mask removes; a value of 125000 gives 50,000,000.
            metadata.bitRate = 400 * (util::loadBigEndian<std::uint32_t>(&stream[at + 7]) >> 6 & 0x3FFFF);
        } else if (code == extensionCode && fields >> 28 == 1) {
            // Other extensions share the start code, and only the identifier 1 marks a sequence
            // extension. Its bits give, for 0x14820000, the profile and level 0x48, interlaced
            // pictures and 4:2:0.
            metadata.profileAndLevel = fields >> 20 & 0xFF;
            metadata.progressive = (fields >> 19 & 1) != 0;
            metadata.subsampling = (fields >> 17 & 3) == 2 ? subsampling422 : subsampling420;
        }
    }
    require(hasPicture && metadata.profileAndLevel != 0, "the video is not an MPEG-2 elementary stream");
    // No code follows the last picture to cut it, so it takes the rest of the stream. With the
    // check above, the result has at least one picture.
    pictures.push_back(stream.subspan(start));

    // The sizes of interlaced pictures are those of a field.
    const std::uint32_t height = metadata.progressive ? frame.second : frame.second / 2;
    // An interlaced frame of 1080 lines is described as 540.
    metadata.displaySize = {frame.first, height};
    // Rounded up to whole macroblocks of 16: a height of 540 becomes 544, and 1080 becomes 1088.
    metadata.storedSize = {(frame.first + 15) / 16 * 16, (height + 15) / 16 * 16};
    return pictures;
}

/// Finds the samples of a WAV file and describes them as one track for each channel.
ByteSpan parseWave(ByteSpan file, vexa::VEXADefaultMetadata& metadata) {
    const auto isAt = [&](std::size_t at, const char* name) { return std::memcmp(&file[at], name, 4) == 0; };
    // WAV numbers have their low byte first. They are put together byte by byte, so the byte order
    // of the processor does not matter: 80 BB 00 00 gives 48000.
    const auto shortAt = [&](std::size_t at) { return static_cast<std::uint32_t>(file[at] | file[at + 1] << 8); };
    const auto longAt = [&](std::size_t at) { return shortAt(at) | shortAt(at + 2) << 16; };
    // The size is tested first, since isAt does not check that its four bytes are in the file.
    require(file.size() >= 12 && isAt(0, "RIFF") && isAt(8, "WAVE"), "the sound is not a WAV file");

    for (std::size_t at = 12; at + 8 <= file.size();) {
        // A chunk that claims more than the file holds is cut at the end of the file, so the spans
        // and the steps below stay within it. The loop condition keeps the subtraction from going
        // below zero.
        const std::size_t body = at + 8, size = std::min<std::size_t>(longAt(at + 4), file.size() - body);
        if (isAt(at, "fmt ") && size >= 16) {
            // The extensible form keeps the real format code at byte 24 of the chunk. If the chunk
            // is too short for that, 0xFFFE itself is tested below and refused.
            const bool extensible = shortAt(body) == 0xFFFE && size >= 26;
            const std::uint32_t channels = shortAt(body + 2), bits = shortAt(body + 14);
            require(shortAt(extensible ? body + 24 : body) == 1 && channels != 0 && longAt(body + 4) == 48000 &&
                        (bits == 16 || bits == 24),
                    "the sound is not 16-bit or 24-bit PCM at 48 kHz");
            metadata.channelCount = channels;
            metadata.quantizationBits = bits;
            // Two channels give the list 1, 1: two tracks of one channel each.
            metadata.audioTrackChannelCounts.assign(channels, 1);
            metadata.fixedChannelStatusData.assign(channels, {{0x85}}); // Professional, no emphasis, 48 kHz.
        } else if (isAt(at, "data") && metadata.channelCount != 0) {
            return file.subspan(body, size);
        }
        // Chunks start at even distances: a body of 5 bytes at 20 is followed by a chunk at 26.
        at = body + size + size % 2;
    }
    throw std::runtime_error("the WAV file holds no samples");
}

// Lends bytes to the driver without owning them. They belong to the files that main loaded, or to
// the channel buffers of the clip.
class Element : public vexa::VEXASourceBuffer {
public:
    explicit Element(ByteSpan bytes) : bytes_(bytes) {}
    const std::uint8_t* data() const override { return bytes_.data(); }
    std::uint64_t size() const override { return bytes_.size(); }

private:
    ByteSpan bytes_;
};

/// What the driver asks for the description of the clip, and then for each picture with its sound.
class Clip : public vexa::VEXASource {
public:
    // The parsers fill metadata_ while the members are being initialised, so the order in which
    // the members are declared matters.
    Clip(ByteSpan video, ByteSpan sound)
        : pictures_(parseMPEG2(video, *metadata_)), samples_(parseWave(sound, *metadata_)) {
        metadata_->version = vexa::mxfVersion1_2;
        metadata_->essenceFormat = vexa::VEXAEssenceFormat::mpegAES3;
        metadata_->duration = std::ssize(pictures_);
        metadata_->productIdentification = {L"vexa", L"wrap", {}, L"1.0", productUID};
        // Has to come before the next check, because soundOffset divides by the numerator of the
        // rate.
        require(vexa::nominalFrameRate(metadata_->editRate) != 0, "the video has no valid frame rate");
        // Tests the end of the last edit unit, so getSoundElement stays within the samples. Sound
        // beyond the video is not used.
        require(soundOffset(metadata_->duration) <= samples_.size(), "the sound is shorter than the video");
    }

    std::shared_ptr<vexa::VEXAMasterMetadata> getMasterMetadata() override { return metadata_; }
    bool isSegmented() override { return true; }
    bool isCBE() override { return false; }
    std::int64_t getPosition() override { return position_; }
    // Before the first edit unit, as at the start: the next call of nextEditUnit moves to 0.
    void rewind() override { position_ = -1; }
    // Steps first and then tests. The element methods use position_ as an index, so they may be
    // called only after this has returned true.
    bool nextEditUnit() override { return ++position_ < metadata_->duration; }

    Buffer getPictureElement(vexa::VEXAEssenceFormat::Enum, std::uint32_t) override {
        return std::make_shared<Element>(pictures_[static_cast<std::size_t>(position_)]);
    }

    // Picks one channel out of the interleaved samples. With two channels of 24 bits the stride is
    // 6, and track 1 starts 3 bytes in. The element refers to the buffer of its track, so the next
    // call for the same track changes what an earlier element shows; other tracks have their own.
    Buffer getSoundElement(vexa::VEXAEssenceFormat::Enum, std::uint32_t track) override {
        const std::size_t sampleSize = metadata_->quantizationBits / 8, stride = sampleSize * metadata_->channelCount;
        vexa::Bytes& channel = channels_[track];
        channel.clear();
        for (std::size_t at = soundOffset(position_) + track * sampleSize; at < soundOffset(position_ + 1);
             at += stride)
            std::ranges::copy(samples_.subspan(at, sampleSize), std::back_inserter(channel));
        return std::make_shared<Element>(channel);
    }

    vexa::MXFSystemItems getPackageMetadata() override {
        return vexa::createVEXAPackageMetadata(metadata_->materialPackageUID, {});
    }

    // The defaults serve for the rest.
    std::shared_ptr<vexa::MXFUIDGenerator> getUIDGenerator() override { return {}; }
    bool hasPictureMetadata() override { return false; }
    // The BER form with three bytes of length after the first.
    std::uint8_t getBERLengthForm() override { return 0x83; }
    vexa::SMPTE326MDateTime getUserStamp() override { return {}; }
    vexa::MXFSystemItems getPictureMetadata() override { return {}; }
    Buffer getD10PictureElement() override { return {}; }
    Buffer getD10SoundElement() override { return {}; }
    Buffer getCompoundElement() override { return {}; }
    Buffer getMPEGPictureElement() override { return {}; }
    Buffer getRawPictureElement() override { return {}; }
    Buffer getAVCPictureElement() override { return {}; }
    Buffer getChannelSoundElement(std::uint32_t) override { return {}; }
    Buffer getDataElement() override { return {}; }

private:
    /// Where the samples of an edit unit begin. At 29.97 frames a second, edit units have 1601 or 1602 samples.
    std::size_t soundOffset(std::int64_t position) const {
        const auto [numerator, denominator] = metadata_->editRate;
        // Rounded from the start of the clip and not added up, so errors do not grow and each edit
        // unit ends where the next begins. At 30000/1001 the offsets are 0, 1602, 3203 and, after
        // five edit units, exactly 8008.
        const auto sample = static_cast<std::size_t>((position * 48000 * denominator + numerator / 2) / numerator);
        return sample * metadata_->channelCount * (metadata_->quantizationBits / 8);
    }

    // Declared before the pictures and the samples, whose initialisers write to it.
    std::shared_ptr<vexa::VEXADefaultMetadata> metadata_ = std::make_shared<vexa::VEXADefaultMetadata>();
    std::vector<ByteSpan> pictures_;
    ByteSpan samples_;
    // One empty buffer for each channel. It has to stay below samples_, since parseWave sets the
    // channel count.
    std::vector<vexa::Bytes> channels_{metadata_->channelCount};
    std::int64_t position_ = -1;
};

} // namespace

int main(int argc, char** argv) try {
    require(argc == 4, "usage: wrap VIDEO.m2v SOUND.wav OUTPUT.mxf");
    // Declared before the clip, which keeps only spans into them.
    const vexa::Bytes video = load(argv[1]), sound = load(argv[2]);
    // Both inputs are checked here, before the output is opened, so a bad input does not empty an
    // existing file.
    const auto clip = std::make_shared<Clip>(video, sound);

    const auto file = std::make_shared<std::ofstream>(argv[3], std::ios::binary);
    require(file->is_open(), std::string("cannot create ") + argv[3]);
    vexa::createVEXADriver(clip)->run(vexa::createVEXAWriter(file));
    // Closing writes what is still buffered, so the check after it also finds a failure of the
    // last bytes.
    file->close();
    require(file->good(), std::string("cannot write ") + argv[3]);
} catch (const std::exception& error) {
    std::cerr << "wrap: " << error.what() << '\n';
    return 1;
}
