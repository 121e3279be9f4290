/*
 * Checks how `MXFSplitter` divides one KLV stream among the structure, metadata, index and essence
 * handlers, and where `MXFPartitionFilter` ends a reading. `Splitting` joins hand-made elements
 * into one stream, sends it through the splitter and keeps what each handler received. The byte
 * counts in the partition packs steer the routing, so the tests choose them to match or miss the
 * sizes of the elements that follow. One `split` call is one stream, and the recorders go on
 * collecting over several calls.
 */
#include "vexa/mxf/reading/splitter.h"

#include "mxf/sample_file.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/reader.h"
#include "vexa/mxf/reading/partition_filter.h"

namespace vexa::test::sample {
namespace {

// 30 bytes in all, 20 of key and length and 10 of value; the byte counts of the failing cases
// below lie around this number.
const Bytes picture = element(pictureKey, Bytes(10));
// 36 bytes, or 0x24, as its own last field says: 20 of key and length, one entry of 12 and the 4
// of that field.
const Bytes randomIndex = element(randomIndexPackKey, hex("00000000 0000000000000000 00000024"));

/// A reading without validation, so that packs need no true offsets.
struct Splitting : Reading {
    // The handlers belong to the base class, which is built first, so they exist when the splitter
    // is given them.
    MXFSplitter splitter{structure, metadata, index, essence, false};

