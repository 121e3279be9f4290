/*
 * Cuts small recordings at each possible byte and checks that the sequential reader still delivers
 * the elements that are complete before the cut, and nothing else. The expected elements come from
 * the clip source, and their ends from `tripletsOf`, a separate walk through the file. `salvage`
 * then reads the remains, once from an ordinary stream and once from a `PipeStream`. Since each
 * cut means two full reads, the time grows with the square of the file size.
 */
#include "support/clip_source.h"
#include "support/pipe_stream.h"
#include "support/recorders.h"
#include "vexa/klv/ber_length.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // The step takes the end of the triplet that was just added, so each turn must add exactly
    // one.
    for (std::size_t key = 0; key < file.size(); key = triplets.back().end) {
        std::size_t value = key + sizeof(KLVKey);
        std::size_t length = file.at(value++);
        // A small first byte is the length itself. Otherwise its low bits count the length bytes
        // that follow: for a key at 0, the bytes 83 00 01 00 from offset 16 give the length 256,
        // the value at 20 and the end at 276.
        if (length > 0x80) {
            for (std::size_t count = std::exchange(length, 0) - 0x80; count > 0; --count)
                length = length << 8 | file.at(value++);
        }
        triplets.push_back({key, value, value + length});
    }
    return triplets;
}

bool isEssence(const Bytes& file, const Triplet& triplet) {
    // The offset must be 0, as the pattern counts only at the very start of the key.
    return offsetOf(hex("06.0e.2b.34.01.02.01"), ByteSpan(file).subspan(triplet.key, sizeof(KLVKey))) == 0;
}

/// The elements that the sequential reader delivers before it comes to the end of a stream, or fails there.
std::vector<Bytes> salvage(std::shared_ptr<std::istream> stream) {
    const auto essence = std::make_shared<RecordingGCHandler>();
    const auto reader = createVEXAReader(std::move(stream));
    reader->setEssenceHandler(essence);
    reader->setSDTICPSystemHandler(std::make_shared<RecordingSystemItemHandler>());
    reader->setIndexHandler(std::make_shared<RecordingIndexHandler>());
    reader->setErrorHandler(std::make_shared<RecordingErrorHandler>());
    // A cut file may end the reading normally or with a `runtime_error`, and both are fine here.
    // An exception of another type gets through and fails the test.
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
    // The uncut file must give back what the source delivered, or the comparisons below would have
    // no basis. A failed assertion leaves only this function, so the test goes on with its next
    // case.
    ASSERT_TRUE(salvage(streamOf(file)) == written);

    std::vector<std::size_t> elementEnds;
    for (const Triplet& triplet : tripletsOf(file)) {
        if (isEssence(file, triplet))
            elementEnds.push_back(triplet.end);
    }
    // Runs from an empty file to the complete one, both included.
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        // Counts the ends that are not beyond the cut. With ends at 100 and 200, a cut at 199
        // gives 1 and a cut at 200 gives 2. The ends ascend because the walk goes forward, and
        // there must be as many of them as written elements, or the span below would run too far.
        const auto whole = std::ranges::upper_bound(elementEnds, cut) - elementEnds.begin();
        const std::span expected(written.begin(), written.begin() + whole);
        const ByteSpan remains = ByteSpan(file).first(cut);
        ASSERT_TRUE(std::ranges::equal(salvage(streamOf(remains)), expected)) << "file cut at " << cut;
        ASSERT_TRUE(std::ranges::equal(salvage(std::make_shared<PipeStream>(remains)), expected))
            << "pipe cut at " << cut;
    }
}

TEST(CutRecording, YieldsEveryWholeElementAndNoOther) {
    // Small files, so that a cut can be tried at every byte: no alignment, and no room kept for more metadata.
    struct Tight : VEXADefaultDriverConfiguration {
        explicit Tight(std::int64_t units = 0) : unitsInSegment(units) {}

        std::uint32_t getKAGSize() override { return 1; }
        std::uint32_t getIndexSegmentByteCount() override { return 256; }
        std::uint64_t getIndexByteCount(std::uint64_t byteCount) override {
            const std::uint64_t room = VEXADefaultDriverConfiguration::getIndexByteCount(byteCount);
            // Keeps the base class's decision to write no index. Otherwise the room is what is
            // asked for, but at least one segment: 100 bytes become 256, and 300 stay 300.
            return room == 0 ? 0 : std::max<std::uint64_t>(byteCount, getIndexSegmentByteCount());
        }
        bool shouldCreateNewIndexSegment(VEXASource::Buffer, std::int64_t units) override {
            return units == unitsInSegment;
        }
        std::uint64_t getHeaderMetadataByteCount(const KLVKey& key, VEXAMetadataHandler& handler) override {
            if (VEXADefaultDriverConfiguration::getHeaderMetadataByteCount(key, handler) == 0)
                return 0;
            // The size is measured on a model made for this purpose, with a generator of its own,
            // so that measuring uses up no UIDs of another one.
            const auto model = getMetadataModel(std::make_shared<CountingUIDGenerator>());
            const auto [primer, sets] = handler.modelSize(model, berFourByteForm);
            return primer + sets;
        }

        std::int64_t unitsInSegment;
    };
    const struct {
        Format::Enum format;
        std::int64_t length;
        std::int64_t duration;
        std::int64_t unitsInSegment;
        bool studio;
    } cases[] = {
        {Format::mpegAES3, 2, unknownDuration, 1, false}, // an index in front of the essence of each body partition
        {Format::hevcAES3, 2, 2, 3, false}, // partitions of their own for the index, and a promised footer
        {Format::mpegAES3, 2, 2, 0, true},  // constant size, all in the header partition
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(util::toHex(test.format, 4) + (test.studio ? " studio profile" : ""));
        const auto clip = sampleClip(test.format);
        clip->metadata->channelCount = 1;
        clip->metadata->quantizationBits = 16;
        if (test.studio) {
            makeStudioProfile(*clip);
            // Comes after `makeStudioProfile`, so this low rate holds whatever that function sets.
            clip->metadata->bitRate = 40'000;
        }
        clip->length = test.length;
        clip->metadata->duration = test.duration;
        // Derived from `cbe` only here, after a possible change of profile.
        clip->segmented = !clip->cbe;
        // Patterns are made once the fields above are settled, and under the same kind of
        // configuration that writes the file.
        clip->fillWithPatterns(Tight());
        expectEveryWholeElementAfterAnyCut(fileFrom(clip, std::make_shared<Tight>(test.unitsInSegment)), *clip);
    }
}

} // namespace
} // namespace vexa::test
