/*
 * Reads single edit units from MXF files of another writer and also uses such a file to repair a
 * damaged copy. The reader must be initialized from the input before it can read an index or
 * essence, and a splitter passes the essence on to separate system and essence handlers. In the
 * first test these record one unit at a time for comparison with the positions from ffprobe. In
 * the second they belong to a rewriter that writes over the copy in place.
 */
#include "support/bytes.h"
#include "support/media.h"
#include "support/recording_error_handler.h"
#include "support/recording_gc_handlers.h"
#include "vexa/klv/fill_item.h"
#include "vexa/mxf/access/random_reader.h"
#include "vexa/mxf/rewrite/rewriter.h"
#include "vexa/mxf/system/sdticp_coder.h"
#include "vexa/mxf/system/sdticp_parser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vexa::test {
namespace {

class ForeignEssence : public testing::TestWithParam<std::string> {
protected:
    // Must be declared before the stream, which is filled from it.
    const Bytes bytes = readFile(mediaPath(GetParam() + ".mxf"));
    std::istringstream input{asString(bytes)};
    MXFRandomReader reader;
};

TEST_P(ForeignEssence, EachEditUnitIsFoundWhereFfprobeFindsIt) {
    reader.initialize(input);
    std::ifstream pictures(mediaPath(GetParam() + ".pictures"));
    std::uint64_t unit = 0;
    for (std::size_t size = 0, position = 0; pictures >> size >> position; ++unit) {
        // New recorders for each unit make element 0 and pack 0 belong to the unit just read. The
        // splitter ends with the iteration too, so the reader is given a new one every time.
        RecordingGCHandler essence;
        RecordingSystemItemHandler system;
        RecordingErrorHandler errors;
        MXFSDTICPSystemParser parser(system);
        parser.setErrorHandler(&errors);
        MXFGCSplitter splitter(nullptr, &parser, &essence);
        reader.setEssenceHandler(splitter);
        reader.readEssence(0, unit, true);
        // The listed position is that of the element key, so 16 bytes of key and 4 of length are
        // skipped.
        const ByteSpan picture = ByteSpan(bytes).subspan(position + 20, size);
        ASSERT_EQ(essence.elements.at(0).data, Bytes(picture.begin(), picture.end())) << unit;
        ASSERT_EQ(system.packs.at(0).continuityCount, unit);
        ASSERT_EQ(errors.reports, std::vector<std::string>{});
    }
    // Without this a missing listing would let the loop, and the test, pass without reading a
    // unit.
    EXPECT_GE(unit, 5u);
}

TEST_P(ForeignEssence, RewritingEveryEditUnitFromTheOriginalUndoesDamage) {
    std::stringstream copy(asString(bytes));
    setFillItemKeyVersion(copy, 2);
    MXFRewriter rewriter(copy);
    // The rewriter learns the layout from what the reader finds in the original, so its handlers
    // must be set before the reader is initialized and the index read.
    reader.setStructureHandler(rewriter.initializingStructureHandler());
    reader.setIndexHandler(rewriter.initializingIndexHandler());
    reader.initialize(input);
    reader.readIndex(0, false);
    std::ifstream pictures(mediaPath(GetParam() + ".pictures"));
    for (std::streamoff size = 0, position = 0; pictures >> size >> position;)
        copy.seekp(position + 20).write("damage", 6);
    ASSERT_NE(bytesOf(copy.view()), bytes);

    // System items are parsed and then coded again on their way to the rewriter, so the final
    // comparison also covers that round trip.
    MXFSDTICPSystemCoder coder(rewriter.gcSystemHandler());
    MXFSDTICPSystemParser parser(coder);
    MXFGCSplitter splitter(&rewriter.gcStructureHandler(), &parser, &rewriter.gcEssenceHandler());
    reader.setEssenceHandler(splitter);
    reader.readEssence(0, false);
    EXPECT_TRUE(bytesOf(copy.view()) == bytes);
}

INSTANTIATE_TEST_SUITE_P(, ForeignEssence, testing::Values("random_access_variable", "random_access_constant"));

} // namespace
} // namespace vexa::test
