/*
 * Checks how SDTI-CP and proxy system items are coded and parsed. Coder calls run through a muxer
 * into a byte stream; bytes run through a reader and splitter into the parser, which feeds a
 * recording handler and an error handler. The problem tests are tables of input bytes with the
 * events and reports they must give. The last test calls the parser directly to show what must
 * precede a delivery.
 */
#include "mxf/container/sample_elements.h"
#include "support/failure.h"
#include "support/recording_error_handler.h"
#include "support/recording_gc_handlers.h"
#include "vexa/klv/reader.h"
#include "vexa/klv/writer.h"
#include "vexa/mxf/container/muxer.h"
#include "vexa/mxf/container/splitter.h"
#include "vexa/mxf/system/system_coder.h"
#include "vexa/mxf/system/system_parser.h"

#include <sstream>

namespace vexa::test::gc {
namespace {

constexpr KLVKey controlKey = "06.0e.2b.34.02.63.01.01.0d.01.03.01.04.01.06.00"_ul;
constexpr KLVKey proxyKey = "06.0e.2b.34.02.53.01.01.0d.01.03.01.14.02.01.00"_ul;

// A whole value has 57 bytes: 7 for the bitmap and four numbers, 16 for a key and 17 for each of
// two fields. The size must be at least 1. Bit 0 of the bitmap announces control data.
Bytes pack(std::uint8_t bitmap, std::size_t size = 57) {
    Bytes value(size);
    value[0] = bitmap;
    return element(systemPackKey, value);
}

class SystemItem : public testing::Test {
protected:
    struct Case {
        Bytes input;
        Lines events;
        Lines reports;
    };

    // A new parser on each call keeps earlier reports from hiding a repeat in the next case.
    void expect(const Case& expected) {
        // The recorder belongs to the fixture, so events of an earlier case must go first.
        items = {};
        RecordingErrorHandler errors;
        VEXASystemParser parser;
        parser.setSDTICPSystemHandler(items);
        parser.setErrorHandler(errors);
        parser.setGWProxySystemHandler(items);
        MXFGCSplitter splitter(nullptr, &parser, nullptr);
        std::istringstream input(asString(expected.input));
        GenericKLVReader(&splitter).read(input, 0);
        EXPECT_EQ(items.events, expected.events);
        EXPECT_EQ(errors.reports, expected.reports);
    }

