/*
 * Checks index table segments in both directions: bytes parsed into a segment, and segments coded
 * through the index coder or the free functions for entries and arrays. One hand-written segment
 * is the reference for parsing and coding alike. Damage tests start from a small consistent
 * segment, replace or drop items by tag, and compare the reports and the fields that survive.
 */
#include "mxf/sample_file.h"
#include "vexa/mxf/index/index_coder.h"
#include "vexa/mxf/index/index_entry_coding.h"
#include "vexa/mxf/index/index_parser.h"
#include "vexa/util/value_coder.h"

namespace vexa::test::sample {
namespace {

// Two entries of 6 bytes: a signed byte, a second byte and a four-byte number. With the 8-byte
// array header that makes 20, the 0x14 announced in the segment.
const Bytes deltaEntries = hex("00000002 00000006  FF 00 00000000  00 01 00000102");
// An entry has 11 fixed bytes, then 4 per slice offset and 8 per number pair, here 11 + 4 + 8 = 23
// = 0x17. With the array header that makes 31 = 0x1F.
const Bytes indexEntries = hex("00000001 00000017  FE 80 C0 0000000100000002 00000003 00000004 00000005");
const Bytes fullSegment = element(
    indexTableSegmentKey,
    join({hex("3C0A 0010 000102030405060708090A0B0C0D0E0F  3F0B 0008 00007530 000003E9  3F0C 0008 FFFFFFFFFFFFFFFE"
              "3F0D 0008 0000000000000001  3F05 0004 00000000  3F06 0004 00000081  3F07 0004 00000002"
              "3F08 0001 01  3F0E 0001 01  3F09 0014"),
          deltaEntries, hex("3F0A 001F"), indexEntries, hex("3F11 0001 01  3F12 0001 00  3F13 0001 01")}));

struct Parsed {
    RecordingIndexHandler handler;
    RecordingErrorHandler errors;

    // The parser ends with the constructor; what it delivered stays in the two recorders.
    explicit Parsed(ByteSpan bytes) {
        MXFIndexParser parser(handler);
        parser.setErrorHandler(&errors);
        readKLV(bytes, parser);
    }

