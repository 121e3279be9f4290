/*
 * Runs the sequential `MXFReader` and the random-access `MXFPartialReader` over small files built
 * in memory and compares what reaches the recording handlers with expected event lines. The stream
 * tests read the same bytes through a file stream and a string stream and demand equal events,
 * failure text, stream state and final position, with the string stream as the reference. The
 * damage tests hand altered files to `survive`, which runs both readers and lets unexpected
 * exceptions escape into the test.
 */
#include "mxf/sample_file.h"
#include "support/pipe_stream.h"
#include "support/temporary_file.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/write_element.h"
#include "vexa/mxf/header/metadata_parser.h"
#include "vexa/mxf/index/index_parser.h"
#include "vexa/mxf/reading/partial_reader.h"
#include "vexa/mxf/reading/reader.h"

namespace vexa::test::sample {
namespace {

/// A partial reader with every handler set.
struct PartialReading {
    // The stream and the handlers stand ahead of the reader, which is given pointers to them, so
    // they are built before it and destroyed after it. `metadataParser` in turn needs `metadata`
    // to come first.
    std::istringstream input;
    RecordingStructureHandler structure;
    RecordingMetadataHandler metadata;
    MXFMetadataParser metadataParser{metadata};
    RecordingIndexHandler index;
    RecordingErrorHandler errors;
    MXFPartialReader reader;

