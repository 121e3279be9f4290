/*
 * Tests the way between content packages and KLV in both directions. `MXFGCMuxer` turns structure,
 * system and essence calls into KLV, which is compared with bytes put together by hand.
 * `MXFGCSplitter` turns KLV events back into such calls, which a recording handler lists as lines
 * of text. Most splitter tests feed it through a real KLV reader; others send single events, which
 * requires `startStream(true)` first. The last test drives `MXFGCIndexer` with positions set by
 * hand instead of written data.
 */
#include "mxf/container/sample_elements.h"
#include "support/failure.h"
#include "support/recording_error_handler.h"
#include "support/recording_gc_handlers.h"
#include "vexa/klv/reader.h"
#include "vexa/klv/write_element.h"
#include "vexa/klv/writer.h"
#include "vexa/mxf/container/indexer.h"
#include "vexa/mxf/container/muxer.h"
#include "vexa/mxf/container/splitter.h"
#include "vexa/util/parse_error.h"

#include <sstream>

namespace vexa::test::gc {
namespace {

constexpr std::uint64_t unknownLength = MXFGCChunkedEssenceHandler::UNKNOWN_KLV_LENGTH;
constexpr KLVKey dataKey = pictureKey.with(12, 0x07);
constexpr KLVKey compoundKey = pictureKey.with(12, 0x18);
// Byte 5 selects how lengths inside the pack are coded. With 0x24 each item has a one-byte length,
// which the expected bytes "02 0405 00" rely on.
constexpr KLVKey itemPackKey = systemPackKey.with(5, 0x24).with(14, 9);

// The reader sends the start and the end of the stream too, so a splitter can be used for several
// calls in a row.
void split(ByteSpan bytes, MXFGCSplitter& splitter) {
    std::istringstream input(asString(bytes));
    GenericKLVReader(&splitter).read(input, 0);
}

class GCMuxer : public testing::Test {
protected:
    // The muxer's essence handler is also a chunked one, which the cast reaches; it would throw
    // otherwise. The chunk length and buffer that come back are not needed, because the tests
    // choose their own chunks.
    void announceChunk(const KLVKey& key, std::uint64_t length, std::uint64_t offset) {
        std::uint64_t chunkLength = 0;
        char* buffer = nullptr;
        dynamic_cast<MXFGCChunkedEssenceHandler&>(essence).wantsEssenceChunk(key, length, offset, chunkLength, buffer);
    }
    Bytes written() const { return bytesOf(output.view()); }