    const MXFIndexTableSegment& segment() const { return handler.segments.at(0); }
};

/// A sound segment of constant-size edit units with some items replaced, or removed by a null text.
Parsed parseWith(std::map<std::uint16_t, const char*> items) {
    // insert leaves tags the caller gave untouched, so replacements win and a null text keeps the
    // default out. The defaults agree with each other: constant units of 0x1000 bytes, start 0,
    // duration 2 and no index entries.
    items.insert({{0x3C0A, "000102030405060708090A0B0C0D0E0F"},
                  {0x3F0B, "00000019 00000001"},
                  {0x3F0C, "0000000000000000"},
                  {0x3F0D, "0000000000000002"},
                  {0x3F05, "00001000"},
                  {0x3F07, "00000002"}});
    Bytes value;
    for (const auto& [tag, text] : items)
        if (text)
            value =
                join({value, externalize(tag), externalize(static_cast<std::uint16_t>(hex(text).size())), hex(text)});
    return Parsed(element(indexTableSegmentKey, value));
}

Bytes code(const std::vector<MXFIndexTableSegment>& segments, std::uint32_t alignment = 512) {
    StreamRecorder output;
    MXFIndexCoder coder(output);
    coder.setAlignment(alignment);
    coder.startIndex();
    for (const MXFIndexTableSegment& segment : segments)
        coder.indexTableSegment(segment);
    coder.endIndex();
    return output.streams.at(0);
}

TEST(IndexSegment, HasTheStandardLayoutAndFillOnlyBetweenSegments) {
    const Parsed parsed(join({element(prefaceKey, hex("0102 0000")), fullSegment}));
    EXPECT_EQ(parsed.errors.reports, Lines{});
    ASSERT_EQ(parsed.handler.events, (Lines{"start", "segment -2+1", "end"}));
    const MXFIndexTableSegment& s = parsed.segment();
    EXPECT_EQ(toString(s.instanceUID), "00010203-0405-0607-0809-0a0b0c0d0e0f");
    EXPECT_EQ(s.indexEditRate, (MXFRational{30000, 1001}));
    EXPECT_EQ(std::pair(s.indexSID, s.bodySID), std::pair(0x81u, 2u));
    EXPECT_EQ(s.deltaEntryArray, (std::vector<MXFDeltaEntry>{{-1, 0, 0}, {0, 1, 0x102}}));
    EXPECT_EQ(s.indexEntryArray, (std::vector<MXFIndexEntry>{{-2, -128, 0xC0, 0x100000002, {3}, {{4, 5}}}}));
    EXPECT_EQ(s.singleEssenceLocation, std::optional(false));
    // The preface set in front is passed over and takes 20 + 4 = 24 bytes; 20 more for key and
    // length put the segment's value at 44.
    EXPECT_EQ(s.localSetStart, 44);
    EXPECT_EQ(s.localSetEnd, 24 + std::ssize(fullSegment));

    // The segment has 184 bytes, so 328 of fill bring the second one to 512, and none follows the
    // last. Alignment 0 turns fill off.
    EXPECT_EQ(code({s, s}), join({fullSegment, fill(512 - fullSegment.size()), fullSegment}));
    EXPECT_EQ(code({s, s}, 0), join({fullSegment, fullSegment}));
}

TEST(IndexSegment, DefaultValuesAreCodedOnRequestAndAZeroUIDIsDrawnAfresh) {
    const auto tags = [](const KLVLocalItems& items) {
        std::string text;
        for (const auto& item : items)
            text += util::toHex(item.first) + ' ';
        return text;
    };
    KLVLocalItems all, few;
    codeIndexTableSegment(all, {}, true);
    codeIndexTableSegment(few, {}, false);
    // The flag adds 3F05, 3F06, 3F08 and 3F0A; 3F09, 3F0E and 3F11 to 3F13 stay out either way.
    EXPECT_EQ(tags(all), "3C0A 3F0B 3F0C 3F0D 3F05 3F06 3F07 3F08 3F0A ");
    EXPECT_EQ(tags(few), "3C0A 3F0B 3F0C 3F0D 3F07 ");
    // An empty array is coded as a count of 0 and an entry size of 0.
    EXPECT_EQ(all.back().second, Bytes(8));
    EXPECT_NE(all.front().second, few.front().second);
}

TEST(IndexSegment, UnevenEntriesAndEventsOutOfOrderAreRefused) {
    MXFIndexTableSegment segment;
    segment.indexEntryArray.resize(2);
    // The first entry has no slice offset and the second has one, but a single entry size must fit
    // the whole array.
    segment.indexEntryArray[1].sliceOffsets = {1};
    EXPECT_CHECK_FAILS(code({segment}), "valid index entry externalize()");
    EXPECT_CHECK_FAILS(checkIndexTableSegment(segment, nullptr), "valid index entry sliceOffsets");

    DullKLVHandler output;
    MXFIndexCoder coder(output);
    EXPECT_CHECK_FAILS(coder.indexTableSegment({}), "index coder state is before index table segment");
    coder.startIndex();
    EXPECT_CHECK_FAILS(coder.startIndex(), "index coder state is before start");
}

TEST(IndexSegment, DamageIsReportedAndTheSegmentStillDelivered) {
    const auto invalid = [](const std::string& name, const std::string& reason) {
        return "error 4C4C0404 invalid " + name + " value - assertion failure: " + reason;
    };
    const std::string inconsistent = "warning 4C4C0008 inconsistent ";
    const char* const oneEntryAndSpareBytes = "00000001 0000000C 000000 0000000000000000 FF EEEE";
    // Index entry size 10 is below the 11 needed, yet the entry is kept and so clashes with the
    // duration of 2 and the constant unit size. Size 12 is accepted: FF is skipped within the
    // entry and EEEE after the array, which leaves one entry against a duration of 2. With
    // constant units, a start position other than 0 is reported.
    const std::pair<std::map<std::uint16_t, const char*>, Lines> cases[] = {
        {{}, {}},
        {{{0x3F0B, nullptr}}, {"error 4C4C0403 missing indexEditRate"}},
        {{{0x3F0F, "00"}}, {"error 4C4C0402 unsupported tag in index segment - 3F.0F"}},
        {{{0x3F05, "0000100000"}}, {invalid("editUnitByteCount", "valid external length")}},
        {{{0x3F09, "00000001 00000005 000000000000"}}, {invalid("deltaEntryArray", "valid vector external length")}},
        {{{0x3F09, "FFFFFFFF 00000006"}}, {invalid("deltaEntryArray", "successful get()")}},
        {{{0x3F0A, "00000001 0000000A 000000 0000000000000000"}},
         {invalid("indexEntryArray", "valid index entry external length"),
          inconsistent + "indexDuration and indexEntryArray", inconsistent + "editUnitByteCount and indexEntryArray"}},
        {{{0x3F05, nullptr}, {0x3F0A, oneEntryAndSpareBytes}}, {inconsistent + "indexDuration and indexEntryArray"}},
        {{{0x3F0C, "0000000000000001"}}, {inconsistent + "editUnitByteCount and indexStartPosition"}},
        {{{0x3F05, nullptr}, {0x3F0D, "0000000000000000"}},
         {inconsistent + "indexDuration and editUnitByteCount",
          inconsistent + "editUnitByteCount and indexEntryArray"}},
    };
    for (const auto& [items, expected] : cases) {
        const Parsed parsed = parseWith(items);
        EXPECT_EQ(parsed.errors.reports, expected);
        EXPECT_EQ(parsed.segment().bodySID, 2u);
    }
}

TEST(IndexSegment, AShortValueKeepsWhatWasReadWhole) {
    const Parsed parsed = parseWith({{0x3F0B, "00000019 0000"},
                                     {0x3F06, "0102"},
                                     {0x3F11, ""},
                                     {0x3F12, "0100"},
                                     {0x3F09, "00000002 00000006 000100000007 00"}});
    ASSERT_EQ(parsed.errors.reports.size(), 5u);
    // Reports do not follow the bytes: the map puts items in ascending tag order, so 3F06 and 3F09
    // precede 3F0B there.
    EXPECT_EQ(parsed.errors.reports[0],
              "error 4C4C0404 invalid indexEditRate value - assertion failure: successful get()");
    // The numerator 0x19 = 25 was whole; the denominator was cut short and stays 0.
    EXPECT_EQ(parsed.segment().indexEditRate.numerator, 25);
    EXPECT_EQ(parsed.segment().indexEditRate.denominator, 0);
    EXPECT_EQ(parsed.segment().indexSID, 0u);
    EXPECT_EQ(parsed.segment().singleIndexLocation, std::nullopt);
    // This value is too long, not too short: its first byte, 01, is still taken.
    EXPECT_EQ(parsed.segment().singleEssenceLocation, std::optional(true));
    // Two entries are announced, but the second breaks off after one byte and is dropped.
    EXPECT_EQ(parsed.segment().deltaEntryArray, (std::vector<MXFDeltaEntry>{{0, 1, 7}}));
}

TEST(IndexSegment, OneEntryIsCodedAsAnElementOfItsArray) {
    Bytes coded = hex("AA");
    externalizeDeltaEntry(coded, {-1, 2, 0x01020304}, false);
    EXPECT_EQ(coded, hex("AA FF 02 01020304"));
    // With false the entry was appended to AA; with true it replaces what the buffer held.
    externalizeDeltaEntry(coded, {0, 1, 0x102}, true);
    EXPECT_EQ(coded, hex("00 01 00000102"));

    const Bytes entry = hex("FE 80 C0 0000000100000002 00000003 00000004 00000005");
    const MXFIndexEntry value{-2, -128, 0xC0, 0x100000002, {3}, {{4, 5}}};
    externalizeIndexEntry(coded, value, false);
    EXPECT_EQ(coded, join({hex("00 01 00000102"), entry}));
    externalizeIndexEntry(coded, value, true);
    EXPECT_EQ(coded, entry);

    std::istringstream input(asString(join({entry, entry})));
    MXFIndexEntry read;
    readIndexEntry(input, read, 1, 1);
    EXPECT_EQ(read, value);
    // With counts of 0 just the 11 fixed bytes are read and the vectors filled by the first read
    // are emptied, so the position is 23 + 11 = 34.
    readIndexEntry(input, read, 0, 0);
    EXPECT_EQ(read, (MXFIndexEntry{-2, -128, 0xC0, 0x100000002, {}, {}}));
    EXPECT_EQ(input.tellg(), entry.size() + 11);
    // 13 bytes end inside the slice offset, which would need 11 + 4 = 15.
    std::istringstream cut(asString(entry).substr(0, 13));
    EXPECT_CHECK_FAILS(readIndexEntry(cut, read, 1, 0), "successful get()");
}

TEST(IndexSegment, ArraysAreAlsoReadFromAStream) {
    std::istringstream input(asString(join({deltaEntries, indexEntries})));
    MXFIndexTableSegment read;
    readDeltaEntryArray(input, read.deltaEntryArray);
    // The numbers of slice offsets and pairs must be passed in, since the array header holds just
    // the entry count and entry size.
    readIndexEntryArray(input, read.indexEntryArray, 1, 1);
    Bytes coded;
    externalizeDeltaEntryArray(coded, read.deltaEntryArray, true);
    // This call must append, or the delta entries coded before would be lost.
    externalizeIndexEntryArray(coded, read.indexEntryArray, false);
    EXPECT_EQ(asString(coded), input.str());
}

} // namespace
} // namespace vexa::test::sample
