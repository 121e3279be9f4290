/*
 * Feeds drivers with clips held in memory. `fillWithPatterns` asks a driver configuration which
 * elements there are and makes up bytes for them, while `nextEditUnit` moves the position by which
 * `current` picks from each list. `sampleClip` joins description, pictures and patterns.
 * `makeStudioProfile` and `makeAVCIntra` then change such a clip and drop its pictures, so
 * `fillWithPatterns` has to run again before the clip yields any. `fileFrom` runs a driver into a
 * string stream and returns the bytes written.
 */
#include "support/clip_source.h"

#include "vexa/klv/ber_length.h"

#include <algorithm>
#include <sstream>

namespace vexa::test {
namespace {

// Holds a view and no copy, so the clip's lists must stay unchanged for as long as a buffer handed
// out by `current` is in use.
class BorrowedBuffer : public VEXASourceBuffer {
public:
    explicit BorrowedBuffer(ByteSpan bytes) : bytes_(bytes) {}
    const std::uint8_t* data() const override { return bytes_.data(); }
    std::uint64_t size() const override { return bytes_.size(); }

private:
    ByteSpan bytes_;
};

// The remainder makes a short list repeat: with three elements, unit 4 gets element 1. The list
// must not be empty, as the remainder would then divide by zero.
const Bytes& elementOf(const std::vector<Bytes>& elements, std::int64_t unit) {
    return elements[static_cast<std::size_t>(unit) % elements.size()];
}

// Three different elements, one that fills the room and two that leave the least room for a fill item.
std::vector<Bytes> patternsFor(const EssenceElement& element) {
    const std::uint64_t room = element.size - sizeof(KLVKey) - berLengthFieldSize(element.berLengthForm);
    std::vector<Bytes> patterns;
    for (std::uint8_t i = 0; i < 3; ++i) {
        // With a constant size, pattern 0 takes all the room and the others stop
        // `smallestFillSize` short of it. Otherwise the sizes are 300, 550 and 800 bytes.
        const std::uint64_t size = element.constantSize ? room - (i == 0 ? 0 : smallestFillSize) : 300u + 250u * i;
        // Each pattern repeats its own index, and its last byte is the last byte of the element's
        // key, so patterns of equal size still differ between elements whose keys end differently.
        patterns.emplace_back(size, i).back() = element.key[15];
    }
    return patterns;
}

void makeConstant(ClipSource& clip, std::uint32_t bitRate) {
    clip.cbe = true;
    clip.metadata->bitRate = bitRate;
    clip.metadata->maxGOP = 1;
    clip.pictures.clear();
}

} // namespace

// `metadata` is declared before `length` and so is initialised first; `length` has to read the
// member because `description` has been moved from by then. A later change of the duration does
// not reach `length`.
ClipSource::ClipSource(std::shared_ptr<VEXADefaultMetadata> description)
    : metadata(std::move(description)), length(metadata->duration == unknownDuration ? 10 : metadata->duration) {}

void ClipSource::fillWithPatterns(VEXADriverConfiguration&& configuration) {
    // The empty owner makes a pointer that never deletes the clip, which the caller owns.
    configuration.setVEXASource({std::shared_ptr<void>(), this});
    const auto classifier = configuration.getGCEssenceClassifier();
    // Sound lists are appended below, so a second call would double the tracks without this. The
    // data list is simply overwritten.
    sounds.clear();
    for (const EssenceElement& element : configuration.getEssenceElements()) {
        if (classifier->isSoundElement(element.key))
            sounds.push_back(patternsFor(element));
        else if (classifier->isDataElement(element.key))
            ancData = patternsFor(element);
        else if (pictures.empty())
            pictures = patternsFor(element);
    }
}

std::vector<Bytes> ClipSource::elementsOf(std::int64_t unit) const {
    std::vector<Bytes> elements{elementOf(pictures, unit)};
    for (const std::vector<Bytes>& track : sounds)
        elements.push_back(elementOf(track, unit));
    if (!ancData.empty())
        elements.push_back(elementOf(ancData, unit));
    return elements;
}

VEXASource::Buffer ClipSource::current(const std::vector<Bytes>& elements) const {
    return elements.empty() ? nullptr : std::make_shared<BorrowedBuffer>(elementOf(elements, position_));
}

std::vector<Bytes> sampleGroupOfPictures(EssenceFamily family) {
    switch (family) {
    case EssenceFamily::mpeg:
        return {hex("000001b301001013ffffe018 000001b5148a00010000 000001b800080040 00000100000ffff8"
                    "000001b58ffff34180 00000101135a529110"),
                hex("000001000057fffb80 000001b5811ff34180 000001011270"),
                hex("000001000097fffb80 000001b5811ff34180 000001011270")};
    case EssenceFamily::avc:
        return {
            hex("000000016764000aacb4f60220000003002000000641e244d4 0000000168ee0f2c8b 0000016588840bfffef6aefcdc5d"),
            hex("00000001419a2217fffee0"), hex("00000001419a4215fffec1")};
    case EssenceFamily::hevc:
        return {hex("0000000140010c01ffff01600000030090000003000003001eba0240"
                    "0000000142010101600000030090000003000003001ea020810596ea4932bc05a02000000300200000030321"
                    "000000014401c172b42240 0000012801af1d80f701b2f5afb33c"),
                hex("000000010201d0097e10c63bfa84"), hex("000000010201d011ff84318e40fa84")};
    default:
        return {};
    }
}

std::shared_ptr<ClipSource> sampleClip(VEXAEssenceFormat::Enum format) {
    auto clip = std::make_shared<ClipSource>(sampleMetadata(format));
    clip->pictures = sampleGroupOfPictures(essenceFamily(format));
    // Has to come before the filling, which can put patterns into `pictures` and so hide that the
    // family has no sample group.
    clip->cbe = clip->pictures.empty() && essenceFamily(format) != EssenceFamily::proRes;
    clip->fillWithPatterns();
    return clip;
}

void makeStudioProfile(ClipSource& clip) {
    makeConstant(clip, 20'000'000);
    clip.metadata->mpeg4StudioProfile = true;
    clip.metadata->profileAndLevel = 0xE2;
}

void makeAVCIntra(ClipSource& clip) {
    makeConstant(clip, 111'820'800);
    clip.metadata->profileAndLevel = 0x7A29;
    clip.metadata->componentDepth = 10;
}

Bytes fileFrom(VEXADriver& driver) {
    const auto stream = std::make_shared<std::ostringstream>();
    driver.run(createVEXAWriter(stream));
    return bytesOf(stream->view());
}

Bytes fileFrom(const std::shared_ptr<VEXASource>& source, std::shared_ptr<VEXADriverConfiguration> configuration) {
    // Puts the position back to -1 in a `ClipSource`, so that the first `nextEditUnit` lands on
    // unit 0 even if the clip was read before.
    source->rewind();
    return fileFrom(*createVEXADriver(source, std::move(configuration)));
}

} // namespace vexa::test
