/*
 * Checks random access to MXF files against sample clips whose partitions, edit unit positions and
 * essence are known. A test lays out, cuts or damages a clip, opens it and compares the recorded
 * structure, index and essence with what the clip states. Opening finds partitions by the random
 * index pack, by the chain of pointers from the footer or, when asked to scan, by a search, and
 * later reads use what was found then. Several tests open one session again, because a reader has
 * to recover after a failure and pick up what a grown file has gained.
 */
#include "mxf/access/sample_clip.h"
#include "support/failure.h"
#include "support/recording_error_handler.h"
#include "support/recording_mxf_handlers.h"
#include "vexa/mxf/container/splitter.h"
#include "vexa/mxf/index/index_parser.h"
#include "vexa/mxf/reading/reader.h"
#include "vexa/util/value_coder.h"

#include <algorithm>
#include <sstream>
#include <tuple>

namespace vexa::test::gc {
namespace {

// Larger than 2^32, so offsets behind such a hole do not fit in 32 bits.
constexpr std::uint64_t fiveGiB = std::uint64_t{5} << 30;
// With neither pointer, partitions behind the second are found only by a scan.
constexpr ClipLayout unfinished{.footerPointer = false, .randomIndex = false};

/// A reader with recording handlers.
struct Session {
    explicit Session(std::istream& input) {
        reader.setStream(input);
        reader.setStructureHandler(structure);
        reader.setErrorHandler(errors);
    }

    // The record is cleared first, so structure holds the events of the latest open alone, whereas
    // errors keeps adding up over the session.
    std::vector<MXFRandomIndexEntry> open(bool scan) {
        structure = {};
        reader.initialize(scan);
        return structure.randomIndex;
    }

    // An indexSID of 0 takes the index whatever its number. With filePositions the entries carry
    // positions in the file instead of stream offsets.
    RecordingIndexHandler index(std::uint32_t indexSID = 0, bool filePositions = false) {
        RecordingIndexHandler handler;
        reader.setIndexHandler(handler);
        reader.readIndex(indexSID, filePositions);
        return handler;
    }

