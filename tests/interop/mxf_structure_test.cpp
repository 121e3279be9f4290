/*
 * Reads an MXF file from another writer in one pass and checks the partitions, metadata, index and
 * essence that the reader reports. The fixture connects the parsers to recording handlers and runs
 * the whole read in SetUp, so the tests mostly examine what was recorded. Packet sizes and
 * positions from ffprobe are the reference for the essence and for the index entries. Index
 * offsets count within the essence stream and are first turned into file positions with the help
 * of the recorded partition packs.
 */
#include "support/media.h"
#include "support/recording_error_handler.h"
#include "support/recording_mxf_handlers.h"
#include "vexa/mxf/header/metadata_parser.h"
#include "vexa/mxf/index/index_parser.h"
#include "vexa/mxf/reading/partial_reader.h"
#include "vexa/mxf/reading/reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace vexa::test {
namespace {

// The fields stand in the order of the columns in the listing, where the packets of all streams
// are mixed.
struct Packet {
    int stream = 0;
    std::uint64_t size = 0;
    std::uint64_t position = 0;
    std::string flags;
};

std::vector<Packet> probedPackets() {
    std::ifstream listing(mediaPath("mxf_structure.packets"));
    std::vector<Packet> packets;
    for (Packet packet; listing >> packet.stream >> packet.size >> packet.position >> packet.flags;)
        packets.push_back(packet);
    return packets;
}

/// Notes the size of each essence element.
struct ElementSizes : DullKLVHandler {
    std::vector<std::uint64_t> sizes;

    bool startIndividualItem(const KLVKey& key, std::uint64_t length) override {
        // The one pattern has to match picture and sound elements alike, because the sizes are
        // compared with the packets of all streams.
        if ("06.0e.2b.34.01.02.01.01.0d.01.03.01.00.00.00.00"_pattern.matches(key))
            sizes.push_back(length);
        // The length is already known at this point, so the value is not needed for any item.
        return false;
    }
};

class ForeignMXF : public testing::Test {
protected:
    std::ifstream input{mediaPath("mxf_structure.mxf"), std::ios::binary};
    RecordingStructureHandler structure;
    RecordingMetadataHandler metadata;
    RecordingIndexHandler index;
    ElementSizes essence;
    RecordingErrorHandler errors;

    void SetUp() override {
        // The parsers are needed only during the read and end with this method, while the handlers
        // they report to are members and keep the results for the tests.
        MXFMetadataParser metadataParser(metadata);
        MXFIndexParser indexParser(index);
        // The parsers and the reader share one error handler, so a test sees the reports of all
        // three in one list.
        metadataParser.setErrorHandler(&errors);
        indexParser.setErrorHandler(&errors);
        MXFReader reader;
        reader.setStructureHandler(&structure);
        reader.setMetadataHandler(&metadataParser);
        reader.setIndexHandler(&indexParser);
        reader.setEssenceHandler(&essence);
        reader.setErrorHandler(&errors);
        reader.read(input);
    }

    /// Where in the file the essence at this offset of its stream lies.
    std::uint64_t filePosition(std::uint64_t streamOffset) const {
        // The last partition that starts at or before the offset wins, so the partitions must be
        // recorded with rising body offsets. With a pack at 1000 that takes 200 bytes, no header,
        // 300 bytes of index and a body offset of 5000, stream offset 5100 lies at 1000 + 200 +
        // 300 + 100 = 1600. The result stays 0 if no partition fits.
        std::uint64_t position = 0;
        for (const auto& [key, pack, packByteCount] : structure.partitions)
            if (pack.bodySID != 0 && pack.bodyOffset <= streamOffset)
                position = pack.thisPartition + packByteCount + pack.headerByteCount + pack.indexByteCount +
                           streamOffset - pack.bodyOffset;
        return position;
    }
};

TEST_F(ForeignMXF, SplitsIntoItsPartitionsAndEssenceElements) {
    // This form of length is the only thing the file may be warned about; any other report fails.
    for (const std::string& report : errors.reports)
        EXPECT_TRUE(report.starts_with("warning 4C4C0007 non-standard BER length form")) << report;
    ASSERT_GE(structure.partitions.size(), 4u);

    std::vector<std::uint64_t> sizes;
    for (const Packet& packet : probedPackets())
        sizes.push_back(packet.size);
    EXPECT_EQ(sizes.size(), 600u);
    // Compares order as well as sizes, since both lists follow the file.
    EXPECT_EQ(essence.sizes, sizes);

    RecordingStructureHandler fromTheEnd;
    // Finds the pack from the end of the file, independently of the full read in SetUp, and must
    // arrive at the same entries, one for each partition.
    ASSERT_TRUE(readRandomIndexPack(input, fromTheEnd));
    EXPECT_EQ(fromTheEnd.randomIndex, structure.randomIndex);
    EXPECT_EQ(fromTheEnd.randomIndex.size(), structure.partitions.size());
}

TEST_F(ForeignMXF, HoldsAPrimerAndTheSetsOfTwoPackages) {
    const auto count = [&](const char* set) { return std::count(metadata.events.begin(), metadata.events.end(), set); };
    EXPECT_EQ(count("set 01.2F"), 1) << "Preface";
    // The two kinds of package are added up, so the test does not depend on how they divide.
    EXPECT_EQ(count("set 01.36") + count("set 01.37"), 2) << "packages";
    EXPECT_EQ(count("set 01.3B"), 6) << "a timecode, a picture and a sound track in each package";
    EXPECT_GT(metadata.entries.size(), 50u);

    const KLVKey& storedWidth = staticPrimerByTag().at(0x3203);
    const auto picture = std::find_if(metadata.sets.begin(), metadata.sets.end(),
                                      [&](const MXFPrimedSet& set) { return set.properties.contains(storedWidth); });
    // Has to stop the test here, as the next line dereferences the iterator.
    ASSERT_NE(picture, metadata.sets.end());
    // Property values are kept as raw big-endian bytes, so these four stand for a width of 64.
    EXPECT_EQ(picture->properties.at(storedWidth), (Bytes{0, 0, 0, 64}));
}

TEST_F(ForeignMXF, IndexEntriesLeadToThePicturesThatFfprobeFinds) {
    std::vector<Packet> pictures = probedPackets();
    std::erase_if(pictures, [](const Packet& packet) { return packet.stream != 0; });
    ASSERT_GE(index.segments.size(), 2u);

    // Runs on across the segments, which must join without gap or overlap: after a first segment
    // of 100 entries the second has to start at 100.
    std::size_t editUnit = 0;
    for (const MXFIndexTableSegment& segment : index.segments) {
        EXPECT_EQ(segment.indexEditRate, (MXFRational{25, 1}));
        EXPECT_EQ(static_cast<std::size_t>(segment.indexStartPosition), editUnit);
        for (const MXFIndexEntry& entry : segment.indexEntryArray) {
            // More entries than pictures make this throw; fewer are caught by the count after the
            // loops.
            const Packet& picture = pictures.at(editUnit++);
            // The system item comes first in each content package, the picture second.
            EXPECT_EQ(filePosition(entry.streamOffset) + segment.deltaEntryArray.at(1).elementDelta, picture.position);
            // An entry that refers to itself must be a key picture, and one that refers to another
            // must not be.
            EXPECT_EQ(entry.keyFrameOffset == 0, picture.flags.starts_with('K'));
        }
    }
    EXPECT_EQ(editUnit, 300u);
}

} // namespace
} // namespace vexa::test
