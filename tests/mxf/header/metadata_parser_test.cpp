/*
 * Checks what the metadata parser delivers and reports for blocks of elements. Parser and
 * recorders live in the fixture, whose parse method clears the records before it reads, so one
 * parser can take several blocks in turn. Tags become labels through the primer that precedes the
 * sets in the same block.
 */
#include "vexa/mxf/header/metadata_parser.h"

#include "mxf/sample_file.h"
#include "vexa/util/parse_error.h"
#include "vexa/util/value_coder.h"

namespace vexa::test::sample {
namespace {

constexpr KLVKey labelA = "06.0e.2b.34.01.01.01.01.0e.00.00.00.00.00.00.0a"_ul;
constexpr KLVKey labelB = labelA.with(15, 0x0B);

Bytes primerPack(const MXFPrimer& entries) {
    Bytes value;
    encode(value, static_cast<std::uint32_t>(entries.size()), std::uint32_t{18});
    for (const auto& [tag, label] : entries)
        encode(value, tag, label);
    return element(primerPackKey, value);
}

class MetadataParsing : public testing::Test {
protected:
    RecordingMetadataHandler handler;
    MXFMetadataParser parser{handler};
    RecordingErrorHandler errors;

    /// Parses one block and returns its reports.
    Lines parse(std::initializer_list<ByteSpan> elements) {
        handler = {};
        errors.reports.clear();
        parser.setErrorHandler(&errors);
        readKLV(join(elements), parser);
        return errors.reports;
    }
};

TEST_F(MetadataParsing, DeliversSetsByLabelWithTheirPositions) {
    // 802F has no primer entry and is dropped, as is the second 8001 with its EE. The second
    // primer pack gives no event and does not replace the first.
    EXPECT_EQ(
        parse({primerPack({{0x8001, labelA}, {0x8002, labelB}}), fill(20), primerPack({}),
               element(prefaceKey, hex("8002 0000 802F 0001 00 8001 0002 ABCD 8001 0001 EE"))}),
        (Lines{"error 4C4C0402 tag missing in primer - 80.2F", "error 4C4C0401 unexpected repeated property - 80.01"}));
    ASSERT_EQ(handler.events, (Lines{"start", "primer 2", "set 01.2F", "end"}));
    EXPECT_EQ(handler.sets[0].properties, (MXFPropertyMap{{labelA, hex("ABCD")}, {labelB, {}}}));
    // The start lies after key and length: 64 + 20 + 28 bytes of elements and 20 of header make
    // 132. The value adds 4 + 5 + 6 + 5 = 20 for the end.
    EXPECT_EQ(handler.sets[0].startStreampos, 132);
    EXPECT_EQ(handler.sets[0].endStreampos, 152);

    // Tag 8002 had a label in the block before, but a new block starts without it.
    EXPECT_EQ(parse({primerPack({}), element(prefaceKey, hex("8002 0000"))}),
              Lines{"error 4C4C0402 tag missing in primer - 80.02"});
    EXPECT_CHECK_FAILS(parse({element(prefaceKey, {})}), "primed set parser state is before primed set");
}

TEST_F(MetadataParsing, JudgesThePrimerAndResolvesATagToItsFirstLabel) {
    // The exact repeat is accepted. 3B05 has another label in the static primer, and 8003 stands
    // for a label with a static tag, although byte 7 differs. These two are reported before the
    // clashes within the pack.
    const MXFPrimer entries{{0x8001, labelA}, {0x8001, labelA},     {0x8001, labelB},
                            {0x8002, labelA}, {0x3B05, pictureKey}, {0x8003, instanceUIDLabel.with(7, 5)}};
    EXPECT_EQ(parse({primerPack(entries), element(prefaceKey, hex("8001 0000"))}),
              (Lines{"error 4C4C0302 non-standard primer key - { 3B.05, " + toString(pictureKey) + " }",
                     "warning 4C4C0303 non-standard primer tag - " + toString(entries[5]),
                     "error 4C4C0304 inconsistent primer key - " + toString(entries[2]),
                     "warning 4C4C0305 inconsistent primer tag - " + toString(entries[3])}));
    EXPECT_EQ(handler.entries, entries);
    EXPECT_EQ(handler.sets.at(0).properties, (MXFPropertyMap{{labelA, {}}}));
}

TEST_F(MetadataParsing, FallsBackToTheStaticPrimer) {
    // The values have a byte too many, no entries behind a huge count, and an entry size of 17
    // where 18 is needed. After each, 3B05 still finds its static label.
    const std::pair<Bytes, std::string> cases[] = {
        {hex("00000000 00000012 00"), "valid external length"},
        {hex("FFFFFFFF 00000012"), "successful get()"},
        {join({hex("00000001 00000011"), Bytes(18)}), "valid vector external length"}};
    for (const auto& [value, reason] : cases) {
        EXPECT_EQ(parse({element(primerPackKey, value), element(prefaceKey, hex("3B05 0002 0103"))}),
                  Lines{"error 4C4C0301 invalid primer value - assertion failure: " + reason});
        EXPECT_EQ(handler.entries, formatPrimer());
        EXPECT_EQ(handler.sets.at(0).properties, (MXFPropertyMap{{versionLabel, hex("0103")}}));
    }
}

TEST_F(MetadataParsing, WarnsOfLengthCodingsThatTheKitWouldNotWrite) {
    const std::string warning = "warning 4C4C0007 non-standard ";
    const Bytes shortSet = join({prefaceKey.bytes, hex("00")});
    // A repeated short length gives one warning. BER item lengths are warned of at 65535 bytes,
    // which two bytes can express, but not at 0x011170 = 70000, which they cannot.
    const std::pair<Bytes, Lines> cases[] = {
        {join({shortSet, shortSet}), {warning + "BER length form - 0x01"}},
        {element(prefaceKey.with(5, 0x33), {}), {warning + "local item length type - Fixed 1 byte"}},
        {element(prefaceKey.with(5, 0x73), {}), {warning + "local item length type - Fixed 4 byte"}},
        {element(prefaceKey.with(5, 0x13), join({hex("8001 8300FFFF"), Bytes(65535)})),
         {warning + "local item length type - BER"}},
        {element(prefaceKey.with(5, 0x13), join({hex("8001 83011170"), Bytes(70000, 7)})), {}}};
    for (const auto& [sets, expected] : cases)
        EXPECT_EQ(parse({primerPack({{0x8001, labelA}}), sets}), expected);
    EXPECT_EQ(handler.sets.at(0).properties.at(labelA), Bytes(70000, 7));
}

TEST_F(MetadataParsing, TrustsNoAnnouncedLength) {
    // An eight-byte BER length with a single byte behind it must end in a parse error, not in an
    // attempt to reserve that much memory.
    const Bytes huge = hex("88 0FFFFFFFFFFFFFFF 00");
    EXPECT_THROWS_TEXT(parse({primerPackKey.bytes, huge}), klvutil::parse_error, "unsuccessful read()");
    EXPECT_THROWS_TEXT(
        parse({primerPack({{0x8001, labelA}}), element(prefaceKey.with(5, 0x13), join({hex("8001"), huge}))}),
        klvutil::parse_error, "unsuccessful read()");
    // The end is still delivered after the failure, but the unfinished set is not.
    EXPECT_EQ(handler.events, (Lines{"start", "primer 1", "end"}));
}

TEST_F(MetadataParsing, RefusesAValueOutsideAnItem) {
    parser.startStream(true);
    writePrimerPack(parser, {});
    ASSERT_TRUE(parser.startLocalSet(prefaceKey, 1, TagType::twoBytes, LengthType::twoBytes));
    EXPECT_CHECK_FAILS(parser.value("x", 1), "primed set parser state is in primed set");
}

TEST(Primer, IsReadFromAStreamPastSpareBytes) {
    std::istringstream input(
        asString(join({hex("00000001 00000014 8001"), labelA.bytes, hex("FFFF"), hex("8002"), labelB.bytes})));
    // The old entries are replaced. Entry size 0x14 = 20 leaves two spare bytes, FFFF, which must
    // be consumed for the next read to begin at 8002.
    MXFPrimer primer(3);
    readPrimerBatch(input, primer);
    readPrimerEntry(input, primer.emplace_back());
    EXPECT_EQ(primer, (MXFPrimer{{0x8001, labelA}, {0x8002, labelB}}));
}

} // namespace
} // namespace vexa::test::sample