    // The string stream keeps its own copy of the text, so a temporary such as the result of
    // `join` may be passed in.
    explicit PartialReading(ByteSpan bytes) : input(asString(bytes)) {
        reader.setStream(&input);
        reader.setStructureHandler(&structure);
        reader.setMetadataHandler(&metadataParser);
        reader.setIndexHandler(&index);
        reader.setErrorHandler(&errors);
    }
};

TEST(MXFReader, SkipsARunInOnFilesAndPipesAlike) {
    // Ten bytes of the header key right before the real one: a search that does not start afresh
    // after a partial match would run past the true start.
    const ByteSpan falseStart = ByteSpan(headerKey.bytes).first(10);
    // 65,535 is the longest run-in accepted here, made of 65,525 zeros and the ten bytes of the
    // false start.
    for (const std::size_t length : {10u, 65535u}) {
        const Bytes bytes = join({Bytes(length - 10), falseStart, file(1)});
        Reading fromFile, fromPipe;
        fromFile.read(bytes);
        PipeStream pipe(bytes);
        fromPipe.read(pipe);
        for (const Reading* reading : {&fromFile, &fromPipe}) {
            EXPECT_EQ(reading->errors.reports, Lines{});
            EXPECT_EQ(reading->structure.events.front(), "runIn " + std::to_string(length));
            EXPECT_EQ(reading->structure.randomIndex.size(), 4u);
        }
    }
    // The key starts one byte beyond the limit in the first input and does not occur in the
    // second; both end in the same error.
    for (const Bytes& bytes : {join({Bytes(65536), file(1)}), Bytes(100)}) {
        Reading reading;
        EXPECT_THROWS_TEXT(reading.read(bytes), std::runtime_error, "invalid run-in");
        EXPECT_EQ(reading.errors.reports, Lines{"fatal 4C4C0002 invalid run-in"});
    }
}

TEST(MXFReader, LooksForNoRunInWhenToldNotTo) {
    const auto readWithoutSkipping = [](const Bytes& bytes, RecordingStructureHandler& structure) {
        RecordingErrorHandler errors;
        MXFReader reader;
        reader.setSkipRunIn(false);
        reader.setStructureHandler(&structure);
        reader.setErrorHandler(&errors);
        std::istringstream input(asString(bytes));
        return messageOf<std::exception>([&] { reader.read(input); });
    };
    Reading skipping;
    skipping.read(file(1));
    RecordingStructureHandler plain, afterRunIn;
    EXPECT_EQ(readWithoutSkipping(file(1), plain), "no exception");
    EXPECT_EQ(plain.events, skipping.structure.events);
    // The first key is read at byte 0, from the run-in and the start of the header partition key.
    EXPECT_EQ(readWithoutSkipping(join({Bytes(10), file(1)}), afterRunIn),
              "invalid SMPTE key - 00.00.00.00.00.00.00.00.00.00.06.0E.2B.34.02.05");
    EXPECT_EQ(afterRunIn.events, (Lines{"start", "stopped"}));
}

TEST(MXFReader, ReportsAFatalErrorOfTheStructureOnce) {
    const std::string text = "unexpected individual item - " + toString(pictureKey);
    // The picture follows the random index pack that closes `file(1)`, where no further element is
    // accepted.
    Reading reading;
    EXPECT_THROWS_TEXT(reading.read(join({file(1), element(pictureKey, {})})), std::runtime_error, text);
    EXPECT_EQ(reading.errors.reports, Lines{"fatal 4C4C0001 " + text});
}

TEST(MXFReader, PutsItsFilterInFrontOfTheSplitter) {
    struct PackCounter : DullKLVFilter {
        int packs = 0;
        // The call to the base passes the event on to the splitter; without it the end of a pack
        // would not get there.
        void endFixedLengthPack(const KLVKey& key) override {
            ++packs;
            DullKLVFilter::endFixedLengthPack(key);
        }
    } counter;
    RecordingStructureHandler structure;
    std::istringstream input(asString(file(1)));
    MXFReader reader;
    reader.setKLVFilter(&counter);
    reader.setStructureHandler(&structure);
    reader.read(input);
    // Four partition packs, the primer pack and the random index pack. Metadata and index segments
    // are sets and do not count.
    EXPECT_EQ(counter.packs, 6);
    EXPECT_EQ(structure.partitions.size(), 4u);
}

TEST(MXFPartialReader, DeliversEachListedPartitionAndNothingOfTheNext) {
    for (const std::uint32_t kagSize : {1u, 512u}) {
        PartialReading r(join({Bytes(300), file(kagSize)}));
        ASSERT_TRUE(r.reader.readRandomIndexPack());
        // The random index is found from the end of the file, so it can be read before the length
        // of the run-in is known. `skipRunIn` then leaves the stream at the header partition.
        ASSERT_EQ(r.reader.skipRunIn(), 300u);
        EXPECT_EQ(r.input.tellg(), 300);
        ASSERT_EQ(r.structure.events, (Lines{"start", "randomIndex 4", "end", "runIn 300"}));

        // One row for each partition of `writeFile`. `primer 2` counts the entries of the primer;
        // `segment 1+1` is a start position of 1 and a duration of 1.
        const struct {
            std::string key;
            Lines metadata, index;
        } expected[] = {{"02.04", {"start", "primer 2", "set 01.2F", "end"}, {}},
                        {"03.04", {}, {}},
                        {"03.04", {}, {"start", "segment 0+1", "end"}},
                        {"04.04", {}, {"start", "segment 1+1", "end"}}};
        for (std::size_t i = 0; i < 4; ++i) {
            // The recorders append, so they are emptied here to keep one partition's events apart
            // from those of the one before.
            r.structure.events = r.metadata.events = r.index.events = {};
            // Listed offsets do not include the run-in, so its 300 bytes are added to get a stream
            // position.
            EXPECT_TRUE(r.reader.readPartition(300 + r.structure.randomIndex[i].byteOffset));
            EXPECT_EQ(r.structure.events,
                      (Lines{"start", "partition " + expected[i].key, "endPartition " + expected[i].key, "stopped"}));
            EXPECT_EQ(r.metadata.events, expected[i].metadata);
            EXPECT_EQ(r.index.events, expected[i].index);
        }
        EXPECT_EQ(r.errors.reports, Lines{});
    }
}

TEST(MXFPartialReader, AnEmptyPartitionDoesNotBorrowTheNextOnesMetadata) {
    // The body pack declares no metadata and no index, and the header pack of `file(1)` follows at
    // byte 108. Reading on from there would deliver that partition's primer and set.
    PartialReading r(join({partition(bodyKey), file(1)}));
    EXPECT_TRUE(r.reader.readPartition(0));
    EXPECT_EQ(r.structure.events, (Lines{"start", "partition 03.04", "endPartition 03.04", "stopped"}));
    EXPECT_EQ(r.metadata.events, Lines{});
}

TEST(MXFPartialReader, AnswersFalseWhereThereIsNoPartition) {
    const Bytes bytes = file(1);
    PartialReading r(bytes);
    // The header pack takes 124 bytes (key 16, length 4, value 104), so 124 is where the primer
    // pack starts. Offset 1 lies inside a key. The random index pack takes the last 72 bytes: 20
    // of key and length, four entries of 12, and 4 for the overall length. The last two offsets
    // lie beyond the end.
    for (const std::uint64_t offset : {std::uint64_t{124}, std::uint64_t{1}, std::uint64_t{bytes.size() - 72},
                                       std::uint64_t{bytes.size() + 1}, UINT64_MAX}) {
        EXPECT_FALSE(r.reader.readPartition(offset)) << offset;
        // The same stream serves the next offset, so a refusal may not leave it failed.
        EXPECT_TRUE(r.input.good());
    }
    // This report comes from offset 124; the other four are answered with a plain false.
    EXPECT_EQ(r.errors.reports, Lines{"fatal 4C4C0001 unexpected fixed length pack - " + toString(primerPackKey)});
    r.reader.clearStream();
    EXPECT_CHECK_FAILS(r.reader.readPartition(0), "has stream");
}

TEST(MXFPartialReader, FindsARandomIndexOnlyWhenItsEntriesArrive) {
    // The last four bytes of the input are taken as the overall length of a random index pack,
    // counted back from the end. This one reaches far before the start of a four-byte input.
    const Bytes pointsBeforeTheFile = hex("FFFFFFFF");
    // 108 bytes of partition pack and 24 of picture element make 132, or 0x84, so the length leads
    // back to byte 0, where a partition pack stands.
    const Bytes pointsAtAPartition = join({partition(headerKey), element(pictureKey, hex("00000084"))});
    // The length is right, 16 + 4 + 4 = 24 or 0x18, but a pack without entries counts as not
    // found.
    const Bytes hasNoEntries = element(randomIndexPackKey, hex("00000018"));
    for (const Bytes& bytes : {pointsBeforeTheFile, pointsAtAPartition, hasNoEntries, Bytes(4)}) {
        PartialReading r(bytes);
        EXPECT_FALSE(r.reader.readRandomIndexPack());
        EXPECT_TRUE(r.input.good());
    }
    // Three bytes cannot hold the length field, so the seek to it fails, and that is a failed
    // check instead of a false.
    EXPECT_CHECK_FAILS(PartialReading(Bytes(3)).reader.readRandomIndexPack(), "successful seekg()");
}

/// Reads in every way there is. Anything but a `std::runtime_error`, such as a failed allocation, escapes.
void survive(const Bytes& bytes) {
    PartialReading r(bytes);
    // `MXFReader` hands out the index as KLV events, so a parser goes in front of the recorder
    // that the partial reader feeds directly.
    MXFIndexParser indexParser(r.index);
    StreamRecorder essence;
    r.metadataParser.setErrorHandler(&r.errors);
    indexParser.setErrorHandler(&r.errors);
    MXFReader reader;
    reader.setMetadataHandler(&r.metadataParser);
    reader.setIndexHandler(&indexParser);
    reader.setEssenceHandler(&essence);
    reader.setErrorHandler(&r.errors);
    messageOf<std::runtime_error>([&] { reader.read(r.input); });

    // A fresh stream and fresh recorders, since the first reading has used up `r.input` and may
    // have left it failed.
    PartialReading partial(bytes);
    // Inputs of fewer than four bytes fail the check on the seek, so that exception is accepted.
    // `readPartition` has no such allowance and must answer damage without throwing.
    messageOf<util::assertion_failure>([&] { partial.reader.readRandomIndexPack(); });
    partial.reader.readPartition(0);
}

/// A body of pictures from 1 byte to past 128 KiB, with fill items that are skipped by reading and by seeking.
Bytes longFile() {
    // Twelve pictures and one fill item of each size come to about 24 million bytes, well past the
    // largest cut made below.
    std::ostringstream output;
    MXFWriter writer(output);
    MXFPartitionPack pack;
    pack.essenceContainers = {pictureKey};
    writer.getStructureHandler().startStream();
    writer.getStructureHandler().partitionPack(headerKey, pack, 0);
    pack.bodySID = 2;
    writer.getStructureHandler().partitionPack(bodyKey, pack, 0);
    KLVHandler& essence = writer.getEssenceHandler();
    essence.startStream(true);
    essence.berLengthForm(0x84);
    std::string picture;
    for (const std::size_t size :
         {1u, 5760u, 200'000u, 131'071u, 131'072u, 9000u, 300'000u, 17u, 70'000u, 1'000'000u, 3u}) {
        for (int copy = 0; copy < 12; ++copy) {
            // Every byte depends on its index, the size and the copy, so neighbouring copies
            // differ throughout and data from the wrong picture shows in a comparison.
            picture.resize(size);
            for (std::size_t i = 0; i < size; ++i)
                picture[i] = static_cast<char>(i * 7 + size + static_cast<std::size_t>(copy));
            writeIndividualItem(essence, pictureKey, picture.data(), picture.size());
        }
        writeZeroItem(essence, fillItemKey, size);
    }
    essence.endStream(false);
    writer.getStructureHandler().endStream(false);
    return bytesOf(output.str());
}

/// The essence events, up to the start of element `stopAt` (counted from 1), where it throws. Each value is read
/// whole into a buffer of its own, as a caller's would be.
struct StoppingRecorder : StreamRecorder {
    // Counted down at the start of each element. The initial 0 becomes -1 at the first one, so the
    // reading runs through; 1 stops it at the first element.
    int stopAt = 0;
    std::vector<char> value;

    bool startIndividualItem(const KLVKey& key, std::uint64_t length) override {
        // Checked ahead of the base call, so the element that stops the reading is not recorded.
        util::check(--stopAt != 0, "reading goes on");
        return StreamRecorder::startIndividualItem(key, length);
    }
    bool wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                    char*& buffer) override {
        // Resizing may move the storage, so the pointer is taken afterwards. The vector is a
        // member because the buffer is filled after this call has returned.
        value.resize(length);
        buffer = value.data();
        return StreamRecorder::wantsValue(length, chunkOffset, chunkLength, buffer);
    }
};

/// A reading together with what it threw and where it left its stream.
struct StreamReading : Reading {
    StoppingRecorder stoppingEssence;
    std::string failure;
    std::ios_base::iostate state{};
    std::streampos end;

