/*
 * Reads clips made by HandDrivenClip through the sequential, random and partial readers and
 * compares the recorded events with what was written. Recorders attached to a reader keep the
 * events, and most expectations follow from the clip's layout: six pictures of 600 to 1100 bytes,
 * two in each body partition, and three index segments. Other tests drive the essence splitter
 * directly or put a filter, a file device or a frame extractor into the path. Handlers are lent to
 * the readers with borrow(), so the test owns them and they must outlive the reading.
 */
#include "vexa/toolkit/reader.h"

#include "support/failure.h"
#include "support/recorders.h"
#include "support/temporary_file.h"
#include "toolkit/hand_driven_clip.h"
#include "vexa/klv/element_events.h"
#include "vexa/klv/filter.h"
#include "vexa/toolkit/devices/file_device.h"
#include "vexa/toolkit/essence_key_classifier.h"
#include "vexa/toolkit/essence_splitter.h"
#include "vexa/toolkit/package_metadata.h"
#include "vexa/toolkit/partial_reader.h"
#include "vexa/toolkit/random_reader.h"
#include "vexa/toolkit/rvel_partial_extractor.h"
#include "vexa/util/parse_error.h"

#include <boost/iostreams/stream.hpp>
#include <gmock/gmock.h>

namespace vexa {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<Bytes> dataOf(const RecordingGCHandler& essence) {
    std::vector<Bytes> data;
    for (const auto& element : essence.elements)
        data.push_back(element.data);
    return data;
}

TEST(Reader, DeliversWhatTheWriterWasGiven) {
    HandDrivenClip clip;
    // With several documents the model does not arrive first, although the writer was given it
    // first: it comes just before the last document. The empty document must survive as an event
    // of its own.
    clip.documents = {"<first/>", "", "<last/>"};
    const auto read = readAll(streamOf(clip.bytes()));

    EXPECT_THAT(read->errors.reports, IsEmpty());
    EXPECT_THAT(read->metadata.events, ElementsAre("start", "xml <first/>", "xml ", "model", "xml <last/>", "end"));
    EXPECT_EQ(dataOf(read->essence), clip.pictures);
    EXPECT_EQ(read->index.segments.size(), 3U);
    // The last of the six edit units is number 5, so its mark closes the system events.
    const Bytes mark = createVEXAPackageKLVMetadata(std::wstring(L"mark 5"));
    EXPECT_EQ(read->system.events.back(), "package" + describe(createVEXAPackageMetadata(UMID::zero(), mark)));

    HandDrivenClip again = clip;
    again.model = read->metadata.preface();
    // The comma expression cuts the copy to 8192 bytes and then returns it. Only the start of the
    // file is compared, which shows that a model that was read can be written again with the same
    // result.
    const auto headerOf = [](Bytes file) { return file.resize(8192), file; };
    EXPECT_EQ(headerOf(again.bytes()), headerOf(clip.bytes()));
}

TEST(Reader, FalseLengthOfAnXMLDocumentIsAShortRead) {
    const HandDrivenClip clip;
    Bytes file = clip.bytes();
    const Bytes item = join({hex("83 000007"), bytesOf("<clip/>")});
    // The nine new bytes replace the four of the old length and the first five of the text, so the
    // file keeps its size. The length now claims far more than the file holds, and the read must
    // fail as a short one.
    std::ranges::copy(hex("88 7fffffffffffff00"), file.begin() + offsetOf(item, file));
    EXPECT_THROWS_TEXT(readAll(streamOf(file)), klvutil::parse_error, "unsuccessful read()");
}

TEST(Reader, KnowsAnApplicationsElementKeysOnlyThroughItsClassifier) {
    // Plain member functions, as an application writes them.
    struct Classifier : VEXAGCEssenceKeyClassifier {
        // Index 8 is the ninth byte of the key, which is 0e in the picture key set below.
        bool isEssenceElement(const KLVKey& key) override { return key[8] == 0x0E; }
        bool isPictureElement(const KLVKey&) override { return false; }
        bool isSoundElement(const KLVKey&) override { return false; }
        bool isDataElement(const KLVKey& key) override { return isEssenceElement(key); }
        bool isCompoundElement(const KLVKey&) override { return false; }
    };
    HandDrivenClip clip;
    clip.pictureKey = "06.0e.2b.34.01.02.01.01.0e.7f.01.01.01.01.01.01"_ul;
    // Without the classifier the elements are not taken for essence and none reaches the handler.
    EXPECT_THAT(readAll(streamOf(clip.bytes()))->essence.elements, IsEmpty());

    const auto reader = createVEXAReader(streamOf(clip.bytes()));
    Recorders read(*reader);
    reader->setEssenceKeyClassifier(std::make_shared<Classifier>());
    reader->read();
    // The last picture has 600 + 5 * 100 = 1100 bytes, and it arrives as data because the
    // classifier says so.
    EXPECT_THAT(read.essence.events, testing::Contains("data 1100"));
}

TEST(EssenceSplitter, KnowsThePrivateElementKeysInEveryVersion) {
    const struct {
        KLVKey key;
        bool picture;
    } cases[] = {
        {elementKeys::ulvoRawPicture, true},
        {elementKeys::rvelPicture, true},
        {"06.0e.2b.34.01.02.01.01.0e.06.03.01.15.01.40.00"_ul, true},
        {"06.0e.2b.34.01.02.01.01.0e.06.03.01.17.01.40.00"_ul, false},
    };
    // No classifier is given, so the answers come from the splitter's own knowledge of the keys.
    const VEXAEssenceSplitter splitter(nullptr, false);
    for (const auto& [key, picture] : cases) {
        // The version byte is replaced in each key, and the answers must stay the same.
        for (const std::uint8_t version : std::to_array<std::uint8_t>({0x01, 0x06, 0x0D})) {
            const KLVKey versioned = key.with(KLVKey::versionByte, version);
            SCOPED_TRACE(toString(versioned));
            EXPECT_TRUE(splitter.isEssenceElement(versioned));
            EXPECT_EQ(splitter.isPictureElement(versioned), picture);
            EXPECT_EQ(splitter.isDataElement(versioned), !picture);
            EXPECT_FALSE(splitter.isSoundElement(versioned));
            EXPECT_FALSE(splitter.isCompoundElement(versioned));
        }
    }
}

TEST(EssenceSplitter, AsksTheClassifierAgainAtEachDelivery) {
    // An application's classifier may keep count or change its mind, so each whole element and each chunk asks it.
    struct Classifier : VEXAGCEssenceKeyClassifier {
        bool isEssenceElement(const KLVKey& key) override { return ask("essence", key); }
        bool isPictureElement(const KLVKey&) override { return ask("picture", {}); }
        bool isSoundElement(const KLVKey&) override { return ask("sound", {}); }
        bool isDataElement(const KLVKey& key) override { return ask("data", key); }
        bool isCompoundElement(const KLVKey&) override { return ask("compound", {}); }
        // The picture, sound and compound questions pass an empty key, which has no 0E at index 8,
        // so they are answered with no. Only the essence and data questions can be answered with
        // yes.
        bool ask(const std::string& test, const KLVKey& key) {
            calls.push_back(test);
            return key[8] == 0x0E;
        }
        std::vector<std::string> calls;
    };
    struct ChunkedHandler : RecordingGCHandler, MXFGCChunkedEssenceHandler {
        // Accepts each chunk as offered and leaves the offset, the length and the buffer pointer
        // as they are.
        bool wantsEssenceChunk(const KLVKey&, std::uint64_t, std::uint64_t&, std::uint64_t&, char*&) override {
            return true;
        }
    };
    constexpr KLVKey soundKey = "06.0e.2b.34.01.02.01.01.0d.01.03.01.16.01.01.00"_ul;
    constexpr KLVKey applicationKey = "06.0e.2b.34.01.02.01.01.0e.7f.01.01.01.01.01.01"_ul;
    using Lines = std::vector<std::string>;
    const struct {
        KLVKey key;
        bool inChunks;
        Lines calls;
        Lines events;
    } cases[] = {
        // The kit knows the sound key, and so asks the classifier only whether it is a picture.
        {soundKey, false, {"picture", "picture"}, {"sound 2"}},
        {applicationKey, false, {"essence", "picture", "sound", "data", "picture", "sound", "data"}, {"data 2"}},
        {applicationKey,
         true,
         {"essence", "picture", "sound", "data", "picture", "sound", "data", "picture", "sound", "data"},
         {"data 1", "data 1"}},
    };
    for (const auto& [key, inChunks, calls, events] : cases) {
        SCOPED_TRACE(toString(key) + (inChunks ? " in chunks" : " whole"));
        const auto classifier = std::make_shared<Classifier>();
        VEXAEssenceSplitter splitter(classifier, false);
        RecordingGCHandler whole;
        ChunkedHandler chunked;
        // The static type says nothing of chunks, so the splitter has to find the chunk interface
        // on the object itself.
        RecordingGCHandler& read = inChunks ? chunked : whole;
        splitter.setEssenceHandler(&read);
        splitter.startStream(true);
        // The announced length is 2 in both cases: one value of two bytes, or two values of one
        // byte.
        splitter.startIndividualItem(key, 2);
        if (inChunks) {
            splitter.value("a", 1);
            splitter.value("b", 1);
        } else {
            splitter.value("ab", 2);
        }
        splitter.endIndividualItem(key);
        EXPECT_EQ(classifier->calls, calls);
        EXPECT_EQ(read.events, events);
    }
}

TEST(Reader, FileDeviceGivesTheSameEventsAsAFileStream) {
    const HandDrivenClip clip;
    const TemporaryFile file(clip.bytes());
    const auto expected = readAll(std::make_shared<std::ifstream>(file.path, std::ios::binary));

    using brelo::fam_source;
    for (const int hints : {0, fam_source::hint_caching_none}) {
        const auto stream =
            std::make_shared<boost::iostreams::stream<fam_source>>(file.path.string(), std::ios::in, hints);
        const auto read = readAll(stream);
        EXPECT_EQ(read->events(), expected->events());
        EXPECT_EQ(dataOf(read->essence), clip.pictures);

        struct HintWatcher : DullMXFStructureHandler {
            // A partition pack arrives while initialize() is still running, so this is the moment
            // to look at hints that hold only for that time.
            void partitionPack(const KLVKey&, const MXFPartitionPack&, std::uint64_t) override {
                seen = source->hints();
            }
            const fam_source* source = nullptr;
            int seen = 0;
        } watcher;
        // The first star gives the stream and the second the device inside it, so the watcher
        // looks at the device in use and not at a copy.
        watcher.source = &**stream;
        const auto random = createVEXARandomReader(stream);
        random->setStructureHandler(borrow(watcher));
        random->initialize();
        // Initialization adds the sector hint to those the device was opened with and puts the old
        // ones back when it is done.
        EXPECT_EQ(watcher.seen, hints | fam_source::hint_read_sectors);
        EXPECT_EQ((*stream)->hints(), hints);
    }
}

/// The position at the start and at the end of every element, as a filter in front of the reader's splitter sees it.
class PositionRecorder : public KLVElementEvents<DullKLVFilter> {
public:
    std::vector<std::int64_t> positions;

