/*
 * Checks the conversions between edit units, stream offsets and file offsets, and the choice of
 * the partition that supplies the metadata. The helpers build index segments and partition records
 * with round sizes, so that expected offsets can be worked out by hand. Offset lookups run with
 * sorted and unsorted input or flags, which must not change the result. A lookup's value or failed
 * condition is turned into text, so one table can hold both kinds.
 */
#include "support/failure.h"
#include "vexa/mxf/index/index_calculator.h"
#include "vexa/mxf/structure/partition_key.h"

#include <limits>

namespace vexa {
namespace {

using Segments = std::vector<MXFIndexTableSegment>;
constexpr PartitionKind header = PartitionKind::header, body = PartitionKind::body, footer = PartitionKind::footer;

constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();

// With a size of 0 the segment has no constant unit size, and variable adds entries to it instead.
MXFIndexTableSegment constant(std::int64_t start, std::int64_t duration, std::uint32_t size) {
    MXFIndexTableSegment segment;
    segment.bodySID = 1;
    segment.indexStartPosition = start;
    segment.indexDuration = duration;
    segment.editUnitByteCount = size;
    return segment;
}

/// Edit unit n lies at 10 * n.
MXFIndexTableSegment variable(std::int64_t start, std::int64_t duration) {
    MXFIndexTableSegment segment = constant(start, duration, 0);
    for (std::int64_t unit = start; unit < start + duration; ++unit)
        segment.indexEntryArray.push_back({.streamOffset = static_cast<std::uint64_t>(10 * unit)});
    return segment;
}

/// The pack takes 100 bytes and the index 10.
MXFPartitionRecord partition(PartitionKind kind, std::uint64_t offset, std::uint32_t bodySID,
                             std::uint64_t bodyOffset) {
    // Essence therefore starts 110 bytes behind the partition's offset.
    MXFPartitionRecord record{partitionPackKey(kind, PartitionStatus::openComplete), offset, {}, 100};
    record.pack.bodySID = bodySID;
    record.pack.bodyOffset = bodyOffset;
    record.pack.indexByteCount = 10;
    return record;
}

/// The result, or the condition that did not hold.
template <typename Lookup>
std::string outcome(Lookup lookup) {
    try {
        return std::to_string(lookup());
    } catch (const util::assertion_failure& failure) {
        return std::string(failure.what()).substr(std::string_view("assertion failure: ").size());
    }
}

TEST(IndexCalculator, FindsEditUnitsWithAndWithoutBisection) {
    const std::string notFound = "found edit unit in index";
    // A duration of 0 leaves the end of a constant segment open: unit 5 lies at 1000 + 4 * 800 =
    // 4200. A variable segment ends before start + duration, so 100 + 50 holds unit 149 but not
    // 150. A short segment nested in a longer one must not hide the units behind it, as with unit
    // 50.
    const struct {
        Segments segments;
        // The extremes -1 and largest must be reported as not found, although largest * 800 would
        // overflow.
        std::int64_t editUnit;
        std::string expected;
    } cases[] = {
        {{constant(0, 1, 1000), constant(1, 0, 800)}, 0, "0"},
        {{constant(0, 1, 1000), constant(1, 0, 800)}, 5, "4200"},
        {{constant(0, 100, 800)}, 25'000'000, "20000000000"},
        {{constant(0, 1, 800)}, 3, notFound},
        {{constant(0, 0, 800)}, -1, notFound},
        {{constant(0, 0, 800)}, largest, notFound},
        {{constant(2, 0, 800)}, 3, "valid CBE index start position"},
        {{constant(1, 0, 800)}, 3, notFound},
        {{variable(0, 2), constant(1, 5, 800)}, 3, "valid CBE index segment"},
        {{variable(0, 100), variable(100, 50)}, 100, "1000"},
        {{variable(100, 50), variable(0, 100)}, 149, "1490"},
        {{variable(100, 50)}, 150, notFound},
        {{variable(0, 100), variable(10, 10)}, 50, "500"},
        {{constant(0, 10, 0)}, 5, notFound},
        {{constant(largest, largest, 0), constant(-largest, -largest, 0), variable(3, 1)}, 3, "30"},
    };
    for (const auto& each : cases) {
        // The flag is only a claim: the case with its segments in reverse order also runs with it
        // set and still has to give 1490.
        for (const bool sorted : {true, false}) {
            const MXFIndexCalculator calculator(nullptr, &each.segments, sorted);
            EXPECT_EQ(outcome([&] { return calculator.getStreamOffset(1, each.editUnit); }), each.expected)
                << "case " << &each - cases;
        }
    }
}

TEST(IndexCalculator, ConvertsBetweenStreamAndFile) {
    // The leading 7 is added to file positions. The body partitions hold 1000 - 110 = 890 bytes of
    // essence each, hence the body offsets 0, 890 and 1780.
    MXFPartitionList list{7,
                          {partition(header, 0, 0, 0), partition(body, 1000, 1, 0), partition(body, 2000, 1, 890),
                           partition(body, 3000, 1, 1780), partition(footer, 4000, 0, 0)}};
    MXFIndexCalculator calculator(nullptr, nullptr, true);
    EXPECT_CHECK_FAILS(calculator.getFileOffset(1, 0), "partitions set");
    EXPECT_CHECK_FAILS(calculator.getStreamOffset(1, 0), "index segments set");
    for (const bool sorted : {true, false}) {
        // An entry without essence between two body partitions breaks the order of the list, yet
        // the conversions must come out the same.
        if (!sorted)
            list.records.insert(list.records.begin() + 3, partition(body, 2900, 0, 0));
        EXPECT_EQ(isSorted(list), sorted);
        calculator.setPartitions(&list);
        // 7 + 1000 + 110 + 889 = 2006 is the last byte of the first body partition. The next
        // stream byte jumps over a pack and an index to 7 + 2000 + 110 = 2117.
        EXPECT_EQ(calculator.getFileOffset(1, 889), 2006u);
        EXPECT_EQ(calculator.getFileOffset(1, 890), 2117u);
        EXPECT_EQ(calculator.getFileOffset(1, 1781), 3118u);
        // Position 2007 is where the second body partition's pack begins, and it maps to that
        // partition's first stream byte.
        EXPECT_EQ(calculator.getStreamOffset(2007), 890u);
        EXPECT_CHECK_FAILS(calculator.getStreamOffset(7), "found partition for fileOffset");
        EXPECT_CHECK_FAILS(calculator.getFileOffset(2, 0), "found partition for streamOffset");
        EXPECT_CHECK_FAILS(calculator.getFileOffset(1, largest), "found partition for streamOffset");
    }
}

TEST(IndexCalculator, PrefersTheMetadataOfAClosedHeaderThenOfTheFooter) {
    // Only the header's key takes the status. A result of 0 is the header and 1 the footer.
    const auto choose = [](PartitionStatus status, std::uint64_t headerBytes, std::uint64_t footerBytes) {
        MXFPartitionList list{0, {partition(header, 0, 0, 0), partition(footer, 1000, 0, 0)}};
        list.records[0].key = partitionPackKey(header, status);
        list.records[0].pack.headerByteCount = headerBytes;
        list.records[1].pack.headerByteCount = footerBytes;
        return outcome([&] { return getMetadataPartitionIndex(list); });
    };
    EXPECT_EQ(choose(PartitionStatus::closedIncomplete, 1, 1), "0");
    EXPECT_EQ(choose(PartitionStatus::closedComplete, 0, 1), "1");
    EXPECT_EQ(choose(PartitionStatus::openComplete, 1, 1), "1");
    // An open header is chosen only when the footer has no metadata.
    EXPECT_EQ(choose(PartitionStatus::openComplete, 1, 0), "0");
    EXPECT_EQ(choose(PartitionStatus::openComplete, 0, 0), "found partition");
}

} // namespace
} // namespace vexa