    RecordingSystemItemHandler items;
};

TEST_F(SystemItem, BothKindsAreCodedExactlyAndReadBack) {
    std::ostringstream output;
    GenericKLVWriter writer(output);
    MXFGCMuxer muxer(writer);
    VEXASystemCoder coder(muxer.systemHandler());
    muxer.structureHandler().startStream(0);
    // The fourth member is coded after the fifth, so 0405 precedes 0607, and the event prints
    // 0x0607 = 1543.
    const MXFSDTICPSystemMetadata metadata{0x51, 2, 3, 0x0607, 0x0405, pictureKey, {{0x82, 8}}, {{0x81, 9}}};
    MXFSDTICPSystemHandler& sdticp = coder.getSDTICPSystemHandler();
    sdticp.systemMetadata(metadata);
    sdticp.packageMetadata({{0x83, {1}}, {0x88, {}}});
    sdticp.pictureMetadata({});
    sdticp.soundMetadata({{1, {}}});
    sdticp.dataMetadata({{2, {}}});
    sdticp.controlData(5, {6});
    coder.getGWProxySystemHandler().systemElement(2, {0x0102030405060708, 9});
    coder.getGWProxySystemHandler().systemElement(0, {0xA1});

    // The last key byte of a package set is its block count. Block lengths take two bytes there
    // but four in control data. Timecodes are little-endian, and the item length 0x18 = 24 is 4 +
    // 4 + 2 * 8. A frame count of 0 is left out.
    const Bytes expected = join(
        {element(systemPackKey,
                 join({hex("51 02 03 0405 0607"), pictureKey.bytes, hex("8208"), Bytes(15), hex("8109"), Bytes(15)})),
         element(packageSetKey.with(15, 2), hex("83 0001 01 88 0000")),
         element(packageSetKey.with(14, 3).with(15, 0), {}), element(packageSetKey.with(14, 4), hex("01 0000")),
         element(packageSetKey.with(14, 5), hex("02 0000")), element(controlKey, hex("05 00000001 06")),
         element(proxyKey, hex("0101 0004 00000002 0102 0018 00000002 00000008 0807060504030201 0900000000000000")),
         element(proxyKey, hex("0102 0010 00000001 00000008 A100000000000000"))});
    EXPECT_EQ(bytesOf(output.view()), expected);
    expect({expected,
            {"system 1543", "package 83=01 88=", "picture", "sound 01=", "data 02=", "control 05=06",
             "proxy 2 102030405060708 9", "proxy 0 A1"},
            {}});
    EXPECT_EQ(items.packs, std::vector{metadata});
}

TEST_F(SystemItem, SDTICPProblemsAreReportedOnceAndTheContentDelivered) {
    const Bytes set = element(packageSetKey, hex("83 0000"));
    const Bytes control = element(controlKey, hex("01 00000000"));
    const KLVKey unknownSet = packageSetKey.with(14, 7), unknownPack = systemPackKey.with(13, 2);
    const std::string invalidValue = "error 4C4E0002 invalid SDTI-CP system metadata value - assertion failure: ";
    const std::string unexpectedControl = "error 4C4E0004 unexpected SDTI-CP control data";
    const std::string invalidElement = "error 4C4E0001 invalid SDTI-CP system element - ";
    // Two packs announce control data that does not come, yet there is one report. Package sets
    // count per pack: the second before any pack is extra, and its empty value contradicts the 1
    // in its key. Packs of 56 or 58 bytes are dropped, so control data after the short one is
    // unexpected. Two control blocks are one too many, but the first is delivered.
    const Case cases[] = {
        {join({pack(1), pack(1), pack(0)}), Lines(3, "system 0"), {"error 4C4E0004 missing SDTI-CP control data"}},
        {join({set, element(packageSetKey, {}), pack(0), set}),
         {"package 83=", "package", "system 0", "package 83="},
         {"error 4C4E0002 missing SDTI-CP system metadata", "error 4C4E0003 unexpected extra SDTI-CP package metadata",
          "warning 4C4E0005 incorrect SDTI-CP package metadata block count"}},
        {join({pack(1, 56), control}), {"control 01="}, {invalidValue + "successful read()", unexpectedControl}},
        {join({pack(0, 58), pack(0, 4)}),
         {},
         {invalidValue + "valid STTICP System Metadata external length", invalidValue + "successful get()"}},
        {join({pack(1), element(controlKey, {}), pack(1), element(controlKey, hex("01 00000000 02 00000000"))}),
         {"system 0", "system 0", "control 01="},
         {"error 4C4E0004 incorrect SDTI-CP control data block count"}},
        {join({pack(0), element(unknownSet, {}), element(unknownPack, {}), element(unknownSet, {})}),
         {"system 0"},
         {invalidElement + toString(unknownSet), invalidElement + toString(unknownPack)}},
    };
    for (const Case& each : cases)
        expect(each);
}

TEST_F(SystemItem, ProxyProblemsAreReportedAndTheContentDelivered) {
    const auto proxy = [](const std::string& value) { return element(proxyKey, hex(value)); };
    // Length 0x10 = 16 covers a count of 1, an item size of 8 and one little-endian timecode that
    // reads as 7.
    const std::string one = "0102 0010 00000001 00000008 0700000000000000";
    const std::string invalid = "error 4C510005 invalid timecodes value - assertion failure: ";
    // A missing frame count goes unreported when a timecode is present. Item size 10 is accepted
    // and its two spare bytes are skipped; size 6 is reported, though the 7 still arrives. A count
    // of FFFFFFFF fails after the one whole timecode, which is kept.
    const Case cases[] = {
        {proxy("0101 0004 00000003" + one), {"proxy 3 7"}, {"warning 4C510005 inconsistent frameCount and timecodes"}},
        {proxy(""), {"proxy 0"}, {"error 4C510004 missing frameCount", "error 4C510004 missing timecodes"}},
        {proxy(one + one + "0103 0000"),
         {"proxy 0 7"},
         {"error 4C510002 unexpected repeated timecodes",
          "warning 4C510003 unrecognized GWProxy metadata item - 01.03"}},
        {proxy("0101 0002 0101"),
         {"proxy 0"},
         {"error 4C510005 invalid frameCount value - assertion failure: successful get()",
          "error 4C510004 missing timecodes"}},
        {proxy("0102 0012 00000001 0000000A 0700000000000000 FFFF"), {"proxy 0 7"}, {}},
        {proxy("0102 0010 FFFFFFFF 00000008 0700000000000000"), {"proxy 0 7"}, {invalid + "successful read()"}},
        {proxy("0102 0010 00000001 00000006 0700000000000000"),
         {"proxy 0 7"},
         {invalid + "valid vector external length"}},
        {element(proxyKey.with(14, 7), {}),
         {},
         {"error 4C510001 invalid GWProxy system element - " + toString(proxyKey.with(14, 7))}},
    };
    for (const Case& each : cases)
        expect(each);
}

TEST_F(SystemItem, DeliveryNeedsAParserThatIsStillThere) {
    VEXASystemParser parser;
    parser.setSDTICPSystemHandler(items);
    EXPECT_FALSE(parser.wantsSystem(proxyKey));
    EXPECT_TRUE(parser.wantsSystem(packageSetKey));
    parser.setGWProxySystemHandler(items);
    parser.systemLocalSet(packageSetKey, {});
    EXPECT_CHECK_FAILS(parser.systemVariableLengthPack(packageSetKey, {}), "valid SDTI-CP variable length pack");
    parser.setSDTICPSystemHandler(items);
    // No wantsSystem call has come since the SDTI-CP handler was set again, and the parser has no
    // current handler to deliver to, so the event list still holds one package.
    EXPECT_CHECK_FAILS(parser.systemLocalSet(packageSetKey, {}), "current handler is present");
    EXPECT_EQ(items.events, Lines{"package"});
}

} // namespace
} // namespace vexa::test::gc