    // The pointer is kept for the recorder's own use, and the call is passed on so that the base
    // class learns of the locator too.
    void setLocator(const Locator& locator) override {
        locator_ = &locator;
        KLVElementEvents::setLocator(locator);
    }

protected:
    bool startElement(const KLVElementStart& start) override {
        // The position is taken before the event is passed on, so that nothing further down the
        // chain can move it first.
        positions.push_back(locator_->streampos());
        return sendStart(handler(), start);
    }

    void endElement(KLVElementKind kind, const KLVKey& key) override {
        positions.push_back(locator_->streampos());
        sendEnd(handler(), kind, key);
    }

private:
    // Read without a null check, so setLocator() must come before the first element.
    const Locator* locator_ = nullptr;
};

TEST(Reader, StartsWhereTheStreamStandsAndGivesTheStreamsOwnPositions) {
    const HandDrivenClip clip;
    const Bytes file = join({Bytes(77, 0xEE), clip.bytes()});
    constexpr std::int64_t before = 100;
    // The stream begins with 100 bytes that are not part of the file. They are 06, the first byte
    // of a KLV key, so a reader that began at 0 would not take them for the run-in of EE bytes.
    const Bytes behind = join({Bytes(before, 0x06), file});
    const TemporaryFile onDisk(behind);

    const auto read = [](const std::shared_ptr<std::istream>& stream, std::int64_t from, PositionRecorder& filter) {
        stream->seekg(from);
        const auto reader = createVEXAReader(stream, VEXAValidationMode::detailed);
        // Held by pointer because the recorders are handed back to the caller after the reader is
        // gone.
        auto recorders = std::make_unique<Recorders>(*reader);
        reader->setKLVFilter(borrow(filter));
        reader->read();
        EXPECT_TRUE(stream->eof()) << "a read is not rewound";
        return recorders;
    };
    // Shifts expected positions by the bytes in front: 77 becomes 177. A negative value is no
    // place in the stream and stays as it is.
    const auto moved = [](std::vector<std::int64_t> positions) {
        for (std::int64_t& position : positions)
            position += position < 0 ? 0 : before;
        return positions;
    };
    PositionRecorder fromStart;
    const auto expected = read(streamOf(file), 0, fromStart);
    // Makes sure that there is at least one report, so that the comparison of error positions
    // below has something to compare.
    ASSERT_THAT(expected->errors.reports, testing::Contains(testing::HasSubstr("operational pattern with run-in")));
    ASSERT_EQ(expected->structure.events.front(), "runIn 77");

    const std::shared_ptr<std::istream> streams[] = {streamOf(behind),
                                                     std::make_shared<std::ifstream>(onDisk.path, std::ios::binary)};
    for (const auto& stream : streams) {
        PositionRecorder filter;
        const auto got = read(stream, before, filter);
        // The events include the run-in, which must still be 77 and not 177: its length counts
        // from where the stream stood, while positions count from the start of the stream.
        EXPECT_EQ(got->events(), expected->events());
        EXPECT_EQ(got->errors.reports, expected->errors.reports);
        EXPECT_EQ(got->errors.positions, moved(expected->errors.positions));
        EXPECT_EQ(filter.positions, moved(fromStart.positions));
    }
}

TEST(Readers, WithoutAStreamFailWhenTheyRead) {
    // The readers can be created without a stream, and the check comes with the first read. Only
    // readPartition() answers with false instead.
    EXPECT_CHECK_FAILS(createVEXAReader(nullptr)->read(), "has stream");
    EXPECT_CHECK_FAILS(createVEXARandomReader(nullptr)->initialize(), "has stream");
    EXPECT_CHECK_FAILS(createVEXARandomReader(nullptr)->readIndex(0, false), "has stream");
    EXPECT_CHECK_FAILS(createVEXAPartialReader(nullptr)->readRunIn(), "has stream");
    EXPECT_FALSE(createVEXAPartialReader(nullptr)->readPartition(0));
}

class WithRunIn : public testing::TestWithParam<std::size_t> {
protected:
    const HandDrivenClip clip;
    // Built from the clip, so it must be declared after it. The parameter is the number of run-in
    // bytes.
    const Bytes file = join({Bytes(GetParam(), 0xEE), clip.bytes()});
};

INSTANTIATE_TEST_SUITE_P(Sizes, WithRunIn, testing::Values(0, 77));

TEST_P(WithRunIn, RandomReaderFindsEveryEditUnitWhetherItLearnsOrIsFed) {
    for (const bool fed : {false, true}) {
        const auto random = createVEXARandomReader(streamOf(file));
        // When fed, the random reader gets partitions and index from an ordinary reader's pass.
        // Otherwise nothing initializes it here, and it must learn them by itself at the first
        // request.
        if (fed) {
            const auto feeder = createVEXAReader(streamOf(file));
            feeder->setStructureHandler(borrow(random->getInitializationStructureHandler()));
            feeder->setIndexHandler(borrow(random->getInitializationIndexHandler()));
            feeder->read();
        }
        Recorders read(*random);
        // The order jumps back and forth between partitions, and 3 before 2 also goes backwards
        // within one.
        for (const std::uint64_t unit : {5U, 0U, 3U, 2U, 4U, 1U}) {
            random->readEssence(HandDrivenClip::bodySID, unit);
            EXPECT_EQ(read.essence.elements.back().data, clip.pictures[unit]);
        }
        // What the reader looks up for itself must not show up as structure events.
        EXPECT_THAT(read.structure.events, IsEmpty());

        read.essence.events.clear();
        // Units 1 and 2 lie in different body partitions, yet they come out as one stream with a
        // single start and end. Body SID 0 works here as well as the clip's own 2.
        random->readEssence(0, 1, 2);
        EXPECT_THAT(read.essence.events, ElementsAre("start", "[", "picture 700", "]", "[", "picture 800", "]", "end"));
        random->readMetadata(VEXARandomReader::defaultPartition);
        EXPECT_THAT(read.metadata.events, ElementsAre("start", "model", "xml <clip/>", "end"));
        random->readIndex(0, false);
        EXPECT_THAT(read.index.events, ElementsAre("start", "segment 0+2", "segment 2+2", "segment 4+2", "end"));
        // An explicit call does report the structure: the header, three body partitions and the
        // footer.
        random->initialize();
        EXPECT_EQ(read.structure.partitions.size(), 5U);
        EXPECT_EQ(read.errors.reports.empty(), GetParam() == 0) << "OP1a allows no run-in";
    }
}

TEST_P(WithRunIn, PartialReaderWalksThePartitionsOfTheRandomIndex) {
    const auto reader = createVEXAPartialReader(streamOf(file));
    RecordingStructureHandler structure;
    RecordingModelHandler metadata;
    RecordingIndexHandler index;
    reader->setStructureHandler(borrow(structure));
    reader->setMetadataHandler(borrow(metadata));
    reader->setIndexHandler(borrow(index));

    ASSERT_EQ(reader->readRunIn(), GetParam());
    ASSERT_TRUE(reader->readRandomIndexPack());
    // The entries are copied because the recorder goes on receiving events during the loop. Their
    // offsets count from the header partition, so the run-in must be added.
    for (const MXFRandomIndexEntry& entry : std::vector(structure.randomIndex))
        EXPECT_TRUE(reader->readPartition(GetParam() + entry.byteOffset));
    EXPECT_EQ(structure.partitions.size(), 5U);
    EXPECT_EQ(index.segments.size(), 3U);
    EXPECT_THAT(metadata.events, ElementsAre("start", "model", "xml <clip/>", "end"));
    // One byte past the header partition no partition pack starts, and the answer is false, not an
    // exception.
    EXPECT_FALSE(reader->readPartition(GetParam() + 1));
}

class PartialExtractor : public testing::Test {
protected:
    struct FixedSizer : VEXAFrameSizer {
        std::uint64_t frameSize(const char*, std::uint64_t, std::uint64_t) override { return size; }
        std::uint64_t size = 0;
    };

