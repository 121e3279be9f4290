/*
 * Tests the rewriting of an MXF file in place: partition packs, header metadata, index tables and
 * elements of edit units are replaced while the bytes around them keep their positions. `Editor`
 * first lets a reader teach the rewriter the partitions and the index, then sends new content
 * through the rewriter's handlers. A metadata or index section has to be chosen by its start call
 * before content is sent. Expected files are copies of the clip's bytes with the same changes
 * patched in by hand, so a stray write shows up wherever it lands.
 */
#include "mxf/access/sample_clip.h"
#include "support/failure.h"
#include "support/media.h"
#include "support/temporary_file.h"
#include "vexa/klv/reader.h"
#include "vexa/mxf/index/index_coder.h"
#include "vexa/mxf/rewrite/rewriter.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/parse_error.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vexa::test::gc {
namespace {

/// A rewriter that knows the file.
struct Editor : MXFRewriter {
    // Both handlers are set before the reads, because `initialize` and `readIndex` are what feed
    // them. Section rewrites need the known partitions, and edit units are looked up in the index.
    explicit Editor(std::iostream& file) : MXFRewriter(file) {
        reader.setStructureHandler(initializingStructureHandler());
        reader.setIndexHandler(initializingIndexHandler());
        reader.initialize(file);
        reader.readIndex(0, false);
    }

    void sendMetadata(const Bytes& klv) {
        std::istringstream input(asString(klv));
        GenericKLVReader(&metadataHandler()).read(input, 0);
    }

    // An exception from a segment leaves the loop before `endIndex`, so the section stays broken
    // off.
    void sendIndex(const std::vector<MXFIndexTableSegment>& segments) {
        indexHandler().startIndex();
        for (const auto& segment : segments)
            indexHandler().indexTableSegment(segment);
        indexHandler().endIndex();
    }

    // `setEditUnit` picks the unit that the next package replaces. After a finished unit,
    // `startContentPackage` alone goes on with the following one.
    void startUnit(std::uint64_t unit, bool direct = false) {
        setEditUnit(0, unit, direct);
        gcStructureHandler().startContentPackage();
    }

    void sendSystem(std::size_t size) { gcSystemHandler().systemFixedLengthPack(systemPackKey, Bytes(size, 7)); }

    // The key decides which element is replaced, so sound goes through `pictureElement` too.
    // Essence is written as bytes of 8 and system items as bytes of 7, which differ from the
    // clip's own markers from 0x20 up.
    void sendEssence(const KLVKey& key, std::size_t size) {
        gcEssenceHandler().pictureElement(key, std::string(size, '\x08').data(), size);
    }

    void endUnit() { gcStructureHandler().endContentPackage(); }

