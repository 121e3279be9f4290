/*
 * Parses the header of a file made by ffmpeg and compares names, package identifiers, timecode,
 * tracks and durations with a listing from ffprobe. readPreface drives the parsers and returns the
 * root; the test walks from there through the packages to their tracks and components. The small
 * helpers convert values to the text form that ffprobe uses.
 */
#include "support/media.h"
#include "support/model_keeper.h"
#include "vexa/metadata/format_model_factory.h"
#include "vexa/metadata/model/model_parser.h"
#include "vexa/metadata/model/queries.h"
#include "vexa/metadata/structure/preface.h"
#include "vexa/metadata/structure/source_clip.h"
#include "vexa/mxf/header/metadata_parser.h"
#include "vexa/mxf/reading/reader.h"
#include "vexa/util/text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vexa::test {
namespace {

std::shared_ptr<Preface> readPreface() {
    MXFFormatMetadataModelFactory registry;
    ModelKeeper handler;
    MXFMetadataModelParser modelParser(handler, registry);
    MXFMetadataParser setParser(modelParser);
    MXFReader reader;
    reader.setMetadataHandler(&setParser);
    std::ifstream input(mediaPath("header_model.mxf"), std::ios::binary);
    reader.read(input);
    // The cast gives null if the first root is not a Preface, which the test asserts before it
    // goes on; a file without roots throws at at(0).
    return std::dynamic_pointer_cast<Preface>(handler.roots.at(0));
}

/// ffmpeg ends its texts with a zero.
std::string plain(const std::wstring& text) {
    return util::toUTF8(truncateAtNull(text));
}

std::string umidText(const UMID& umid) {
    return "0x" + util::toHex(umid.bytes, "");
}

template <typename Set>
std::shared_ptr<Set> firstComponent(Track& track) {
    // A segment that is not a sequence throws in the cast.
    return findFirstOfType<Set>(dynamic_cast<Sequence&>(*track.getSegment()), &Sequence::getComponentCount,
                                &Sequence::getComponentAt);
}

TEST(ForeignHeader, ParsesToWhatFfprobeReports) {
    const auto probed = readListing(mediaPath("header_model.txt"));
    const auto preface = readPreface();
    ASSERT_TRUE(preface);
    EXPECT_EQ(plain(preface->getIdentificationAt(0)->getProductName()), probed.at("format.tags.product_name"));

    ContentStorage& storage = *preface->getContentStorage();
    const auto material =
        findFirstOfType<MaterialPackage>(storage, &ContentStorage::getPackageCount, &ContentStorage::getPackageAt);
    const auto source =
        findFirstOfType<SourcePackage>(storage, &ContentStorage::getPackageCount, &ContentStorage::getPackageAt);
    // Stops here if either package is absent, because both pointers are dereferenced below.
    ASSERT_TRUE(material && source);
    EXPECT_EQ(umidText(material->getPackageUID()), probed.at("format.tags.material_package_umid"));
    EXPECT_EQ(plain(material->getName()), probed.at("format.tags.material_package_name"));
    EXPECT_EQ(umidText(source->getPackageUID()), probed.at("streams.stream.0.tags.file_package_umid"));

    // The timecode track comes first; two frame numbers are dropped in each minute but every tenth.
    const auto timecode = firstComponent<TimecodeComponent>(*material->getTrackAt(0));
    // An assertion, since the frame number below is worked out from this very text.
    ASSERT_EQ(probed.at("format.tags.timecode"), "10:20:30;04");
    // 10:20 is 620 minutes, 62 of them tenth ones. Counting 30 frames a second gives 37,230 * 30 +
    // 4 = 1,116,904, and the 558 other minutes drop 2 each, which leaves 1,115,788.
    EXPECT_EQ(timecode->getStartTimecode(), (620 * 60 + 30) * 30 + 4 - 2 * (620 - 62));
    EXPECT_EQ(timecode->getRoundedTimecodeBase(), 30);
    EXPECT_TRUE(timecode->getDropFrame());

    // One track is the timecode, the others match the streams, so stream 0 is track 1 and stream 1
    // is track 2.
    ASSERT_EQ(std::to_string(material->getTrackCount() - 1), probed.at("format.nb_streams"));
    auto& picture = dynamic_cast<TimelineTrack&>(*material->getTrackAt(1));
    const MXFRational rate = picture.getEditRate();
    // The time base is the length of an edit unit, the inverse of the edit rate, hence the swapped
    // terms.
    EXPECT_EQ(std::to_string(rate.denominator) + '/' + std::to_string(rate.numerator),
              probed.at("streams.stream.0.time_base"));
    EXPECT_EQ(std::to_string(picture.getSegment()->getDuration()), probed.at("streams.stream.0.duration_ts"));

    const auto sound = firstComponent<SourceClip>(*material->getTrackAt(2));
    EXPECT_EQ(umidText(sound->getSourcePackageID()), probed.at("streams.stream.1.tags.file_package_umid"));
    // Converts edit units to samples at 48 kHz. The division comes last because a unit need not be
    // a whole number of samples: at 30000/1001 it is 1601.6.
    EXPECT_EQ(std::to_string(sound->getDuration() * 48'000 * rate.denominator / rate.numerator),
              probed.at("streams.stream.1.duration_ts"));
}

} // namespace
} // namespace vexa::test
