/*
 * Feeds byte streams to GenericKLVReader and compares the events, positions, errors and stream
 * state that result. `allKinds` and `allKindsEvents` are a matching pair, the bytes and what a
 * handler must see of them, so a change to one needs the same change in the other.
 * onBothKindsOfStream() repeats a check on a seekable stream and on a pipe, because skipping
 * content works differently on the two. failureOf() turns a failed read into one line and checks
 * that the error handler heard the same.
 */
#include "vexa/klv/reader.h"

#include "klv/recording_handler.h"
#include "support/bytes.h"
#include "support/failure.h"
#include "support/pipe_stream.h"
#include "support/recording_error_handler.h"
#include "support/temporary_file.h"
#include "vexa/klv/element.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/smpte_key.h"
#include "vexa/klv/teller.h"
#include "vexa/klv/writer.h"
#include "vexa/util/parse_error.h"

#include <array>
#include <limits>
#include <sstream>

namespace vexa::test {
namespace {

const std::string item = hexOf(itemKey);
// The form with eight length bytes, all bits set: 2^64 - 1, which no signed stream offset can
// hold.
const std::string largestLength = "88 ffffffffffffffff";

// The positions in the events are running sums over these bytes: the first item has 16 of key, 1
// of length and 3 of value, so it ends at 20. A form line appears where the length form differs
// from the one before, which is why the second local set, again in form 83, has none ahead of it.
const Bytes allKinds = hex(item + "03 616263" +                                      // short form
                           hexOf(universalSetKey) + "81 10" + hexOf(labelKey) +      // nothing but a label
                           hexOf(localSetKey) + "83 000009 3c0a 0001 64 0102 0000" + // ends in an empty item
                           hexOf(keyOf(2, 0x1B)) + "83 000007 01020304 81 01 65" +   // four-byte tag, BER length
                           hexOf(keyOf(2, 0x24)) + "02 01 66" +                      // one-byte item lengths
                           hexOf(keyOf(2, 0x05)) + "88 0000000000000001 67" +        // widest form
                           hexOf(keyOf(3, 0x02)) + "00");

// clang-format off
const Lines allKindsEvents{
    "start @0",
    "form 01", "individual item 3 @17", "value 3 @20", "end individual item @20",
    "form 81", "universal set 16 @38", "label 0 @54", "end label @54", "end universal set @54",
    "form 83", "local set 9 @74", "local item 3C0A 1 @78", "value 1 @79", "end local item 3C0A @79",
               "local item 102 0 @83", "end local item 102 @83", "end local set @83",
    "local set 7 @103", "form 81", "local item 1020304 1 @109", "value 1 @110", "end local item 1020304 @110",
                        "end local set @110",
    "form 01", "variable length pack 2 @127", "item 1 @128", "value 1 @129", "end item @129",
               "end variable length pack @129",
    "form 88", "fixed length pack 1 @154", "value 1 @155", "end fixed length pack @155",
    "form 01", "wrapper 0 @172", "end wrapper @172",
    "end @172"};
// clang-format on

/// Runs `check` on a stream that can seek and on one that cannot.
template <typename Check>
void onBothKindsOfStream(const Bytes& bytes, Check check) {
    std::istringstream seekable(asString(bytes));
    PipeStream pipe(bytes);
    for (std::istream* input : std::initializer_list<std::istream*>{&seekable, &pipe}) {
        // Names the stream in a failure message, since the line that fails is the same for both.
        SCOPED_TRACE(input == &pipe ? "pipe" : "seekable");
        check(*input);
    }
}

/// The report of the parse error that ends the read; empty when it ends normally.
std::string failureOf(std::istream& input, KLVHandler& handler) {
    RecordingErrorHandler errors;
    GenericKLVReader reader(&handler);
    reader.setErrorHandler(&errors);
    std::string thrown;
    try {
        reader.read(input, 0);
    } catch (const klvutil::parse_error& error) {
        // The first eight characters are the code in hexadecimal, such as 4C4A0001; the rest of
        // its text is dropped to keep the expected lines short.
        thrown = toString(error.code()).substr(0, 8) + ' ' + error.what();
    }
    // The error handler must have heard the very error that was thrown, once and as fatal, and no
    // warning besides. After a normal end it must have heard nothing.
    EXPECT_EQ(errors.reports, thrown.empty() ? Lines{} : Lines{"fatal " + thrown});
    // Holds on either way out, so a read that throws may not leave a pass open.
    EXPECT_EQ(errors.passesEnded, errors.passesStarted);
    return thrown;
}

TEST(KLVReader, ReportsEveryKindOfElementWithItsPositions) {
    onBothKindsOfStream(allKinds, [](std::istream& input) {
        RecordingKLVHandler handler;
        GenericKLVReader(&handler).read(input, 0);
        EXPECT_EQ(handler.events, allKindsEvents);
        EXPECT_EQ(handler.values, "abcdefg");
        // Running out of input between two elements is the normal end, so failbit must not be set.
        EXPECT_EQ(input.rdstate(), std::ios_base::eofbit);
    });
}

TEST(KLVReader, FeedsTheWriterAnIdenticalCopy) {
    onBothKindsOfStream(allKinds, [](std::istream& input) {
        std::ostringstream copy;
        GenericKLVWriter writer(copy);
        GenericKLVReader(&writer).read(input, 0);
        // Equal bytes, not just equal events: the length forms have to survive as well, even the
        // nine-byte length of the pack whose value is a single byte.
        EXPECT_EQ(bytesOf(copy.str()), allKinds);
    });
}

TEST(KLVElement, BehindATellerReportsWhatTheReaderDoes) {
    std::istringstream input(asString(allKinds));
    RecordingKLVHandler handler;
    KLVTeller teller(input, &handler);
    // Carried from one element to the next, so that a form is reported when it changes and not for
    // each element. Starting without a form makes the first one count as a change.
    std::uint8_t form = berNoForm;
    teller.startStream(true);
    // peek() sets eofbit at the end of the input without an attempt to read another key, which
    // would fail.
    while (input.peek() != EOF)
        createKLVElement(readSMPTEKey(input), input, teller, form, teller.locator(), true)->parse();
    teller.endStream(false);
    EXPECT_EQ(handler.events, allKindsEvents);
    EXPECT_TRUE(input.eof());
}

TEST(KLVReader, PassesOverDeclinedContent) {
    // The local set's content, eeee, is too short for a tag and a length, so the read succeeds
    // just because declined content is not parsed. Positions still count what was passed over: 20
    // + 131072 = 131092.
    const Bytes bytes = join({hex(item + "83 020000"), Bytes(0x20000), hex(hexOf(localSetKey) + "83 000002 eeee")});
    onBothKindsOfStream(bytes, [](std::istream& input) {
        RecordingKLVHandler handler;
        handler.wantsContent = false;
        GenericKLVReader(&handler).read(input, 0);
        EXPECT_EQ(handler.events,
                  (Lines{"start @0", "form 83", "individual item 131072 @20", "end individual item @131092",
                         "local set 2 @131112", "end local set @131114", "end @131114"}));
    });
}

TEST(KLVReader, DeliversTheChunksThatTheHandlerChooses) {
    onBothKindsOfStream(hex(item + "08 6162636465666768"), [](std::istream& input) {
        std::string own(2, '-');
        RecordingKLVHandler handler;
        // Called with the part of the value that is left, and called again after each chunk until
        // it returns false. The first call moves the offset from 0 to 1 and takes "bc"; the second
        // finds 3, moves it to 4 and takes "ef"; the third finds 6 and declines "gh".
        handler.chooseChunk = [&](std::uint64_t& offset, std::uint64_t& length, char*& buffer) {
            EXPECT_EQ(offset + length, 8U);
            if (offset == 6)
                return false;
            // With a buffer of its own the handler gets the bytes there; with a null pointer the
            // reader uses its own memory, so "ef" must not overwrite `own`.
            buffer = offset == 0 ? own.data() : nullptr;
            offset += 1;
            length = 2;
            return true;
        };
        GenericKLVReader(&handler).read(input, 0);
        // The value starts at 17, so the chunks end at 17 + 3 = 20 and 17 + 6 = 23. The declined
        // rest is passed over before the item ends at 25.
        EXPECT_EQ(handler.events, (Lines{"start @0", "form 01", "individual item 8 @17", "value 2 @20", "value 2 @23",
                                         "end individual item @25", "end @25"}));
        EXPECT_EQ(handler.values, "bcef");
        EXPECT_EQ(own, "bc");
    });
}

TEST(KLVReader, SplitsALongValueIntoPieces) {
    PipeStream input(join({hex(item + "83 010001"), Bytes(0x10001)}));
    RecordingKLVHandler handler;
    // A pipe cannot tell its position, so the reader counts on from the 1000 it is given: 1000 +
    // 20 is where the value starts, and the first piece ends 65536 bytes later.
    GenericKLVReader(&handler).read(input, 1000);
    EXPECT_EQ(handler.events, (Lines{"start @1000", "form 83", "individual item 65537 @1020", "value 65536 @66556",
                                     "value 1 @66557", "end individual item @66557", "end @66557"}));
}

TEST(KLVReader, RefusesAChunkOutsideTheValue) {
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    // The last one is valid once, and goes back when it is chosen again.
    for (const auto& chunk : {std::array<std::uint64_t, 2>{1, 4}, {5, 0}, {2, largest}, {largest, 2}, {0, 1}}) {
        PipeStream input(hex(item + "04 61626364"));
        RecordingKLVHandler handler;
        handler.chooseChunk = [&](std::uint64_t& offset, std::uint64_t& length, char*&) {
            offset = chunk[0];
            length = chunk[1];
            return true;
        };
        EXPECT_CHECK_FAILS(GenericKLVReader(&handler).read(input, 0), "valid chunk offset");
    }
}

TEST(KLVReader, ReportsMalformedInputOnceAndEndsTheStreamAsStopped) {
    const KLVKey foreignKey = itemKey.with(3, 0x35);
    const std::string shortRead = "4C4A0001 unsuccessful read()";
    const std::string unimplemented = "4C4B0001 unimplemented SMPTE KLV coding - ";
    // The rows go from input that is cut short, through length forms and keys that the reader does
    // not take, to sets whose content does not fit. In the last three the bytes are all there but
    // the declared length is too small: the local item needs 2 + 2 + 1 = 5 bytes in a set of 4,
    // the label 16 in a set of 15, and the pack item 2 + 1 = 3 in a pack of 2.
    const std::pair<std::string, std::string> cases[] = {
        {"", shortRead},
        {item + "00 060e2b", shortRead},
        {item + "83 00", shortRead},
        {item + largestLength + "61", shortRead},
        {item + "80", "4C4B0002 invalid BER long form - 0x80"},
        {item + "89", "4C4B0002 invalid BER long form - 0x89"},
        {hexOf(foreignKey), "4C4B0001 invalid SMPTE key - " + toString(foreignKey)},
        {hexOf(keyOf(2, 0x02)), unimplemented + toString(keyOf(2, 0x02))},
        {hexOf(keyOf(5, 0x01)), unimplemented + toString(keyOf(5, 0x01))},
        {hexOf(keyOf(2, 0x0B)) + "00", "4C4B0001 invalid local set type - 0x0B"},
        {hexOf(keyOf(2, 0x83)) + "00", "4C4B0001 invalid local set type - 0x83"},
        {hexOf(keyOf(2, 0x14)) + "00", "4C4B0001 invalid variable length pack type - 0x14"},
        {hexOf(keyOf(3, 0x03)) + "00", "4C4B0001 invalid wrapper type - 0x03"},
        {hexOf(localSetKey) + "04 0102 0001 61", "4C4B0003 incorrect local set length"},
        {hexOf(universalSetKey) + "0f" + hexOf(labelKey), "4C4B0003 incorrect universal set length"},
        {hexOf(keyOf(2, 0x44)) + "02 0001 61", "4C4B0003 incorrect variable length pack length"},
    };
    for (const auto& row : cases) {
        onBothKindsOfStream(hex(row.first), [&](std::istream& input) {
            RecordingKLVHandler handler;
            EXPECT_EQ(failureOf(input, handler), row.second) << row.first;
            // The handler still gets endStream(true), so it can clean up after a failure too.
            EXPECT_TRUE(handler.events.back().starts_with("stopped")) << row.first;
        });
    }
}

TEST(KLVReader, NoticesACutDeclinedValueOnlyWhereItCannotSeekPastTheEnd) {
    DullKLVHandler decliner;
    // Each length promises more than the one byte that follows. `inFile` is the failure expected
    // for a file, empty where seeking past the end succeeds and the read then ends as usual.
    for (const auto& [length, inFile] : {std::pair<std::string, std::string>{"7f", ""},
                                         {"83 100000", ""},
                                         {"88 7fffffffffffffff", "4C4A0001 unsuccessful seekg()"},
                                         {largestLength, "4C4A0001 unsuccessful seekg()"}}) {
        const Bytes bytes = hex(item + length + "61");
        // A real file is needed here, because a string stream refuses to seek past its end and a
        // file does not.
        const TemporaryFile file(bytes);
        std::ifstream input(file.path, std::ios::binary);
        EXPECT_EQ(failureOf(input, decliner), inFile) << length;
        PipeStream pipe(bytes);
        // ignore() has to consume the bytes, so the pipe notices the end for every one of the
        // lengths.
        EXPECT_EQ(failureOf(pipe, decliner), "4C4A0001 unsuccessful ignore()") << length;
    }
}

TEST(KLVReader, LimitsTheNestingOfUniversalSets) {
    const auto failureAtDepth = [](int depth) {
        std::string sets;
        // Builds from the inside out: each set takes 16 bytes of key and 3 of length, so the
        // innermost declares 0, the one around it 19, the next 38.
        for (std::uint64_t size = 0; depth-- > 0; size += 19)
            sets.insert(0, hexOf(universalSetKey) + "82" + util::toHex(size, 4));
        // Two towers in a row, so the depth must go down again as sets end; a count that only grew
        // would fail at the second one.
        PipeStream input(hex(sets + sets));
        RecordingKLVHandler handler;
        return failureOf(input, handler);
    };
    EXPECT_EQ(failureAtDepth(64), "");
    EXPECT_EQ(failureAtDepth(65), "4C4B0001 unimplemented SMPTE KLV coding - " + toString(universalSetKey));
}

TEST(KLVReader, DoesNotTakeAFailingDeviceForTheEndOfTheFile) {
    struct FailingBuffer : std::stringbuf {
        using std::stringbuf::stringbuf;
        // Reached when the bytes given at the start are used up. The stream turns the exception
        // into badbit, not eofbit, so the reader must not mistake it for a normal end.
        int_type underflow() override { throw std::runtime_error("device error"); }
    } buffer(asString(hex(item + "01 61")), std::ios::in);
    std::istream input(&buffer);
    RecordingKLVHandler handler;
    EXPECT_EQ(failureOf(input, handler), "4C4A0001 unsuccessful read()");
    EXPECT_EQ(handler.values, "a");
}

TEST(KLVReader, EndsAtTheEndPositionOrTheStopFlag) {
    const struct {
        std::streamoff end;
        std::string stopAt;
        std::string lastEvent;
    } cases[] = {{0, "", "end @20"},
                 {20, "", "end @20"},
                 {21, "", "end @54"},
                 {-1, "start", "stopped @0"},
                 {-1, "label 0", "stopped @54"}};
    for (const auto& row : cases) {
        onBothKindsOfStream(allKinds, [&](std::istream& input) {
            bool stop = false;
            RecordingKLVHandler handler;
            // Once set, the flag stays set. Events arrive here without their position, and an
            // empty `stopAt` matches none of them.
            handler.onEvent = [&](const std::string& event) { stop = stop || event == row.stopAt; };
            GenericKLVReader(&handler).read(input, 0, row.end, stop);
            EXPECT_EQ(handler.events.back(), row.lastEvent);
        });
    }
}

TEST(KLVReader, EndsTheErrorHandlersPassEvenWhenTheHandlerThrowsFromEndStream) {
    PipeStream input(allKinds);
    RecordingErrorHandler errors;
    RecordingKLVHandler handler;
    // Throws first at the start of the item, and again when the reader answers that with
    // endStream(true). The second exception, "stopped", is the one that gets out.
    handler.onEvent = [](const std::string& event) {
        if (event != "start")
            throw std::logic_error(event);
    };
    GenericKLVReader reader(&handler);
    reader.setErrorHandler(&errors);
    EXPECT_THROWS_TEXT(reader.read(input, 0), std::logic_error, "stopped");
    // The handler's exception is not a parse error, so it is passed on without a report, yet the
    // pass must be closed.
    EXPECT_EQ(errors.reports, Lines{});
    EXPECT_EQ(errors.passesEnded, 1);
}

TEST(KLVReader, RefusesToStartWithoutAHandlerOrAUsableStream) {
    std::istringstream input(asString(allKinds));
    RecordingKLVHandler handler;
    EXPECT_CHECK_FAILS(GenericKLVReader().read(input, 0), "handler is present");
    // A string stream can tell that it is at 0, so a starting position of 1 is refused. On a pipe
    // it would have to be believed.
    EXPECT_CHECK_FAILS(GenericKLVReader(&handler).read(input, 1), "correct currentPosition");
    // eofbit alone is enough to make good() false, even though all the bytes are still unread.
    input.setstate(std::ios_base::eofbit);
    EXPECT_EQ(failureOf(input, handler), "4C4A0001 input stream is not good()");
    // None of the refusals may reach the handler, not even with a startStream() that no
    // endStream() follows.
    EXPECT_EQ(handler.events, Lines{});
}

TEST(KLVReader, WarnsOnceOfAFillItemOfAnotherVersion) {
    const auto warningsWhenExpecting = [](std::uint8_t expected) {
        std::string fills;
        for (const std::uint8_t version : Bytes{1, 2, 3, 4})
            fills += hexOf(fillItemKey.with(KLVKey::versionByte, version)) + "00";
        // The leading item has version 9 but is no fill item, so its version must not cause a
        // warning.
        PipeStream input(hex(hexOf(itemKey.with(KLVKey::versionByte, 9)) + "00" + fills));
        setFillItemKeyVersion(input, expected);
        DullKLVHandler handler;
        RecordingErrorHandler errors;
        GenericKLVReader reader(&handler);
        reader.setErrorHandler(&errors);
        reader.read(input, 0);
        return errors.reports;
    };
    // With 0, versions 1 and 2 both pass and 3 is the first to be reported; 4 is just as
    // unexpected but comes after the one warning.
    EXPECT_EQ(warningsWhenExpecting(0), Lines{"warning 4C4B0004 unexpected fill item key version - 0x03"});
    // With 2, version 1 is already unexpected, and it uses up the warning for 3 and 4.
    EXPECT_EQ(warningsWhenExpecting(2), Lines{"warning 4C4B0004 unexpected fill item key version - 0x01"});
}

TEST(KLVReader, NeitherTellsNorSeeksForSmallElements) {
    // On a file each of these is a system call.
    struct CountingBuffer : std::stringbuf {
        using std::stringbuf::stringbuf;
        // tellg() arrives here as well as a relative seekg(), so the count covers telling and
        // seeking alike.
        pos_type seekoff(off_type offset, std::ios::seekdir origin, std::ios::openmode which) override {
            ++seeks;
            return std::stringbuf::seekoff(offset, origin, which);
        }
        int seeks = 0;
    };
    const auto seeksFor = [](const Bytes& bytes) {
        CountingBuffer buffer(asString(bytes));
        std::istream input(&buffer);
        DullKLVHandler decliner;
        GenericKLVReader(&decliner).read(input, 0);
        return buffer.seeks;
    };
    // What one label costs is the base for comparison, so the checks do not depend on how often a
    // read tells its position at the start.
    const int forAnyRead = seeksFor(hex(hexOf(labelKey)));
    // A declined value of 0x1680 = 5760 bytes must be passed over without a seek; one of 65536
    // bytes is worth exactly one.
    EXPECT_EQ(seeksFor(join({allKinds, hex(item + "82 1680"), Bytes(5760)})), forAnyRead);
    EXPECT_EQ(seeksFor(join({hex(item + "83 010000"), Bytes(0x10000)})), forAnyRead + 1);
}

} // namespace
} // namespace vexa::test
