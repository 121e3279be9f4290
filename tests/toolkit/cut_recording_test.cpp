#include "support/clip_source.h"
#include "support/pipe_stream.h"
#include "support/recorders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace vexa::test {
namespace {

using Format = VEXAEssenceFormat;

/// Where the parts of a KLV triplet stand in a file.
struct Triplet {
    std::size_t key, value, end;
};

/// Walks a file without the help of the reader that is under test.
std::vector<Triplet> tripletsOf(const Bytes& file) {
    std::vector<Triplet> triplets;
    for (std::size_t key = 0; key < file.size(); key = triplets.back().end) {
        std::size_t value = key + sizeof(KLVKey);
        std::size_t length = file.at(value++);
        if (length > 0x80) {
            for (std::size_t count = std::exchange(length, 0) - 0x80; count > 0; --count)
                length = length << 8 | file.at(value++);
        }
        triplets.push_back({key, value, value + length});
    }
    return triplets;
}

bool isEssence(const Bytes& file, const Triplet& triplet) {
    return offsetOf(hex("06.0e.2b.34.01.02.01"), ByteSpan(file).subspan(triplet.key, sizeof(KLVKey))) == 0;
}

/// Every kind of place in each triplet after the header partition's sets: in and after its key, length and value.
std::set<std::size_t> cutsIn(const Bytes& file, const std::vector<Triplet>& triplets) {
    const auto firstElement = std::ranges::find_if(triplets, [&](const Triplet& t) { return isEssence(file, t); });
    std::set<std::size_t> cuts{triplets.front().end, firstElement->key / 8};
    for (const auto& [key, value, end] : std::span(firstElement - 3, triplets.end()))
        cuts.insert({key + 1, key + sizeof(KLVKey), value - 1, value, (value + end) / 2, end - 1, end});
    return cuts;
}

/// The elements that the sequential reader delivers before it comes to the end of a stream, or fails there.
std::vector<Bytes> salvage(std::shared_ptr<std::istream> stream) {
    const auto essence = std::make_shared<RecordingGCHandler>();
    const auto reader = createVEXAReader(std::move(stream));
    reader->setEssenceHandler(essence);
    reader->setSDTICPSystemHandler(std::make_shared<RecordingSystemItemHandler>());
    reader->setIndexHandler(std::make_shared<RecordingIndexHandler>());
    reader->setErrorHandler(std::make_shared<RecordingErrorHandler>());
    try {
        reader->read();
    } catch (const std::runtime_error&) {
    }
    std::vector<Bytes> elements;
    for (auto& element : essence->elements)
        elements.push_back(std::move(element.data));
    return elements;
}

void expectEveryWholeElementAfterAnyCut(const Bytes& file, const ClipSource& clip) {
    std::vector<Bytes> written;
    for (std::int64_t unit = 0; unit < clip.length; ++unit)
        std::ranges::move(clip.elementsOf(unit), std::back_inserter(written));
    ASSERT_TRUE(salvage(streamOf(file)) == written);

    const std::vector<Triplet> triplets = tripletsOf(file);
    for (const std::size_t cut : cutsIn(file, triplets)) {
        const auto whole =
            std::ranges::count_if(triplets, [&](const Triplet& t) { return t.end <= cut && isEssence(file, t); });
        const std::span expected(written.begin(), written.begin() + whole);
        const ByteSpan remains = ByteSpan(file).first(cut);
        ASSERT_TRUE(std::ranges::equal(salvage(streamOf(remains)), expected)) << "file cut at " << cut;
        ASSERT_TRUE(std::ranges::equal(salvage(std::make_shared<PipeStream>(remains)), expected))
            << "pipe cut at " << cut;
    }
}

TEST(CutRecording, YieldsEveryWholeElementAndNoOther) {
    struct ShortPartitions : VEXADefaultDriverConfiguration {
        bool shouldCreateNewIndexSegment(VEXASource::Buffer, std::int64_t units) override { return units == 3; }
        std::uint64_t getHeaderMetadataByteCount(const KLVKey& key, VEXAMetadataHandler& handler) override {
            constexpr std::uint64_t ample = 15872;
            return std::min(VEXADefaultDriverConfiguration::getHeaderMetadataByteCount(key, handler), ample);
        }
    };
    const struct {
        Format::Enum format;
        std::int64_t length;
        std::int64_t duration;
    } cases[] = {
        {Format::mpegAES3, 4, unknownDuration}, // an index in front of the essence of a body partition
        {Format::hevcAES3, 4, 4},               // partitions of their own for the index, and a promised footer
        {Format::dvWave, 2, 2},                 // constant size, all in the header partition
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(util::toHex(test.format, 4));
        const auto clip = sampleClip(test.format);
        clip->length = test.length;
        clip->metadata->duration = test.duration;
        clip->segmented = !clip->cbe;
        expectEveryWholeElementAfterAnyCut(fileFrom(clip, std::make_shared<ShortPartitions>()), *clip);
    }
}

} // namespace
} // namespace vexa::test