    MXFRandomReader reader;
};

// Overwrites without changing the size. `at` checks only the first byte, so position plus length
// must stay within the vector.
void patch(Bytes& bytes, std::uint64_t position, const Bytes& replacement) {
    std::copy(replacement.begin(), replacement.end(), &bytes.at(position));
}

// New content must fill its space exactly or leave at least 20 bytes, the smallest fill item with
// a 16-byte key and a 4-byte length. The lambda captures by reference so that the statement can
// use the test's variables.
#define EXPECT_DOES_NOT_FIT(statement)                                                                                 \
    EXPECT_THAT(messageOf<util::assertion_failure>([&] { statement; }),                                                \
                testing::HasSubstr("achievable KLV padded length"))

/// Rewrites one of everything and returns the bytes that the file must then hold.
Bytes rewriteEverything(const SampleClip& clip, std::iostream& file, bool direct) {
    Editor editor(file);
    Bytes expected = clip.bytes;
    // `unitPositions` count from the start of the file, but partition offsets leave out the
    // run-in, so patches in the header partition have to add it.
    const std::size_t runIn = clip.layout.runIn;

    const MXFPartitionRecord& header = clip.partitions[0];
    // The recorded pack already names the footer as the stored one does. Coding it again therefore
    // gives the same value, and only the status byte in the key changes.
    editor.structureHandler().partitionPack(header.key.with(partitionStatusByte, 4), header.pack, 0);
    expected[runIn + partitionStatusByte] = 4;

    editor.startMetadataRewrite(0, direct);
    // The two adjoining fill items come out as one of 40 bytes, and the last shrinks from 500 to
    // 108: 54 + 40 + 54 + 108 gives the 256 bytes of the section.
    editor.sendMetadata(join({sampleMetadata(3), fill(30), fill(40), sampleMetadata(4), fill(500)}));
    const Bytes metadata = join({sampleMetadata(3), fill(40), sampleMetadata(4), fill(108)});
    patch(expected, runIn + 160, metadata);

    MXFIndexTableSegment segment = clip.segments[0];
    segment.instanceUID = MXFUID();
    segment.indexEntryArray[2].flags = 0xC0;
    // Partition 2 holds the index of units 0 to 3, in the 512 bytes that end where unit 4 begins.
    editor.startIndexRewrite(2, direct);
    editor.sendIndex({segment});
    KLVLocalItems items;
    codeIndexTableSegment(items, segment, true);
    Bytes value;
    // Each item gets a two-byte tag and a two-byte length. The high length byte is fixed at 0, so
    // items must stay below 256 bytes.
    for (const auto& [tag, bytes] : items)
        value = join({value, Bytes{std::uint8_t(tag >> 8), std::uint8_t(tag), 0, std::uint8_t(bytes.size())}, bytes});
    patch(expected, clip.unitPositions[4] - 512,
          join({element(indexTableSegmentKey, value), fill(492 - value.size())}));

    editor.startUnit(3, direct);
    // The system pack takes 20 + 88 = 108 of its 128 bytes and leaves just enough for a fill item.
    // The picture takes 20 + 163 = 183, which is the old element of 123 and its 60 bytes of fill.
    // Its key differs from the stored one in byte 7 and still finds the element.
    editor.sendSystem(88);
    editor.sendEssence(pictureKey.with(7, 2), 163);
    editor.endUnit();
    patch(expected, clip.unitPositions[3],
          join({element(systemPackKey, Bytes(88, 7)), fill(20), element(pictureKey.with(7, 2), Bytes(163, 8))}));
    // Without `setEditUnit` this goes on to unit 4, although that lies in the next body partition.
    // Only the sound is sent, so the unit's system pack and picture must stay as they are.
    editor.gcStructureHandler().startContentPackage();
    editor.sendEssence(soundKey, 0);
    editor.endUnit();
    patch(expected, clip.unitPositions[5] - 60, join({element(soundKey, {}), fill(40)}));

    MXFRandomReader reader;
    reader.initialize(file);
    EXPECT_EQ(readMetadataBytes(reader, MXFRandomReader::defaultPartition), metadata);
    EXPECT_EQ(readElements(reader, 3, 2, false).at(0).data, Bytes(163, 8));
    return expected;
}

TEST(Rewriter, ChangesOnlyTheExtentsThatItReplaces) {
    const SampleClip clip({.runIn = 9});
    for (const bool direct : {false, true}) {
        std::stringstream text(asString(clip.bytes));
        const Bytes expected = rewriteEverything(clip, text, direct);
        EXPECT_EQ(bytesOf(text.view()), expected);

        const TemporaryFile temporary{ByteSpan(clip.bytes)};
        // Opening with both `in` and `out` keeps the content; `out` alone would truncate the file.
        std::fstream file(temporary.path, std::ios::in | std::ios::out | std::ios::binary);
        const Bytes expectedInFile = rewriteEverything(clip, file, direct);
        EXPECT_EQ(readFile(temporary.path.string()), expectedInFile);
    }
}

TEST(Rewriter, ARefusedPackOrSectionLeavesTheFileAloneAndTheNextOneWorks) {
    const SampleClip clip;
    for (const bool direct : {false, true}) {
        ClipFile file(clip);
        EXPECT_CHECK_FAILS(MXFRewriter(file).startMetadataRewrite(0, direct), "has partitions");
        Editor editor(file);
        const MXFPartitionRecord& body = clip.partitions[1];
        // `longer` grows by a 16-byte label, and a body pack has no fill behind it to give way.
        // `moved` names an offset at which no partition starts.
        MXFPartitionPack longer = body.pack, moved = body.pack;
        longer.essenceContainers.push_back(pictureKey);
        ++moved.thisPartition;
        MXFStructureHandler& packs = editor.structureHandler();
        EXPECT_CHECK_FAILS(packs.partitionPack(body.key, longer, 0), "correct partition pack length");
        EXPECT_CHECK_FAILS(packs.partitionPack(body.key, moved, 0), "partition exists");
        EXPECT_CHECK_FAILS(packs.partitionPack(clip.partitions[0].key, body.pack, 0), "is start of partition");
        EXPECT_CHECK_FAILS(packs.partitionPack(body.key.with(14, 0), body.pack, 0), "valid partition key");

        EXPECT_CHECK_FAILS(editor.metadataHandler().startStream(true), "valid partition index");
        EXPECT_CHECK_FAILS(editor.startMetadataRewrite(5, direct), "valid partition index");
        // Partition 1 carries neither metadata nor index, since no unit precedes it that could be
        // indexed.
        EXPECT_CHECK_FAILS(editor.startMetadataRewrite(1, direct), "has space for metadata");
        EXPECT_CHECK_FAILS(editor.startIndexRewrite(1, direct), "has space for index");
        editor.startMetadataRewrite(0, direct);
        // An element of 257 bytes is one too long for 256, and one of 246 leaves 10, too few for a
        // fill item. The section stays chosen after a refusal, so the next attempt needs no new
        // start call.
        EXPECT_DOES_NOT_FIT(editor.sendMetadata(element(pictureKey, Bytes(237))));
        EXPECT_DOES_NOT_FIT(editor.sendMetadata(element(pictureKey, Bytes(226))));
        editor.startIndexRewrite(2, direct);
        EXPECT_DOES_NOT_FIT(editor.sendIndex({clip.segments[0], clip.segments[1]}));
        MXFIndexTableSegment uneven = clip.segments[1];
        // One entry with a slice offset among entries without any cannot be coded as one array.
        uneven.indexEntryArray[1].sliceOffsets = {1};
        EXPECT_CHECK_FAILS(editor.sendIndex({clip.segments[0], uneven}), "valid index entry externalize()");
        EXPECT_CHECK_FAILS(editor.indexHandler().endIndex(), "in filled item");
        EXPECT_EQ(file.bytes, clip.bytes);

        editor.sendMetadata(sampleMetadata(5));
        // Without alignment, the two segments fit into the 512 bytes that refused them above.
        editor.setIndexAlignment(0);
        editor.sendIndex({clip.segments[0], clip.segments[1]});
        editor.reader.initialize(file);
        EXPECT_EQ(readMetadataBytes(editor.reader, 0), join({sampleMetadata(5), fill(202)}));
        EXPECT_EQ(readElements(editor.reader, 0, -1, false), clip.essence(0, 12));

        // A new structure stream makes the rewriter forget the partitions, and with them the
        // section chosen before.
        editor.initializingStructureHandler().startStream();
        EXPECT_CHECK_FAILS(editor.indexHandler().startIndex(), "valid partition index");
    }
}

TEST(Rewriter, RefusesASectionThatIsNotWhereThePackSays) {
    const SampleClip clip;
    ClipFile file(clip);
    Editor editor(file);
    // The damage is done after `Editor` has read the file, so what it knows no longer holds. The
    // first change hits the key of the primer pack. The second leaves 200 bytes of the footer
    // partition: its pack of 124, and 76 of the 256 bytes of metadata, with the index gone.
    file.bytes[160 + 13] = 0;
    file.bytes.resize(clip.partitions.back().offset + 200);
    const Bytes before = file.bytes;

    editor.startMetadataRewrite(0, true);
    EXPECT_CHECK_FAILS(editor.metadataHandler().startStream(true), "is start of metadata");
    editor.startMetadataRewrite(0, false);
    EXPECT_CHECK_FAILS(editor.sendMetadata(sampleMetadata(3)), "is start of metadata");
    editor.startIndexRewrite(4, false);
    EXPECT_THROWS_TEXT(editor.sendIndex({clip.segments[2]}), std::runtime_error, "unsuccessful read()");
    editor.startMetadataRewrite(4, false);
    EXPECT_CHECK_FAILS(editor.sendMetadata(sampleMetadata(3)), "has space for metadata");
    EXPECT_EQ(file.bytes, before);
}

TEST(Rewriter, WhatAFailingReaderHasSentIsNotWritten) {
    const SampleClip clip;
    ClipFile file(clip);
    Editor editor(file);
    editor.startMetadataRewrite(0, false);
    try {
        // The reader delivers 54 good bytes before it fails in the cut-off key, so the handler has
        // content in hand that must not reach the file.
        editor.sendMetadata(join({sampleMetadata(3), hex("06 0e 2b")}));
        FAIL();
    } catch (const klvutil::parse_error&) {
        EXPECT_EQ(file.bytes, clip.bytes);
        editor.sendMetadata(sampleMetadata(4)); // An application may rewrite from a handler of its own.
    }
    EXPECT_EQ(readMetadataBytes(editor.reader, 0), join({sampleMetadata(4), fill(202)}));
}

TEST(Rewriter, ADamagedLengthNeverCarriesAWriteIntoTheNextPartition) {
    const SampleClip clip;
    ClipFile file(clip);
    const std::uint64_t lastSound = clip.partitions[2].offset - 60;
    // The last sound element of the partition now claims 0x100000 bytes, far more than the 40 it
    // has. The rewrite must still end at the partition's end, with 40 bytes of element and 20 of
    // fill.
    patch(file.bytes, lastSound + klvKeySize, hex("83 100000"));
    Bytes expected = file.bytes;
    Editor editor(file);
    editor.startUnit(3);
    editor.sendEssence(soundKey, 20);
    editor.endUnit();
    patch(expected, lastSound, join({element(soundKey, Bytes(20, 8)), fill(20)}));
    EXPECT_EQ(file.bytes, expected);

    MXFPartitionRecord header = clip.partitions[0];
    // Doubled to 512, the byte count would reach 256 bytes into the first body partition. The pack
    // itself is accepted, and the metadata rewrite is refused.
    header.pack.headerByteCount *= 2;
    editor.structureHandler().partitionPack(header.key, header.pack, 0);
    expected = file.bytes;
    editor.startMetadataRewrite(0, false);
    EXPECT_CHECK_FAILS(editor.sendMetadata(sampleMetadata(3)), "has space for metadata");
    EXPECT_EQ(file.bytes, expected);
}

TEST(Rewriter, ARefusedElementLeavesTheFileAloneAndTheNextOneWorks) {
    const SampleClip clip({.secondStream = true});
    for (const bool direct : {false, true}) {
        ClipFile file(clip);
        Editor editor(file);
        EXPECT_CHECK_FAILS(editor.sendEssence(soundKey, 40), "in edit unit");
        EXPECT_CHECK_FAILS(editor.startUnit(12), "found edit unit in index");
        editor.startUnit(3, direct);
        EXPECT_CHECK_FAILS(editor.setEditUnit(1, 0, direct), "not in edit unit");
        // 20 + 89 leaves 19 of the 128 bytes, and 20 + 109 is one too many. `sendSystem` accepts
        // both; the refusal comes with the essence that follows.
        for (const std::size_t size : {89u, 109u}) {
            editor.sendSystem(size);
            EXPECT_DOES_NOT_FIT(editor.sendEssence(soundKey, 40));
        }
        // The sound has 60 bytes of room. With a four-byte length field, only up to 20 bytes of
        // data or exactly 40 will do.
        for (const std::size_t size : {21u, 39u, 41u})
            EXPECT_CHECK_FAILS(editor.sendEssence(soundKey, size), "achievable padded length");
        EXPECT_CHECK_FAILS(editor.sendEssence(soundKey.with(15, 2), 80), "track exists");
        EXPECT_CHECK_FAILS(editor.gcEssenceHandler().soundElement(soundKey, nullptr, 40), "essence data is present");
        // A one-byte length field ends at 127, so 128 is refused although the picture has 183
        // bytes of room. The form stays in force: 16 + 1 + 43 fills the 60 bytes of the sound
        // below.
        editor.gcEssenceHandler().berLengthForm(1);
        EXPECT_CHECK_FAILS(editor.sendEssence(pictureKey, 128), "achievable padded length");
        EXPECT_EQ(file.bytes, clip.bytes);

        editor.sendEssence(soundKey, 43);
        editor.sendSystem(108);
        editor.endUnit();
        Bytes expected = clip.bytes;
        patch(expected, clip.unitPositions[3], element(systemPackKey, Bytes(108, 7)));
        patch(expected, clip.partitions[2].offset - 60, join({soundKey.bytes, Bytes{43}, Bytes(43, 8)}));
        EXPECT_EQ(file.bytes, expected);
    }
}

TEST(Rewriter, TheSystemItemNeverReachesOverEssence) {
    const SampleClip bare({.systemItems = false});
    ClipFile bareFile(bare);
    Editor bareEditor(bareFile);
    bareEditor.startUnit(0, true);
    EXPECT_CHECK_FAILS(bareEditor.sendSystem(10), "system item exists");

    // A second system element takes the place of the fill behind the picture.
    const SampleClip clip;
    ClipFile file(clip);
    patch(file.bytes, clip.unitPositions[0] + 128 + 120, element(systemPackKey.with(14, 9), Bytes(40)));
    Bytes expected = file.bytes;
    Editor editor(file);
    editor.startUnit(0);
    editor.sendSystem(8);
    editor.endUnit();
    patch(expected, clip.unitPositions[0], join({element(systemPackKey, Bytes(8, 7)), fill(100)}));
    EXPECT_EQ(file.bytes, expected);

    // Fill of 51 bytes and the pack of 77 still make 128, but the unit now begins with fill, which
    // the rewriter does not take as its start.
    patch(file.bytes, clip.unitPositions[1], join({fill(51), element(systemPackKey, Bytes(57))}));
    EXPECT_CHECK_FAILS(editor.startUnit(1), "system item at start of edit unit");
    // A fill item at the start is not what the reader counts packages by.
    EXPECT_EQ(readElements(editor.reader, 1, 2, true), clip.essence(1, 2));
}

TEST(Rewriter, WorksBeyondFourGibibytesAndReportsAFailedWrite) {
    const SampleClip clip({.hole = std::uint64_t{5} << 30});
    ClipFile file(clip);
    Editor editor(file);
    setFillItemKeyVersion(file, 2);
    editor.startMetadataRewrite(4, false);
    editor.sendMetadata(sampleMetadata(6));
    editor.startUnit(11);
    editor.sendEssence(soundKey, 20);
    editor.endUnit();
    // `clip.bytes` does not store the hole, so a position behind it becomes an index by
    // subtracting the hole's length.
    const std::uint64_t footer = clip.partitions[4].offset - clip.layout.hole;
    Bytes expected = clip.bytes;
    patch(expected, footer - 60, join({element(soundKey, Bytes(20, 8)), element(fillItemKey.with(7, 2), {})}));
    patch(expected, footer + 124, join({sampleMetadata(6), element(fillItemKey.with(7, 2), Bytes(182))}));
    EXPECT_EQ(file.bytes, expected);

    editor.startUnit(3);
    // Unit 3 is followed by the fill item of 5 GiB. Here even the size that the sound already has
    // is refused.
    EXPECT_CHECK_FAILS(editor.sendEssence(soundKey, 40), "achievable padded length");
    // Byte 50 lies in the fill behind the new pack of 28 bytes. The pack is written only when the
    // unit ends, so the device error surfaces there.
    file.brokenAt = clip.unitPositions[3] + 50;
    editor.sendSystem(8);
    EXPECT_CHECK_FAILS(editor.endUnit(), "write ok");
}

} // namespace
} // namespace vexa::test::gc