    // The members are built in this order, and each one refers to those before it.
    std::ostringstream output;
    GenericKLVWriter writer{output};
    MXFGCMuxer muxer{writer};
    MXFGCStructureHandler& structure = muxer.structureHandler();
    MXFGCEssenceHandler& essence = muxer.essenceHandler();
};

TEST_F(GCMuxer, PadsEachRegionAndTheSplitterFindsTheSamePackages) {
    structure.startStream(32);
    for (int package = 0; package < 2; ++package) {
        // The three system elements take 22 + 24 + 24 = 70 bytes, so the fixed region of 128 ends
        // with 58 bytes of fill.
        structure.startFixedSizeElement(128);
        muxer.systemHandler().systemFixedLengthPack(systemPackKey, {1, 2});
        muxer.systemHandler().systemLocalSet(packageSetKey, {{0x83, {3}}});
        muxer.systemHandler().systemVariableLengthPack(itemPackKey, {{4, 5}, {}});
        structure.endFixedSizeElement();
        // An alignment of 0 falls back to the 32 bytes given to `startStream`. The picture takes
        // 25 bytes, and the 7 left to 32 are too few for a fill item, so the region goes on to 64
        // with 39 bytes of fill.
        structure.startVariableSizeElement(0);
        // The two announced chunks share one key and length, so the picture comes out as a single
        // element of five bytes.
        announceChunk(pictureKey, 5, 0);
        essence.pictureElement(pictureKey, "abc", 3);
        announceChunk(pictureKey, 5, 3);
        essence.pictureElement(pictureKey, "de", 2);
        structure.endVariableSizeElement();
        // 20 + 22 + 22 bytes reach the alignment of 64 exactly, so no fill follows. Each package
        // thus has 128 + 64 + 64 = 256 bytes.
        structure.startVariableSizeElement(64);
        essence.soundElement(soundKey, nullptr, 0);
        essence.dataElement(dataKey, "xy", 2);
        essence.compoundElement(compoundKey, "zz", 2);
        structure.endVariableSizeElement();
    }
    structure.endStream();

    const Bytes package =
        join({element(systemPackKey, hex("0102")), element(packageSetKey, hex("83 0001 03")),
              element(itemPackKey, hex("02 0405 00")), fill(58), element(pictureKey, bytesOf("abcde")), fill(39),
              element(soundKey, {}), element(dataKey, bytesOf("xy")), element(compoundKey, bytesOf("zz"))});
    ASSERT_EQ(written(), join({package, package}));
    EXPECT_EQ(std::streamoff(muxer.locator().streampos()), 512);

    RecordingGCHandler read;
    MXFGCSplitter splitter(&read, &read, &read);
    split(written(), splitter);
    Lines expected{"start"};
    for (int i = 0; i < 2; ++i) {
        expected.insert(expected.end(), {"[", "pack 0100 0102", "set 0201 83=03", "items 0900 =0405 =", "picture 5",
                                         "sound 0", "data 2", "compound 2", "]"});
    }
    expected.emplace_back("end");
    EXPECT_EQ(read.events, expected);
    // Each package has four essence elements, so index 4 is the picture of the second one. The
    // length form is reported once, not for each element.
    EXPECT_EQ(read.elements.at(4).data, bytesOf("abcde"));
    EXPECT_EQ(read.berForms, Bytes{0x83});
}

TEST_F(GCMuxer, ChoosesTheLengthForm) {
    structure.startStream(0);
    // Sends one element through a fresh writer and returns the start of its length field, which
    // follows the 16 bytes of key. The writer is gone afterwards, so each call sets a new one.
    const auto lengthField = [&](std::uint64_t length, std::size_t size) {
        std::ostringstream bytes;
        GenericKLVWriter out(bytes);
        out.startStream(true);
        muxer.setHandler(&out);
        const std::string data(length, 'x');
        essence.pictureElement(pictureKey, data.data(), length);
        return bytesOf(bytes.view().substr(16, size));
    };
    // 0xFFFFFF is the largest length that three bytes hold. One more switches to a field of eight
    // bytes.
    EXPECT_EQ(lengthField(0xFFFFFF, 4), hex("83 FFFFFF"));
    EXPECT_EQ(lengthField(0x1000000, 8), hex("87 00000001000000"));
    essence.berLengthForm(0x81);
    EXPECT_EQ(lengthField(9, 2), hex("81 09"));
}

TEST_F(GCMuxer, ChecksChunksAndAlignment) {
    structure.startStream(300);
    // 512 is not a multiple of 300. The refused call opens no region, so no fill appears in the
    // output below.
    EXPECT_CHECK_FAILS(structure.startVariableSizeElement(512), "alignment is multiple of KAG size");
    EXPECT_CHECK_FAILS(essence.pictureElement(pictureKey, nullptr, 4), "essence data is present");
    // With an unknown length, the element stays open after its first four bytes. The next calls
    // show that another element may not begin, and that a further chunk must have the same key and
    // start at offset 4.
    announceChunk(pictureKey, unknownLength, 0);
    essence.pictureElement(pictureKey, "abcd", 4);
    EXPECT_CHECK_FAILS(announceChunk(soundKey, 6, 0), "not in chunked essence");
    EXPECT_CHECK_FAILS(announceChunk(soundKey, 6, 4), "in chunked essence");
    EXPECT_CHECK_FAILS(announceChunk(pictureKey, 6, 3), "correct chunk offset");
    EXPECT_CHECK_FAILS(essence.soundElement(soundKey, "ef", 2), "correct chunked essence key");
    // The total may still be named later. From here on it is 6, which refuses both a different
    // total and a chunk of three bytes where two are left.
    announceChunk(pictureKey, 6, 4);
    EXPECT_CHECK_FAILS(announceChunk(pictureKey, 7, 4), "correct chunked length");
    EXPECT_CHECK_FAILS(essence.pictureElement(pictureKey, "efg", 3), "correct chunked length");
    essence.pictureElement(pictureKey, "ef", 2);
    essence.soundElement(soundKey, "g", 1);
    // The length was unknown when the field was written, so it holds zero even though the element
    // ended at six bytes.
    EXPECT_EQ(written(),
              join({pictureKey.bytes, hex("87 00000000000000"), bytesOf("abcdef"), element(soundKey, bytesOf("g"))}));
}

TEST(GCSplitter, ReportsWhatDoesNotBelongAndGoesOn) {
    const auto tiny = [](const KLVKey& key) { return element(key, {}); };
    const Bytes s = element(systemPackKey, hex("01")), p = tiny(pictureKey), a = tiny(soundKey);
    const KLVKey foreignItem = pictureKey.with(12, 0x0A), foreignPack = systemPackKey.with(12, 0x05);
    // The label goes into the input as a bare key without length or value.
    const KLVKey label = pictureKey.with(4, 0x04);
    const auto line = [](const std::string& text, const KLVKey& key) {
        return "error " + text + " - " + toString(key);
    };
    const struct {
        Bytes input;
        Lines events;
        Lines reports;
    } cases[] = {
        {join({fill(20), p, a, tiny(pictureKey.with(7, 2)), a}),
         {"start", "[", "picture 0", "sound 0", "]", "[", "picture 0", "sound 0", "]", "end"},
         {line("4C4D0003 unexpected GC essence element", soundKey)}},
        {join({p, s}),
         {"start", "[", "picture 0", "pack 0100 01", "]", "end"},
         {line("4C4D0003 unexpected GC system element", systemPackKey)}},
        {join({s, tiny(foreignPack), label.bytes}),
         {"start", "[", "pack 0100 01", "]", "end"},
         {line("4C4D0001 invalid GC system element", foreignPack), line("4C4D0001 invalid GC element", label)}},
        {tiny(foreignItem), {"start", "[", "end"}, {line("4C4D0001 invalid GC essence element", foreignItem)}},
    };
    RecordingGCHandler read;
    MXFGCSplitter splitter(&read, &read, &read);
    for (const auto& [input, events, reports] : cases) {
        RecordingErrorHandler errors;
        splitter.setErrorHandler(&errors);
        read.events.clear();
        split(input, splitter);
        EXPECT_EQ(read.events, events);
        EXPECT_EQ(errors.reports, reports);
    }
}

TEST(GCSplitter, ReadsIntoASuppliedBufferOnlyForItsOwnElement) {
    struct : RecordingGCHandler {
        bool wantsEssence(const KLVKey& key, std::uint64_t, char*& buffer) override {
            // The supplied buffer has room for exactly the picture's three bytes. The sound leaves
            // `buffer` untouched and must not land in the picture's, and the data element is
            // turned down altogether.
            if (key == pictureKey)
                buffer = own.data();
            return key != dataKey;
        }
        std::string own = "...";
    } read;
    MXFGCSplitter splitter(nullptr, nullptr, &read);
    split(
        join({element(pictureKey, bytesOf("abc")), element(dataKey, bytesOf("no")), element(soundKey, bytesOf("xyz"))}),
        splitter);
    EXPECT_EQ(read.own, "abc");
    EXPECT_EQ(read.events, (Lines{"picture 3", "sound 3"}));
    EXPECT_EQ(read.elements.at(1).data, bytesOf("xyz"));

    // Sent directly, a value can be longer than its item announced. Four bytes for an item of
    // three must be refused before they overrun the supplied buffer.
    splitter.startStream(true);
    splitter.startIndividualItem(pictureKey, 3);
    EXPECT_CHECK_FAILS(splitter.value("long", 4), "valid GC Splitter essence buffer size");
}

TEST(GCSplitter, DeliversChunksWholeElementsAndEmptyOnesToAChunkedHandler) {
    struct Handler : RecordingGCHandler, MXFGCChunkedEssenceHandler {
        bool wantsEssenceChunk(const KLVKey& key, std::uint64_t, std::uint64_t&, std::uint64_t& chunkLength,
                               char*&) override {
            // The splitter passes in the length that it could deliver, and the handler may lower
            // it. Ten bytes arrive as 4, 4 and 2, while the sound, which is turned down here,
            // comes as a whole through the ordinary call.
            chunkLength = std::min<std::uint64_t>(chunkLength, 4);
            return key == pictureKey;
        }
    } read;
    MXFGCSplitter splitter(nullptr, nullptr, &read);
    split(join({element(pictureKey, Bytes(10)), element(soundKey, Bytes(10)), element(pictureKey, {})}), splitter);
    splitter.startStream(true);
    // An empty element sent directly, with a null pointer for its data, is still delivered.
    writeIndividualItem(splitter, soundKey, nullptr, 0);
    EXPECT_EQ(read.events, (Lines{"picture 4", "picture 4", "picture 2", "sound 10", "picture 0", "sound 0"}));
}

TEST(GCSplitter, NeverBuffersByALengthAlone) {
    RecordingGCHandler read;
    RecordingErrorHandler errors;
    MXFGCSplitter splitter(nullptr, &read, &read);
    splitter.setErrorHandler(&errors);
    // The first picture has 16 MiB, one byte more than the splitter buffers by itself. It is
    // reported and passed over, and the one behind it, at the limit, arrives complete.
    split(join({pictureKey.bytes, hex("84 01000000"), Bytes(0x1000000), element(pictureKey, Bytes(0xFFFFFF))}),
          splitter);
    EXPECT_EQ(read.events, (Lines{"picture 16777216 without data", "picture 16777215"}));
    EXPECT_EQ(errors.reports, Lines{"error 4C4D0004 unsupported GC essence element length - 0x1000000. Supply a buffer "
                                    "in wantsEssence to enable reading larger essence elements"});

    // The inputs claim about 2^56 bytes for a pack, for an item in a pack and for an item in a
    // local set, with no data behind them. They must end in a failed read and not in an attempt to
    // allocate that much.
    const Bytes huge = hex("88 00FFFFFFFFFFFFFF");
    for (const Bytes& damaged : {join({systemPackKey.bytes, huge}), join({itemPackKey.with(5, 4).bytes, huge, huge}),
                                 join({packageSetKey.with(5, 3).bytes, huge, hex("83"), huge})})
        EXPECT_THROWS_TEXT(split(damaged, splitter), klvutil::parse_error, "unsuccessful read()");
}

TEST(GCSplitter, AsksTheKeyTestsOfASubclassAgainAtDelivery) {
    struct Splitter : MXFGCSplitter {
        using MXFGCSplitter::MXFGCSplitter;
        // The key tests are virtual, so a subclass can change what counts as sound. The counter is
        // mutable because the test is const.
        bool isSoundElement(const KLVKey& key) const override {
            ++asked;
            return MXFGCSplitter::isSoundElement(key);
        }
        mutable int asked = 0;
    };
    RecordingGCHandler read;
    Splitter splitter(nullptr, nullptr, &read);
    split(element(soundKey, bytesOf("ab")), splitter);
    EXPECT_EQ(read.events, Lines{"sound 2"});
    // One question comes when the element starts and one when it is delivered. Remembering the
    // first answer would give 1.
    EXPECT_EQ(splitter.asked, 2);
}

TEST(GCSplitter, RefusesEventsOutOfOrder) {
    MXFGCSplitter splitter;
    EXPECT_CHECK_FAILS(splitter.startIndividualItem(pictureKey, 0), "expected individual item");
    // A refused call leaves the state as it was, so the proper `startStream` after it succeeds.
    EXPECT_CHECK_FAILS(splitter.startStream(false), "GC Splitter has accurate lengths");
    splitter.startStream(true);
    EXPECT_CHECK_FAILS(splitter.startStream(true), "GC Splitter in before start state");
    EXPECT_CHECK_FAILS(splitter.startLocalItem(1, 0), "expected GC Splitter local item");
    splitter.startFixedLengthPack(systemPackKey, 1);
    EXPECT_CHECK_FAILS(splitter.value("x", 1), "expected GC Splitter value");
    // The item is accepted although the pack before it was never ended. Its end must then name the
    // same key.
    splitter.startIndividualItem(pictureKey, 0);
    EXPECT_CHECK_FAILS(splitter.endIndividualItem(soundKey), "correct essence key");
}

TEST(GCIndexer, MeasuresPackagesAndItems) {
    struct Indexer : MXFGCIndexer {
        using MXFGCIndexer::MXFGCIndexer;
        void indexEditUnit(std::uint64_t offset, const std::vector<std::uint32_t>& items) override {
            units.emplace_back(offset, items);
        }
        std::vector<std::pair<std::uint64_t, std::vector<std::uint32_t>>> units;
    };
    RecordingGCHandler next;
    KLVMonitor::MonitoredLocator position;
    Indexer indexer(next, position);
    // The position is set before the package starts, because that is where the package's offset is
    // taken from. Each item start is then measured against it.
    const auto send = [&](std::initializer_list<std::streamoff> itemStarts) {
        position.setStreampos(*itemStarts.begin());
        indexer.startContentPackage();
        for (const std::streamoff start : itemStarts) {
            position.setStreampos(start);
            indexer.startItem();
        }
        indexer.endContentPackage();
    };
    // The first item lies at the package's start and gets no entry; the others give 1512 - 1000 =
    // 512 and 5608 - 1000 = 4608.
    send({1000, 1512, 5608});
    // The offset of a package has 64 bits, so one at 4 GiB is fine. An item at that distance from
    // its package does not fit into 32 bits and is refused below.
    send({0x1'0000'0000});
    EXPECT_EQ(indexer.units, (decltype(indexer.units){{1000, {512, 4608}}, {0x1'0000'0000, {}}}));
    EXPECT_EQ(next.events, (Lines{"[", "]", "[", "]"}));
    EXPECT_CHECK_FAILS(send({0, 0x1'0000'0000}), "valid element offset");
}

} // namespace
} // namespace vexa::test::gc