    // Counts the bytes asked for in block reads, so that a test can tell data that was fetched
    // from data that was skipped.
    struct CountingBuffer : std::stringbuf {
        using std::stringbuf::stringbuf;
        std::streamsize xsgetn(char* target, std::streamsize count) override {
            fetched += count;
            return std::stringbuf::xsgetn(target, count);
        }
        std::streamsize fetched = 0;
    };

    // Each picture keeps its own first bytes and is filled up to 100000, which is large enough for
    // a needless read to show in the count.
    PartialExtractor() {
        clip.pictureKey = elementKeys::rvelPicture;
        for (Bytes& picture : clip.pictures)
            picture.resize(100000, 0xAB);
    }

    /// The frames that come out, cut to `size`.
    std::vector<Bytes> extract(std::uint64_t size) {
        RecordingGCHandler essence;
        return extract(size, essence);
    }

    /// The frames that `essence` receives, cut to `size`.
    std::vector<Bytes> extract(std::uint64_t size, RecordingGCHandler& essence) {
        // The stream made below does not own this buffer. It is declared before the reader and so
        // is destroyed after it.
        CountingBuffer buffer(asString(clip.bytes()));
        FixedSizer sizer;
        sizer.size = size;
        const auto extractor = createVEXARVELPartialExtractor();
        extractor->setEssenceHandler(borrow(essence));
        extractor->setFrameSizer(borrow(sizer));
        const auto reader = createVEXAReader(std::make_shared<std::istream>(&buffer));
        // Frames go from the reader to the extractor, which cuts them to the sizer's answer and
        // passes them to the given handler.
        reader->setEssenceHandler(extractor->getEssenceHandler());
        reader->read();
        fetched = buffer.fetched;
        return dataOf(essence);
    }

