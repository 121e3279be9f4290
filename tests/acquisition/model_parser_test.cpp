/*
 * Feeds hand-built KLV items to an acquisition metadata parser and checks the objects it returns
 * together with the reports it sends to its error handler. The fixture gives each test a new
 * parser with a recording handler. Tests drain the recorded reports after a parse, so an
 * expectation covers what was reported since the last drain. Most results are compared by coding
 * the objects back into items.
 */
#include "local_sets.h"
#include "support/failure.h"
#include "support/recording_error_handler.h"
#include "vexa/acquisition/set_factories.h"
#include "vexa/util/parse_error.h"

namespace vexa::test {
namespace {

using Reports = std::vector<std::string>;

class AcquisitionParser : public testing::Test {
protected:
    // The member initializers below run before this body, so both pointers are already set.
    AcquisitionParser() { parser->setErrorHandler(handler); }

    Reports takeReports() { return std::exchange(handler->reports, {}); }

    std::shared_ptr<RecordingErrorHandler> handler = std::make_shared<RecordingErrorHandler>();
    std::shared_ptr<MXFAcquisitionMetadataModelParser> parser = createMXFAcquisitionMetadataModelParser();
};

TEST_F(AcquisitionParser, ReportsUnknownRepeatedAndMalformedItemsAndKeepsTheRest) {
    // Tag 811A comes twice, as 02 and then 00. The first value wins and is written back as 01, and
    // the unknown 8150 moves behind it.
    const auto items = klvItem(localSet(camera, "8150 0002 ABCD 811A 0001 02 811A 0001 00 810B 0003 010203"));
    const std::string repeated = "warning 4C4C0401 duplicate acquisition metadata item - 81.1A";
    const std::string malformed =
        "error 4C4F0003 invalid CameraUnitMetadata.isoSensitivity value - assertion failure: valid external length";

    EXPECT_EQ(code(parser->parse(items)), klvItem(localSet(camera, "811A 0001 01 8150 0002 ABCD")));
    EXPECT_EQ(takeReports(),
              (Reports{"warning 4C4C0402 unrecognized acquisition metadata item - 81.50", repeated, malformed}));

    // The unknown tag is reported once per parser, while repeated and malformed items are reported
    // on each parse.
    parser->parse(items);
    EXPECT_EQ(takeReports(), (Reports{repeated, malformed}));
}

TEST_F(AcquisitionParser, TakesUserItemsSilentlyButNeedsTheIdentifier) {
    const auto objects = parser->parse(klvItem(localSet(userDefined, "E001 0002 4142")));
    const auto& set = dynamic_cast<const UserDefinedAcquisitionMetadata&>(*objects.at(0));
    EXPECT_EQ(set.getDarkProperty(darkAcquisitionMetadataKey(0xE001)), hex("4142"));
    EXPECT_TRUE(set.hasUserDefinedMetadata(0xE001));
    EXPECT_FALSE(set.hasUserDefinedMetadata(0xE002));
    EXPECT_EQ(takeReports(), Reports{"error 4C4F0002 missing UserDefinedAcquisitionMetadata.udamSetIdentifier"});
}

TEST_F(AcquisitionParser, FindsItsSetsAmongOtherData) {
    const Bytes lensSet = localSet(lens, "8007 0000");
    const Bytes gpsSet = localSet(gps, "8501 0001 4E");
    Bytes laterVersion = gpsSet;
    // Byte 7 of the key is its version. A set with another version is still recognized, and is
    // coded back with the usual one.
    laterVersion[7] = 5;
    const Bytes fill = hex("060E2B34 01010102 03010210 01000000 02 0000");

    const auto objects = parser->parse({{135, lensSet},
                                        {136, {}},
                                        {136, join({fill, laterVersion, localSet("33", "8000 0000"), lensSet})},
                                        {136, gpsSet}});
    EXPECT_EQ(code(objects), (AcquisitionMetadataItems{{136, gpsSet}, {136, lensSet}, {136, gpsSet}}));
    EXPECT_EQ(takeReports(), Reports{});
}

TEST_F(AcquisitionParser, ReportsMalformedBatches) {
    // Each head is an element count and an element size, followed by 8 bytes of data. A count of 0
    // leaves those 8 bytes unread, which is an error too.
    const std::pair<std::string, std::string> cases[]{
        {"FFFFFFFF 00000008", "successful get()"},
        {"00000001 00000004", "valid vector external length"},
        {"00000001 FFFFFFFF", "successful seekg()"},
        {"00000000 00000008", "valid external length"},
    };
    for (const auto& [head, condition] : cases) {
        const auto objects = parser->parse(klvItem(localSet(camera, "8118 0010" + head + "00000001 00000002")));
        EXPECT_FALSE(dynamic_cast<const CameraUnitMetadata&>(*objects.at(0)).hasColourMatrix());
        EXPECT_EQ(takeReports(), Reports{"error 4C4F0003 invalid CameraUnitMetadata.colourMatrix value - "
                                         "assertion failure: " +
                                         condition});
    }
}

TEST_F(AcquisitionParser, ThrowsForEveryTruncationAndRecovers) {
    const Bytes whole = localSet(lens, "8000 0002 0102 8007 0003 414243");
    for (auto end = whole.begin() + 1; end != whole.end(); ++end)
        EXPECT_THROW(parser->parse(klvItem({whole.begin(), end})), klvutil::parse_error) << end - whole.begin();
    // Prefixes of 1 to size - 1 bytes were parsed, with one report for each.
    EXPECT_EQ(takeReports().size(), whole.size() - 1);
    EXPECT_EQ(code(parser->parse(klvItem(whole))), klvItem(whole));
}

} // namespace
} // namespace vexa::test
