/*
 * Reads MXF files made by ffmpeg and checks both the extracted pictures and an in-place change of
 * metadata. The tests run once for each codec name, which selects the media files. The sequential
 * and the random reader must deliver the same picture bytes as ffmpeg's demuxer. The rewriting
 * test first lets a reader show the file structure to the rewriter and only then writes the
 * metadata back.
 */
#include "support/media.h"
#include "support/recorders.h"
#include "vexa/toolkit/random_reader.h"
#include "vexa/toolkit/rewriter.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vexa {
namespace {

using namespace test;

class ForeignFile : public testing::TestWithParam<std::string> {
protected:
    /// The elements of the first track, joined.
    static Bytes picturesOf(const RecordingGCHandler& essence) {
        // The key of the first element identifies the track; elements with another key, such as
        // sound, are skipped. Without elements the loop never calls front() and the result is
        // empty.
        Bytes pictures;
        for (const auto& element : essence.elements) {
            if (element.key == essence.elements.front().key)
                pictures.insert(pictures.end(), element.data.begin(), element.data.end());
        }
        return pictures;
    }

    const Bytes file = readFile(mediaPath("foreign_" + GetParam() + ".mxf"));
    const Bytes pictures = readFile(mediaPath("foreign_" + GetParam() + ".pictures"));
};

INSTANTIATE_TEST_SUITE_P(MadeByFfmpeg, ForeignFile, testing::Values("mpeg2", "avc", "dv", "vc3", "d10"),
                         [](const auto& format) { return format.param; });

TEST_P(ForeignFile, BothReadersFindThePicturesOfFfmpegsDemuxer) {
    const auto sequential = readAll(streamOf(file));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the pictures byte by byte.
    EXPECT_TRUE(picturesOf(sequential->essence) == pictures);

    const auto reader = createVEXARandomReader(streamOf(file));
    // Attached before the first read, so that it records from unit 0 on. The number of system
    // packs from the sequential pass gives the number of units.
    Recorders random(*reader);
    for (std::uint64_t unit = 0; unit < sequential->system.packs.size(); ++unit)
        reader->readEssence(0, unit);
    EXPECT_TRUE(picturesOf(random.essence) == pictures);
}

// The result is left in the media folder, where a script has ffmpeg decode it.
TEST_P(ForeignFile, PackageIsRenamedInPlace) {
    const auto stream = streamOf(file);
    const auto rewriter = createVEXARewriter(stream);
    const auto reader = createVEXAReader(streamOf(file));
    RecordingModelHandler metadata;
    reader->setMetadataHandler(borrow(metadata));
    // The rewriter learns the partitions from this reading, so read() has to finish before a
    // partition is selected below.
    reader->setStructureHandler(borrow(rewriter->getInitializingStructureHandler()));
    reader->read();

    metadata.preface()->getContentStorage()->getPackageAt(0)->setName(L"Renamed");
    rewriter->selectMetadataPartition(0, false);
    rewriter->getMetadataHandler().startMetadata();
    rewriter->getMetadataHandler().model({metadata.preface()});
    rewriter->getMetadataHandler().endMetadata();

    // The new name must fit the space that the metadata already had, so the file keeps its length.
    EXPECT_EQ(stream->str().size(), file.size());
    std::ofstream(mediaPath("renamed_" + GetParam() + ".mxf"), std::ios::binary) << stream->str();
}

} // namespace
} // namespace vexa
