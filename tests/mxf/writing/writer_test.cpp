/*
 * Drives the MXF writer with structure, metadata and essence events and checks the bytes that come
 * out. One test reads a whole sample file back and compares its sections, some send partition
 * packs by hand, and the last replays the writer's events against finished bytes. The writer
 * counts its stream position from startStream on, and footer offsets are checked against that
 * count, so the order of the calls in each test matters.
 */
#include "mxf/sample_file.h"
#include "vexa/klv/verifying_handler.h"
#include "vexa/klv/write_element.h"

namespace vexa::test::sample {
namespace {

Bytes slice(ByteSpan bytes, std::uint64_t offset, std::uint64_t size) {
    const ByteSpan part = bytes.subspan(offset, size);
    return {part.begin(), part.end()};
}

TEST(MXFWriter, FileIsReadBackSectionBySectionWithoutAReport) {
    for (const std::uint32_t kagSize : {1u, 512u}) {
        SCOPED_TRACE(kagSize);
        const Bytes bytes = file(kagSize);
        Reading reading;
        reading.read(bytes);
        EXPECT_EQ(reading.errors.reports, Lines{});
        // An ASSERT, because the loop below indexes four partitions and four random index entries,
        // which are there only if this event list matches.
        ASSERT_EQ(reading.structure.events, (Lines{"start", "partition 02.04", "endPartition 02.04", "partition 03.04",
                                                   "endPartition 03.04", "partition 03.04", "endPartition 03.04",
                                                   "partition 04.04", "endPartition 04.04", "randomIndex 4", "end"}));

        // A pack with no labels takes 108 bytes, and 16 more here make 124. With a KAG size of 512
        // it is filled up to 512.
        const std::uint64_t packSize = kagSize == 1 ? 124 : 512;
        const std::uint64_t sectionSize = kagSize == 1 ? 200 : 1024;
        std::vector<Bytes> sections;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::uint64_t offset = reading.structure.randomIndex[i].byteOffset;
            EXPECT_EQ(slice(bytes, offset, 16), join({reading.structure.partitions[i].key.bytes}));
            EXPECT_EQ(reading.structure.partitions[i].packByteCount, packSize);
            sections.push_back(slice(bytes, offset + packSize, sectionSize));
        }
        // Section 1 is not compared as a block, since the essence is checked element by element
        // below.
        EXPECT_EQ(reading.metadata.streams, Streams{sections[0]});
        EXPECT_EQ(reading.index.streams, (Streams{sections[2], sections[3]}));
        EXPECT_EQ(reading.essence.streams, (Streams{join({pictureKey.bytes, hex("8400000005"), bytesOf("first")}),
                                                    join({pictureKey.bytes, hex("8400000006"), bytesOf("second")})}));
    }
}

TEST(MXFWriter, PadsAPackToItsByteCountAndRefusesImpossiblePacksUnwritten) {
    std::ostringstream output;
    MXFWriter writer(output);
    MXFStructureHandler& structure = writer.getStructureHandler();
    // Before startStream the writer has no position to work from, so it refuses even a plain
    // header pack.
    EXPECT_CHECK_FAILS(structure.partitionPack(headerKey, {}, 0), "locator is present");
    structure.startStream();
    // The empty pack takes 108 bytes, so a fill item of 92 brings the position to 200, the number
    // on which the footer offsets below turn.
    structure.partitionPack(headerKey, {}, 200);

    const auto send = [&](const KLVKey& key, std::uint64_t MXFPartitionPack::*field, std::uint64_t value) {
        MXFPartitionPack pack;
        pack.kagSize = 512;
        pack.*field = value;
        structure.partitionPack(key, pack, 1000);
    };
    using Pack = MXFPartitionPack;
    EXPECT_CHECK_FAILS(send(bodyKey, &Pack::headerByteCount, 1), "header byte count is a multiple of KAG size");
    EXPECT_CHECK_FAILS(send(bodyKey, &Pack::indexByteCount, 1), "index byte count is a multiple of KAG size");
    EXPECT_CHECK_FAILS(send(primerPackKey, &Pack::footerPartition, 0), "valid partition key");
    // A body pack at position 200 cannot name 200 as its footer, while a footer pack there must
    // name exactly that. The last case therefore passes the offset check and fails later, as 1000
    // is no multiple of 512.
    EXPECT_CHECK_FAILS(send(bodyKey, &Pack::footerPartition, 200), "valid footer partition offset");
    EXPECT_CHECK_FAILS(send(footerKey, &Pack::footerPartition, 201), "valid footer partition offset");
    EXPECT_CHECK_FAILS(send(footerKey, &Pack::footerPartition, 200), "padded length is multiple of alignment");

    // The entries passed in do not reach the output: the pack lists the one partition written, at
    // offset 0. A 12-byte entry and a 4-byte total make a value of 16, and the total is 16 + 4 +
    // 16 = 0x24. A trace left by a refused pack would show up here.
    structure.randomIndexPack({{7, 7}, {8, 8}});
    EXPECT_EQ(bytesOf(output.str()), join({headerKey.bytes, hex("83000058 0001 0002"), Bytes(80), hex("00000010"),
                                           fill(92), randomIndexPackKey.bytes, hex("83000010"), Bytes(15), hex("24")}));
}

TEST(MXFWriter, RefusesMetadataThatOverrunsItsByteCount) {
    std::ostringstream output;
    MXFWriter writer(output);
    MXFPartitionPack pack;
    pack.headerByteCount = 0x20;
    writer.getStructureHandler().startStream();
    writer.getStructureHandler().partitionPack(headerKey, pack, 0);
    // The element takes 16 + 4 + 1 = 21 bytes, but the 11 left of 32 cannot hold a fill item,
    // whose key and length alone need 20. The smallest padded size is thus 41, or 0x29.
    EXPECT_CHECK_FAILS(readKLV(element(pictureKey, Bytes(1)), writer.getMetadataHandler()),
                       "achievable KLV padded length, expected maximum size 0x20, actual size 0x29");
}

TEST(MXFWriter, KeepsCountingWhileItsOutputIsSwitched) {
    std::ostringstream output;
    MXFWriter writer(output);
    DullKLVHandler elsewhere;
    writer.getStructureHandler().startStream();
    writer.setHandler(&elsewhere);
    EXPECT_EQ(&writer.getHandler(), &elsewhere);
    // These 108 bytes go to the other handler but still advance the position, so the footer, alone
    // in the output, gives 108 as its own offset.
    writer.getStructureHandler().partitionPack(headerKey, {}, 0);
    writer.resetHandler();
    writer.getStructureHandler().partitionPack(footerKey, {}, 0);

    const Bytes bytes = bytesOf(output.str());
    ASSERT_EQ(bytes.size(), 108u);
    // The pack is parsed from its value, which starts after a 16-byte key and a 4-byte length.
    EXPECT_EQ(MXFPartitionPack(ByteSpan(bytes).subspan(20)).footerPartition, 108u);
}

TEST(MXFWriter, EventsVerifyAgainstTheFileTheyWrote) {
    const auto verdict = [](const Bytes& bytes) {
        std::stringstream stream(asString(bytes));
        VerifyingKLVHandler verifier(stream, nullptr);
        MXFWriter writer(stream);
        // From here the writer's output goes to the verifier, which compares it with what it reads
        // from the stream, so the first difference ends the run with its message.
        writer.setHandler(&verifier);
        return messageOf<VerifyingKLVHandler::exception>([&] { writeFile(writer, 512); });
    };
    const auto changed = [](std::size_t offset, std::uint8_t value) {
        Bytes bytes = file(512);
        bytes[offset] = value;
        return bytes;
    };
    // The header pack fills the first 512 bytes. In the primer pack after it, byte 15 ends the
    // key, byte 16 gives the form of the length and byte 19 is the length's lowest byte.
    constexpr std::size_t primerStart = 512;
    EXPECT_EQ(verdict(file(512)), "no exception");
    EXPECT_EQ(verdict(changed(primerStart + 15, 1)), "Unexpected KLV Key, expected " + toString(primerPackKey) +
                                                         ", actual " + toString(primerPackKey.with(15, 1)));
    EXPECT_EQ(verdict(changed(primerStart + 16, 0x84)), "Unexpected BER length form");
    EXPECT_EQ(verdict(changed(primerStart + 19, 45)), "Unexpected KLV length, expected 44, actual 45");
}

} // namespace
} // namespace vexa::test::sample