    void readAll(std::istream& input) {
        MXFReader reader;
        attach(reader);
        // Replaces the recorder that `attach` has just set, so the inherited `essence` stays
        // empty; comparisons have to use `stoppingEssence`.
        reader.setEssenceHandler(&stoppingEssence);
        failure = messageOf<std::exception>([&] { reader.read(input); });
        state = input.rdstate();
        // On a failed stream `tellg` gives -1, so the flags are saved first and then cleared to
        // learn the true position.
        input.clear();
        end = input.tellg();
    }
};

void expectSameReading(const StreamReading& file, const StreamReading& text, const std::string& name) {
    EXPECT_EQ(file.failure, text.failure) << name;
    EXPECT_EQ(file.state, text.state) << name;
    EXPECT_EQ(file.end, text.end) << name;
    EXPECT_EQ(file.structure.events, text.structure.events) << name;
    EXPECT_EQ(file.metadata.streams, text.metadata.streams) << name;
    EXPECT_EQ(file.index.streams, text.index.streams) << name;
    EXPECT_EQ(file.stoppingEssence.streams, text.stoppingEssence.streams) << name;
    EXPECT_EQ(file.errors.reports, text.errors.reports) << name;
}

// A file stream is read ahead in large blocks; nothing of that may show.
TEST(MXFReader, ReadsAFileStreamAsItReadsAStringStream) {
    const Bytes whole = longFile();
    std::vector<std::pair<std::string, Bytes>> cases{
        {"sample", file(1)}, {"sample in KAG", file(512)}, {"long", whole}};
    for (const std::size_t cut : {100u, 300'000u, 1'600'000u, 3'000'000u, 6'400'000u})
        cases.emplace_back("long cut at " + std::to_string(cut), Bytes(whole.data(), whole.data() + cut));
    const Bytes sample = file(1);
    for (std::size_t cut = 1; cut < sample.size(); cut += 97)
        cases.emplace_back("sample cut at " + std::to_string(cut), Bytes(sample.data(), sample.data() + cut));

    for (const auto& [name, bytes] : cases) {
        const TemporaryFile temporary(bytes);
        std::ifstream fromFile(temporary.path, std::ios::binary);
        std::istringstream fromText(asString(bytes));
        StreamReading file, text;
        file.readAll(fromFile);
        text.readAll(fromText);
        expectSameReading(file, text, name);
    }
    ASSERT_GT(whole.size(), 6'400'000u);
}

// The reader takes a length from the read-ahead block when the block holds it whole and it is well formed; any other
// comes from the stream. Every length of a file is damaged in turn, into a malformed form or a short one: a file stream
// must fail where a string stream does.
TEST(MXFReader, ReadsDamagedLengthsFromAFileStreamAsFromAStringStream) {
    for (const Bytes& sample : {file(1), file(512)}) {
        std::size_t key = 0;
        while (key + sizeof(KLVKey) < sample.size()) {
            const std::size_t field = key + sizeof(KLVKey);
            // A first byte above 0x80 tells how many length octets follow; a smaller one is the
            // length itself. `83 00 00 58` gives three octets and a length of 88, so the next key
            // is 16 + 4 + 88 = 108 bytes on.
            const std::size_t octets = sample[field] > 0x80 ? sample[field] - 0x80U : 0;
            std::uint64_t length = octets == 0 ? sample[field] : 0;
            for (std::size_t octet = 1; octet <= octets; ++octet)
                length = length << 8 | sample[field + octet];
            for (const std::uint8_t form : std::array<std::uint8_t, 4>{0x80, 0x81, 0x89, 0xFF}) {
                Bytes bytes = sample;
                // The old octets stay behind the new form byte. With 0x81 in front of `00 00 58`
                // the length is 0, and the two octets left over are read as the start of the next
                // key.
                bytes[field] = form;
                const TemporaryFile temporary(bytes);
                std::ifstream fromFile(temporary.path, std::ios::binary);
                std::istringstream fromText(asString(bytes));
                StreamReading file, text;
                file.readAll(fromFile);
                text.readAll(fromText);
                expectSameReading(file, text, "length at " + std::to_string(field) + " made " + std::to_string(form));
            }
            key = field + 1 + octets + length;
        }
        // Arriving exactly at the end shows that the walk went from element to element and skipped
        // no top-level length.
        ASSERT_EQ(key, sample.size());
    }
}

TEST(MXFReader, LeavesAFileStreamWhereAHandlerStoppedIt) {
    const Bytes bytes = longFile();
    const TemporaryFile temporary(bytes);
    // With twelve pictures to a size, 1 and 2 stop among the one-byte pictures, 15 among those of
    // 5,760 bytes and 30 among those of 200,000.
    for (const int stopAt : {1, 2, 15, 30, 100}) {
        std::ifstream fromFile(temporary.path, std::ios::binary);
        std::istringstream fromText(asString(bytes));
        StreamReading file, text;
        file.stoppingEssence.stopAt = text.stoppingEssence.stopAt = stopAt;
        file.readAll(fromFile);
        text.readAll(fromText);
        expectSameReading(file, text, std::to_string(stopAt));
        EXPECT_EQ(file.failure, "assertion failure: reading goes on");
    }
}

TEST(DamagedMXF, CutAtAnyLengthEndsInAnOrderlyWay) {
    // The byte is removed before the reading, so the lengths run from one short of the whole file
    // down to the empty input.
    for (Bytes bytes = file(1); !bytes.empty();) {
        bytes.pop_back();
        ASSERT_NO_THROW(survive(bytes)) << bytes.size();
    }
}

TEST(DamagedMXF, TheLargestValueInAnyFieldEndsInAnOrderlyWay) {
    const Bytes sound = file(1);
    // Fields of two, four and eight bytes full of ones, then two BER lengths of eight octets: the
    // largest unsigned one and the largest that is still positive as a signed 64-bit number.
    for (const char* field : {"FFFF", "FFFFFFFF", "FFFFFFFFFFFFFFFF", "88FFFFFFFFFFFFFFFF", "887FFFFFFFFFFFFFFF"}) {
        const Bytes largest = hex(field);
        for (std::size_t offset = 0; offset + largest.size() <= sound.size(); ++offset) {
            Bytes bytes = sound;
            std::copy(largest.begin(), largest.end(), &bytes[offset]);
            ASSERT_NO_THROW(survive(bytes)) << field << " at " << offset;
        }
    }
}

} // namespace
} // namespace vexa::test::sample