    HandDrivenClip clip;
    std::streamsize fetched = 0;
};

TEST_F(PartialExtractor, FetchesOnlyTheWantedStartOfEachFrame) {
    for (const std::size_t size : {0U, 100U, 128U, 129U, 70000U, 100000U}) {
        std::vector<Bytes> expected = clip.pictures;
        for (Bytes& picture : expected)
            picture.resize(size);
        EXPECT_EQ(extract(size), expected) << size;
        // The 4000 bytes leave room for keys, lengths and the other items read on the way. At size
        // 100 the limit is 4600, against 600000 bytes of frames.
        EXPECT_LT(fetched, 6 * size + 4000) << size;
    }
}

TEST_F(PartialExtractor, RefusesASizeBeyondTheFrameAndPassesOtherPicturesWhole) {
    // The largest 64-bit value must be refused and not wrap around when it is added to an offset.
    EXPECT_CHECK_FAILS(extract(~std::uint64_t{0}), "valid chunk offset");
    clip.pictures[0].resize(128);
    EXPECT_CHECK_FAILS(extract(129), "valid chunk offset");
    // With this key the frames are not cut, so a first picture of 128 bytes passes although the
    // sizer says 129.
    clip.pictureKey = elementKeys::ulvoRawPicture;
    EXPECT_EQ(extract(129), clip.pictures);
}

TEST_F(PartialExtractor, AsksTheHandlerBeforeItReadsTheFrame) {
    struct Refusing : RecordingGCHandler {
        bool wantsEssence(const KLVKey& key, std::uint64_t length, char*&) override {
            asked.emplace_back(key, length);
            return false;
        }
        std::vector<std::pair<KLVKey, std::uint64_t>> asked;
    } refusing;
    for (Bytes& picture : clip.pictures)
        picture.resize(128);
    EXPECT_THAT(extract(129, refusing), IsEmpty()) << "a refused frame is never read, so it need not fit";
    // The handler is asked with the cut length of 129, not the 128 bytes that the frame has, and
    // once for each of the six frames.
    EXPECT_THAT(refusing.asked, ElementsAre(std::pair(clip.pictureKey, 129U), testing::_, testing::_, testing::_,
                                            testing::_, testing::_));
    EXPECT_LT(fetched, 6 * 128 + 4000);
}

TEST_F(PartialExtractor, ExtractsFramesWhateverTheVersionOfTheirKey) {
    for (const std::uint8_t version : std::to_array<std::uint8_t>({0x01, 0x0D})) {
        clip.pictureKey = elementKeys::rvelPicture.with(KLVKey::versionByte, version);
        std::vector<Bytes> expected = clip.pictures;
        for (Bytes& picture : expected)
            picture.resize(200);
        RecordingGCHandler essence;
        EXPECT_EQ(extract(200, essence), expected) << int{version};
        // The raw bytes are compared, so the version byte must arrive as it was written.
        EXPECT_EQ(essence.elements.at(0).key.bytes, clip.pictureKey.bytes);
        EXPECT_LT(fetched, 6 * 200 + 4000) << int{version};
    }
}

} // namespace
} // namespace vexa