    void split(std::initializer_list<ByteSpan> elements) {
        splitter.setErrorHandler(&errors);
        readKLV(join(elements), splitter);
    }
};

TEST(MXFSplitter, RoutesByByteCountsAlone) {
    Splitting s;
    // The first fill item counts with the pack, 108 + 20 = 128. The next 129 bytes are metadata,
    // although they hold a fill item of 21 and a body partition pack of 108, and the 36 after them
    // are index. With both counts used up the picture is essence, and the next partition pack is
    // structure again.
    s.split({partition(headerKey, 21 + 108, 36), fill(20), fill(21), partition(bodyKey), randomIndex, picture,
             partition(footerKey)});
    EXPECT_EQ(s.structure.events, (Lines{"start", "partition 02.04", "endPartition 02.04", "partition 04.04",
                                         "endPartition 04.04", "end"}));
    EXPECT_EQ(s.structure.partitions.at(0).packByteCount, 128u);
    EXPECT_EQ(s.metadata.streams, Streams{join({fill(21), partition(bodyKey)})});
    EXPECT_EQ(s.index.streams, Streams{randomIndex});
    EXPECT_EQ(s.essence.streams, Streams{picture});
    EXPECT_EQ(s.errors.reports, Lines{"error 4C4C000A adjacent fill items should be concatenated"});
}

TEST(MXFSplitter, ItemsOfAUniversalSetAreOnlyData) {
    const Bytes inner = element(universalSetKey, picture);
    const Bytes set = element(universalSetKey, join({inner, partition(bodyKey), fill(20), fill(20)}));
    Splitting s;
    // The header byte count covers the first set, so the second one goes to the essence. The
    // partition pack inside a set opens no partition, and its two neighbouring fill items raise no
    // error.
    s.split({partition(headerKey, set.size()), set, set, fill(20)});
    EXPECT_EQ(s.structure.events, (Lines{"start", "partition 02.04", "endPartition 02.04", "end"}));
    EXPECT_EQ(s.metadata.streams, Streams{set});
    EXPECT_EQ(s.essence.streams, Streams{join({set, fill(20)})});
    EXPECT_EQ(s.errors.reports, Lines{});
}

TEST(MXFSplitter, StructureThatCannotBeFollowedIsFatal) {
    // Elements out of place come first: before any partition, or after the random index. Then the
    // counts: a picture of 30 bytes overruns 29 and leaves 31 unfilled, and an index byte is still
    // due when the stream ends. Last, a partition value of 89 bytes, one more than a pack without
    // essence containers takes.
    const struct {
        Bytes bytes;
        std::string id, text;
    } cases[] = {
        {picture, "4C4C0001", "unexpected individual item - " + toString(pictureKey)},
        {element(primerPackKey, {}), "4C4C0001", "unexpected fixed length pack - " + toString(primerPackKey)},
        {join({randomIndex, element(prefaceKey, {})}), "4C4C0001", "unexpected local set - " + toString(prefaceKey)},
        {join({randomIndex, partition(bodyKey)}), "4C4C0001", "unexpected fixed length pack - " + toString(bodyKey)},
        {join({partition(headerKey, 29), picture}), "4C4C0101", "incorrect headerByteCount"},
        {join({partition(headerKey, 31), picture}), "4C4C0101", "incorrect headerByteCount"},
        {join({partition(headerKey, UINT64_MAX), picture}), "4C4C0101", "incorrect headerByteCount"},
        {join({partition(headerKey, 30, 29), picture, picture}), "4C4C0101", "incorrect indexByteCount"},
        {partition(headerKey, 0, 1), "4C4C0101", "incorrect indexByteCount"},
        {element(headerKey, Bytes(89)), "4C4C0102",
         "invalid partition value - assertion failure: valid external length"},
    };
    for (const auto& broken : cases) {
        Splitting s;
        EXPECT_THROWS_TEXT(s.split({broken.bytes}), std::runtime_error, broken.text);
        EXPECT_EQ(s.errors.reports, Lines{"fatal " + broken.id + ' ' + broken.text});
        // The same splitter then takes a sound stream, so a failure may leave no state behind that
        // spoils the next start.
        EXPECT_NO_THROW(s.split({partition(headerKey)})) << "after " << broken.text;
    }
}

TEST(MXFSplitter, AFailedReadStillEndsTheSectionAndThePartition) {
    Splitting s;
    // The first picture fills 30 of the 40 bytes and the second overruns them, so the failure
    // comes while the metadata stream and the partition are both open.
    EXPECT_THROW(s.split({partition(headerKey, 40), picture, picture}), std::runtime_error);
    EXPECT_EQ(s.metadata.streams.size(), 1u);
    EXPECT_EQ(s.structure.events, (Lines{"start", "partition 02.04", "endPartition 02.04", "stopped"}));
}

TEST(MXFSplitter, AMalformedRandomIndexIsDroppedWithAnError) {
    // Five bytes do not divide into entries of 12 and a closing 4. Sixteen zeros hold one entry
    // but give an overall length of 0 where 36 is due. 0x18 is the right length for a pack that
    // lists nothing. The reading goes on after each of them.
    const std::pair<Bytes, std::string> cases[] = {{Bytes(5), "valid RIP external length"},
                                                   {Bytes(16), "correct RIP overall length"},
                                                   {hex("00000018"), "MXF Splitter has RIP entries"}};
    for (const auto& [value, reason] : cases) {
        Splitting s;
        s.split({element(randomIndexPackKey, value)});
        EXPECT_EQ(s.structure.events, (Lines{"start", "end"}));
        EXPECT_EQ(s.errors.reports, Lines{"error 4C4C0006 invalid random index value - assertion failure: " + reason});
    }
}

TEST(MXFPartitionFilter, StopsAtTheEndPositionOrTheNextTopLevelPartitionPack) {
    const Bytes set = element(universalSetKey, partition(bodyKey));
    // The picture ends at 30, the set at 30 + 128 = 158, and the footer partition pack starts
    // there.
    const Bytes bytes = join({picture, set, partition(footerKey), picture});
    // The end position is compared between elements: with 31, the set that starts at 30 still
    // passes whole and the reading ends at 158. An end of -1 sets no limit, so the partition pack
    // is what stops it; the one inside the set does not.
    const struct {
        std::streamoff end;
        std::vector<Bytes> passed;
        std::streamoff lastPosition;
        bool atPack;
    } cases[] = {{0, {}, 0, false},
                 {30, {picture}, 30, false},
                 {31, {join({picture, set})}, 158, false},
                 {-1, {join({picture, set})}, 158, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.end);
        std::istringstream input(asString(bytes));
        StreamRecorder next;
        // Shared by reference: the filter raises it and the reader looks at it to end its loop.
        bool stop = false;
        MXFPartitionFilter filter(&next, expected.end, stop);
        GenericKLVReader(&filter).read(input, 0, -1, stop);
        EXPECT_EQ(next.streams, expected.passed);
        EXPECT_EQ(std::streamoff(filter.lastPosition()), expected.lastPosition);
        EXPECT_EQ(filter.stoppedAtPartitionPack(), expected.atPack);
    }
}

} // namespace
} // namespace vexa::test::sample