    MXFRandomReader reader;
    RecordingStructureHandler structure;
    RecordingErrorHandler errors;
};

// Segments are written as start+duration: twelve edit units in three segments of four.
const Lines wholeIndex{"start", "segment 0+4", "segment 4+4", "segment 8+4", "end"};

TEST(RandomReader, EveryRangeEqualsThatOfASequentialRead) {
    for (const ClipLayout& layout :
         {ClipLayout{.runIn = 300}, ClipLayout{.runIn = 1, .constantSize = true}, ClipLayout{.completeIndex = true},
          ClipLayout{.indexPartitions = true, .systemItems = false}, ClipLayout{.secondStream = true},
          ClipLayout{.hole = fiveGiB}}) {
        const SampleClip clip(layout);
        ClipFile file(clip);
        // A plain read from front to back first confirms clip.essence, which then serves as the
        // reference for the ranges below.
        RecordingGCHandler sequential;
        MXFGCSplitter splitter(nullptr, nullptr, &sequential);
        MXFReader whole;
        whole.setEssenceHandler(&splitter);
        whole.read(file);
        // clip.essence leaves out elements whose key ends in 2, so they are dropped before
        // comparing.
        std::erase_if(sequential.elements, [](const auto& each) { return each.key[15] == 2; });
        ASSERT_EQ(sequential.elements, clip.essence(0, SampleClip::unitCount));

        MXFRandomReader reader;
        reader.initialize(file);
        for (const bool counted : {false, true}) {
            for (std::size_t first = 0; first < SampleClip::unitCount; ++first) {
                const std::size_t rest = SampleClip::unitCount - first;
                // A count of -1 reads up to the end and must equal asking for all the units that
                // are left.
                EXPECT_EQ(readElements(reader, first, -1, counted), clip.essence(first, rest));
                for (std::size_t count = 0; count <= rest; ++count) {
                    ASSERT_EQ(readElements(reader, first, static_cast<std::int64_t>(count), counted),
                              clip.essence(first, count))
                        << first << '+' << count << (counted ? " counted" : "");
                }
            }
        }
        // 2^63 does not fit a signed 64-bit edit unit and must not wrap to one that is found.
        EXPECT_CHECK_FAILS(reader.readEssence(1, std::uint64_t{1} << 63, 0, true), "found edit unit in index");
    }
}

TEST(RandomReader, FindsTheSamePartitionsByEveryRoute) {
    for (const std::uint64_t hole : {std::uint64_t{0}, fiveGiB}) {
        // Route 0 has the random index pack, 1 the footer pointer and 2 neither, so it alone needs
        // the scan.
        for (const int route : {0, 1, 2}) {
            const SampleClip clip(
                {.completeIndex = true, .footerPointer = route == 1, .randomIndex = route == 0, .hole = hole});
            ClipFile file(clip);
            Session session(file);
            EXPECT_EQ(session.open(route == 2), clip.entries());
            EXPECT_EQ(session.errors.reports, Lines{});
            EXPECT_EQ(session.structure.partitions.at(0).packByteCount, 160u);
            EXPECT_EQ(session.index().events, wholeIndex);
            // Entry 1 of the third segment is edit unit 8 + 1 = 9.
            EXPECT_EQ(session.index(9, true).segments.at(2).indexEntryArray.at(1).streamOffset, clip.unitPositions[9]);
            // No index has the number 8, so not even start and end are reported.
            EXPECT_EQ(session.index(8).events, Lines{});

            const Lines events = session.structure.events;
            EXPECT_EQ(session.open(true), clip.entries());
            EXPECT_EQ(session.structure.events, events);
            session.structure = {};
            // Without a stream, the replay and the index can only come from what the reader has
            // kept.
            session.reader.clearStream();
            session.reader.replayStructure();
            EXPECT_EQ(session.structure.events, events);
            EXPECT_EQ(session.index().events, wholeIndex);
            // Two opens and one replay; reading an index ends no pass.
            EXPECT_EQ(session.errors.passesEnded, 3);
        }
    }
}

TEST(RandomReader, WithoutASearchFindsOnlyThePartitionBehindTheHeader) {
    const SampleClip clip(unfinished);
    ClipFile file(clip);
    Session session(file);
    const std::vector firstTwo{clip.entries()[0], clip.entries()[1]};
    EXPECT_EQ(session.open(false), firstTwo);
    EXPECT_EQ(session.structure.events, (Lines{"runIn 0", "start", "partition 02.01", "endPartition 02.01",
                                               "partition 03.01", "endPartition 03.01", "randomIndex 2", "end"}));
    EXPECT_EQ(session.open(true), clip.entries());
    // What the scan found stays known, so the call that gave two partitions before now gives them
    // all.
    EXPECT_EQ(session.open(false), clip.entries());
}

TEST(RandomReader, ServesTheMetadataOfAnyPartition) {
    const SampleClip clip({.runIn = 5});
    ClipFile file(clip);
    MXFRandomReader reader;
    EXPECT_CHECK_FAILS(reader.readMetadata(0), "is initialized");
    reader.initialize(file);
    // By default the second version of the metadata is served, while partition 0 holds the first.
    // Partition 1 has none, which gives an empty result and not a failure.
    EXPECT_EQ(readMetadataBytes(reader, MXFRandomReader::defaultPartition), join({sampleMetadata(2), fill(202)}));
    EXPECT_EQ(readMetadataBytes(reader, 0), join({sampleMetadata(1), fill(202)}));
    EXPECT_EQ(readMetadataBytes(reader, 1), Bytes{});
    EXPECT_CHECK_FAILS(reader.readMetadata(5), "found partition");
}

TEST(RandomReader, CanBeFedWhatAnotherHasLearnt) {
    const SampleClip clip({.runIn = 5});
    ClipFile file(clip);
    MXFRandomReader first, second;
    // The handlers are set before first is initialized, so that second receives what is found.
    // After that, second gets only the stream and is not initialized itself.
    first.setStructureHandler(second.getInitializingStructureHandler());
    first.setIndexHandler(second.getInitializingIndexHandler());
    first.initialize(file);
    first.readIndex(0, false);
    second.setStream(file);
    EXPECT_EQ(readElements(second, 3, 6, false), clip.essence(3, 6));
}

/// Opens the first `size` bytes of the clip, reads what they hold, lets `grow` complete the file and opens it again.
template <typename Grow>
void expectCutThenGrown(const SampleClip& clip, std::size_t size, std::istream& file, Grow grow) {
    SCOPED_TRACE(size);
    Session session(file);
    const auto found = session.open(true);
    const auto all = clip.entries();
    // The comparison runs over found alone, so a cut file may give fewer partitions but no others.
    EXPECT_TRUE(std::equal(found.begin(), found.end(), all.begin()));
    if (size >= clip.unitPositions[9]) {
        EXPECT_GE(found.size(), 4u);
        // Whether this read fails is left open, so the message is dropped. The read after it has
        // to work either way.
        messageOf<std::runtime_error>([&] { readElements(session.reader, 0, -1, false); });
        EXPECT_EQ(readElements(session.reader, 2, 6, true), clip.essence(2, 6));
    }
    // The file changes under the same session, so the next open must not rely on the size seen
    // earlier.
    grow();
    EXPECT_EQ(session.open(true), all);
    EXPECT_EQ(session.index().events, wholeIndex);
}

TEST(RandomReader, ServesWhatACutFileHoldsAndFindsTheRestWhenItHasGrown) {
    for (const ClipLayout& layout : {ClipLayout{}, unfinished}) {
        const SampleClip clip(layout);
        // A step of 23 bytes puts the cut at changing places within packs, index segments and
        // elements.
        for (std::size_t size = clip.partitions[1].offset; size < clip.bytes.size(); size += 23) {
            ClipFile file(clip);
            file.bytes.resize(size);
            expectCutThenGrown(clip, size, file, [&] { file.bytes = clip.bytes; });
            std::stringstream text(asString(ByteSpan(clip.bytes).first(size)));
            expectCutThenGrown(clip, size, text, [&] { text.str(asString(clip.bytes)); });
        }
    }
}

TEST(RandomReader, ReadsToTheEndOfAFileWhoseLastPartitionHasNoEssenceYet) {
    const SampleClip clip(unfinished);
    ClipFile file(clip);
    // The cut falls right before unit 8. Reading to the end has to stop after unit 7 without an
    // error.
    file.bytes.resize(clip.unitPositions[8]);
    Session session(file);
    session.open(true);
    EXPECT_EQ(readElements(session.reader, 0, -1, false), clip.essence(0, 8));
}

TEST(RandomReader, SearchesBackwardsPastFalseKeysInLinearTime) {
    const SampleClip clip(unfinished);
    Bytes tail;
    for (int i = 0; i < 2000; ++i) {
        // Key and value both begin with 06 0E 2B 34, the start that SMPTE keys share, so an
        // element gives two false hits.
        const Bytes one = element(pictureKey, hex("060e2b34"));
        tail.insert(tail.end(), one.begin(), one.end());
    }
    ClipFile file(clip);
    // The tail replaces the last partition, which leaves four to be found.
    file.bytes = join({ByteSpan(clip.bytes).first(clip.partitions.back().offset), tail});
    Session session(file);
    EXPECT_EQ(session.open(true).size(), 4u);
    EXPECT_EQ(session.errors.reports, Lines{"warning 4C4C0009 partition pack not found in chunk"});
    EXPECT_EQ(session.errors.positions.at(0), std::ssize(file.bytes) - 10240);

    file.bytes = join({ByteSpan(clip.bytes).first(clip.partitions[1].offset), tail, Bytes(20000, 0x55)});
    file.bytesRead = 0;
    EXPECT_EQ(Session(file).open(true).size(), 1u);
    // The limit grows in step with the file. Rereading the rest of the file at each false key
    // would go far beyond it.
    EXPECT_LT(file.bytesRead, 10 * file.bytes.size());
}

TEST(RandomReader, ADeviceErrorIsNotTakenForTheEndOfTheFile) {
    // The layouts lead to the partitions by the random index pack, the footer pointer and the
    // scan, so the error meets each way of searching.
    for (const ClipLayout& layout : {ClipLayout{}, ClipLayout{.randomIndex = false}, unfinished}) {
        const SampleClip clip(layout);
        for (const MXFPartitionRecord& partition : clip.partitions) {
            ClipFile file(clip);
            // Key and length take 20 bytes, so the error strikes 10 bytes into the pack's value.
            file.brokenAt = partition.offset + 30;
            Session session(file);
            EXPECT_THROW(session.open(true), std::runtime_error);
            // The pass is reported as ended even though it threw.
            EXPECT_EQ(session.errors.passesEnded, 1);
            // A position behind the end is not reached, which makes the file readable again for
            // the same session.
            file.brokenAt = file.bytes.size() + 1;
            EXPECT_EQ(session.open(true), clip.entries());
            EXPECT_EQ(session.index().events, wholeIndex);
        }
    }
}

TEST(RandomReader, DamagedPointersEndTheChainOrAreRefused) {
    // field counts from the start of the pack's value, behind 16 bytes of key and 4 of length: 16
    // is the pointer to the previous partition and 24 the one to the footer. Both are 8 bytes
    // wide, so value returns a std::uint64_t.
    const auto openWith = [](const ClipLayout& layout, std::size_t partition, std::size_t field, auto value) {
        const SampleClip clip(layout);
        ClipFile file(clip);
        util::storeBigEndian(&file.bytes[clip.partitions[partition].offset + 20 + field], value(clip));
        // Spoil only the pointer to the random index pack, if there is one.
        file.bytes.push_back(0);
        return Session(file).open(false).size();
    };
    // The random index pack takes 20 bytes of key and length, five entries of 12 and a closing
    // length of 4: 84 in all.
    const auto randomIndex = [](const SampleClip& clip) { return std::uint64_t{clip.bytes.size() - 84}; };
    EXPECT_EQ(openWith({}, 0, 24, [](const SampleClip&) { return ~std::uint64_t{0}; }), 2u);
    EXPECT_EQ(openWith({}, 0, 24, randomIndex), 2u);
    // On the way back from the footer, partition 2 now points forward to 3, and following it would
    // lead round in a circle.
    EXPECT_CHECK_FAILS(openWith({}, 2, 16, [](const SampleClip& clip) { return clip.partitions[3].offset; }),
                       "valid previousPartition");

    const SampleClip clip;
    ClipFile file(clip);
    // The last 12 bytes are the offset of the last entry and the pack's length. That entry now
    // leads to the pack itself, which is no partition, so four remain.
    util::storeBigEndian(&file.bytes[file.bytes.size() - 12], randomIndex(clip));
    EXPECT_EQ(Session(file).open(false).size(), 4u);
}

TEST(RandomReader, RefusesAnIndexThatItCannotUse) {
    const SampleClip clip({.constantSize = true});
    ClipFile file(clip);
    const Bytes startPosition = hex("3F0C 0008");
    // Tag and length take 4 bytes and the value 8, so index 11 is the last byte of the start
    // position, which becomes 2.
    std::search(file.bytes.begin(), file.bytes.end(), startPosition.begin(), startPosition.end())[11] = 2;
    MXFRandomReader reader;
    EXPECT_CHECK_FAILS(reader.initialize(file), "valid index start position");
    // The failed open leaves no stream behind, so opening without giving one is refused.
    EXPECT_CHECK_FAILS(reader.initialize(false), "has stream");
}

TEST(RandomReader, RefusesPartitionsThatAllClaimOneIndex) {
    const SampleClip clip;
    const ByteSpan index =
        ByteSpan(clip.bytes).subspan(clip.unitPositions[4] - SampleClip::indexSize, SampleClip::indexSize);
    constexpr std::uint64_t packSize = 108, count = 8;
    Bytes bytes, value;
    std::vector<MXFRandomIndexEntry> entries;
    for (std::uint64_t i = 0; i < count; ++i) {
        MXFPartitionPack pack;
        // Each pack declares the packs behind it as its header metadata, so all the indexes start
        // at 8 * 108 = 864: for the first pack that is 108 + 7 * 108, for the last 7 * 108 + 108 +
        // 0.
        pack.headerByteCount = (count - 1 - i) * packSize;
        pack.indexByteCount = index.size();
        externalizePartitionPack(value, pack, true);
        entries.push_back({1, bytes.size()});
        bytes = join({bytes, element(clip.partitions[1].key, value)});
    }
    externalizeRandomIndexPack(value, entries, 0x83, true);
    std::istringstream file(asString(join({bytes, index, element(randomIndexPackKey, value)})));
    EXPECT_CHECK_FAILS(MXFRandomReader().initialize(file), "partitions do not overlap");
}

TEST(RandomReader, WhatWasLearntBeforeAFailureCanBeRead) {
    const SampleClip clip({.secondStream = true});
    ClipFile file(clip);
    file.brokenAt = clip.partitions[5].offset + 30;
    Session session(file);
    EXPECT_THROW(session.open(false), std::runtime_error);
    // The list is no longer in the order that it was in when empty, so bisection would miss this partition.
    EXPECT_EQ(readElements(session.reader, 2, 4, true), clip.essence(2, 4));
}

TEST(RandomReader, RefusesSegmentsThatContradictThemselves) {
    const SampleClip clip;
    const auto initializeWith = [&](auto change) {
        ClipFile file(clip);
        MXFRandomReader reader;
        reader.initialize(file);
        MXFIndexTableSegment segment = clip.segments[0];
        change(segment);
        // A changed copy of a valid segment is handed in after a good open, and the next
        // initialize checks it without a new stream.
        reader.getInitializingIndexHandler().indexTableSegment(segment);
        reader.initialize(false);
    };
    EXPECT_CHECK_FAILS(initializeWith([](auto& segment) { segment.editUnitByteCount = 1; }), "valid index entry array");
    EXPECT_CHECK_FAILS(initializeWith([](auto& segment) { ++segment.indexDuration; }), "correct index duration");
    EXPECT_CHECK_FAILS(initializeWith([](auto& segment) { ++segment.sliceCount; }),
                       "valid index entry array slice offsets");
}

/// A header partition whose index has one segment of one slice and one position-table entry per edit unit, with the
/// entry array given, followed by four pictures whose stream offsets the entries hold.
Bytes fileWithEntryArray(const Bytes& array, std::int64_t duration) {
    // An item is a 2-byte tag, a 2-byte length and the value. The entry array comes last, and its
    // length field limits it to 65535 bytes.
    const Bytes items =
        join({hex("3C0A 0010 000102030405060708090A0B0C0D0E0F  3F0B 0008 00000019 00000001"
                  "3F0C 0008 0000000000000000  3F0D 0008"),
              externalize(duration), hex("3F06 0004 00000001  3F07 0004 00000001  3F08 0001 01  3F0E 0001 01  3F0A"),
              externalize(static_cast<std::uint16_t>(array.size())), array});
    const Bytes index = element(indexTableSegmentKey, items);
    MXFPartitionPack pack;
    pack.kagSize = 1;
    pack.indexByteCount = index.size();
    pack.indexSID = 1;
    pack.bodySID = 1;
    Bytes value;
    externalizePartitionPack(value, pack, true);
    Bytes essence;
    // The values are 10, 20, 30 and 40 bytes long and filled with the unit's number, so a wrong
    // unit shows in both size and content.
    for (std::uint8_t unit = 0; unit < 4; ++unit)
        essence = join({essence, element(pictureKey, Bytes(10 * (unit + 1), unit))});
    return join(
        {element(partitionPackKey(PartitionKind::header, PartitionStatus::closedComplete), value), index, essence});
}

/// An entry of the file above: stream offset, slice offset and position-table entry, then `spare` bytes.
Bytes entryOf(std::uint8_t unit, std::size_t spare = 0) {
    // With 20 bytes of key and length the elements take 30, 40, 50 and 60 bytes, which puts their
    // starts at 0, 30, 70 and 120.
    constexpr std::uint64_t streamOffsets[] = {0, 30, 70, 120};
    // Without spare bytes an entry takes 3 + 8 + 4 + 8 = 23 bytes, 0x17.
    return join({hex("FF 00 80"), externalize(streamOffsets[unit]), hex("00000007 00000001 00000002"), Bytes(spare)});
}

TEST(RandomReader, KeepsEachSegmentAsTheParserReadsItAndFindsTheEditUnitsOfItsEntries) {
    const Bytes four = join({entryOf(0), entryOf(1), entryOf(2), entryOf(3)});
    // An array starts with a count and an entry size. A size of 0x20 steps over 9 spare bytes per
    // entry. An array cut 11 bytes into the fourth entry keeps three, a size of 0x10, below the 23
    // bytes needed, keeps one, and an array too short for its own head keeps none.
    const struct {
        Bytes array;
        std::uint8_t entriesRead;
    } cases[] = {
        {join({hex("00000004 00000017"), four}), 4},
        {join({hex("00000004 00000020"), entryOf(0, 9), entryOf(1, 9), entryOf(2, 9), entryOf(3, 9), hex("DEAD")}), 4},
        {join({hex("00000004 00000017"), ByteSpan(four).first(3 * 23 + 11)}), 3},
        {join({hex("00000002 00000010"), four}), 1},
        {hex("00000000 00000000"), 0},
        {hex("0000"), 0},
    };
    for (const auto& each : cases) {
        const std::uint8_t entriesRead = each.entriesRead;
        // The duration has to match the number of entries, or the open fails on the index
        // duration. Without entries it is 1.
        std::istringstream file(asString(fileWithEntryArray(each.array, std::max<std::int64_t>(entriesRead, 1))));
        RecordingIndexHandler parsed;
        MXFIndexParser parser(parsed);
        MXFReader sequential;
        sequential.setIndexHandler(&parser);
        sequential.read(file);
        ASSERT_EQ(parsed.segments.at(0).indexEntryArray.size(), entriesRead);

        MXFRandomReader reader;
        reader.initialize(file);
        RecordingIndexHandler kept;
        reader.setIndexHandler(kept);
        reader.readIndex(0, false);
        ASSERT_EQ(kept.events, parsed.events);
        const MXFIndexTableSegment &got = kept.segments[0], &expected = parsed.segments[0];
        EXPECT_EQ(got.indexEntryArray, expected.indexEntryArray);
        EXPECT_EQ(std::tie(got.localSetStart, got.localSetEnd, got.indexDuration, got.sliceCount, got.posTableCount),
                  std::tie(expected.localSetStart, expected.localSetEnd, expected.indexDuration, expected.sliceCount,
                           expected.posTableCount));
        for (std::uint8_t unit = 0; unit < entriesRead; ++unit) {
            const std::vector<RecordingGCHandler::Element> picture{{pictureKey, Bytes(10 * (unit + 1), unit)}};
            EXPECT_EQ(readElements(reader, unit, 1, true), picture);
        }
        // Where fewer than four entries were read, the next picture is in the file, but without an
        // entry it must not be found.
        EXPECT_CHECK_FAILS(readElements(reader, entriesRead, 1, true), "found edit unit in index");
    }
}

TEST(RandomReader, SurvivesDamageAnywhere) {
    for (const ClipLayout& layout : {ClipLayout{}, unfinished}) {
        const SampleClip clip(layout);
        std::size_t served = 0;
        for (std::size_t at = 0; at + 4 < clip.bytes.size(); at += 4) {
            // True when the four bytes and the 48 before them all have one value, which leaves out
            // long runs where one place is like the next. The test for 48 keeps the range from
            // starting before the clip.
            const bool deepInFillOrEssence =
                at >= 48 && std::equal(&clip.bytes[at - 48], &clip.bytes[at + 3], &clip.bytes[at - 47]);
            if (deepInFillOrEssence)
                continue;
            Bytes damaged = clip.bytes;
            std::fill_n(&damaged[at], 4, 0xFF);
            std::istringstream file(asString(damaged));
            // Adds 1 when the whole sequence runs without an exception. A std::runtime_error is an
            // accepted outcome too.
            served += messageOf<std::runtime_error>([&] {
                          Session session(file);
                          session.open(true);
                          session.index(0, true);
                          session.reader.readMetadata(MXFRandomReader::defaultPartition);
                          readElements(session.reader, 1, -1, true);
                      }) == "no exception";
        }
        // Some damage has to leave the clip readable, otherwise a reader that fails on everything
        // would pass.
        EXPECT_GT(served, 0u);
    }
}

} // namespace
} // namespace vexa::test::gc
