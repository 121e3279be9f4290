/*
 * Runs the MP4 reader on small clips built in memory and compares the events, metadata and errors
 * that recording handlers collect. A test fills a Clip, wraps it in an OpenClip, calls the reader
 * and then looks at what the recorders in got hold. Several tests replace the text of the stream
 * under a reader that is already open. What the reader learnt while opening stays in use until
 * reinitialize, so the order of swaps and calls matters there. PaddedBuffer stands in for the
 * string stream where the file has to be larger than four gigabytes.
 */
#include "support/failure.h"
#include "support/mp4_clip.h"
#include "vexa/metadata/sub_descriptors/mp4_video_sub_descriptor.h"

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gmock/gmock.h>

namespace vexa::test::mp4 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seconds from the start of 1904, where MP4 times begin, to the start of 1970. Tests add a Unix
// time to it to get a creation time.
constexpr std::uint64_t unixEpoch = 2082844800;

// Both samples carry an LTC item for frame 4, a UMID and one KLV set. The three zeros after the
// XML text must not reach the handler, which is expected to see just "<a/>".
Clip fullClip() {
    const Data sample = realtimeSample(ltcItem(4) + umidItem('u'), klvSet(u32({0x83000002}), "ab"));
    Clip clip{.samples = {sample, sample}, .inFile = xmlBox("<a/>" + zeros(3))};
    clip.tracks += uniformTrack("soun", {audioEntry("twos", {})}, 48000, 1);
    return clip;
}

// Has no samples, XML or sound track, so whatever of these a reader still shows after a switch
// from fullClip must stem from the old file.
Clip proResClip() {
    return {.tracks = uniformTrack("vide", {visualEntry("apch", {})}, 25, 1)};
}

TEST(Mp4Reader, PresentsOnePartitionAModelWithXmlAndAnEmptyIndex) {
    OpenClip file(fullClip());
    file.reader->initialize();
    file.reader->readMetadata(7);
    file.reader->readIndex(7, true);
    // Each of the three calls gives its own start and end pair: four events for the structure,
    // four for the metadata and an empty pair for the index.
    EXPECT_THAT(file.got.events(), ElementsAre("start", "partition 02.04", "endPartition 02.04", "end", "start",
                                               "model", "xml <a/>", "end", "start", "end"));
    // The error handler, by contrast, sees a single pass over all three calls.
    EXPECT_EQ(std::pair(file.got.errors.passesStarted, file.got.errors.passesEnded), std::pair(1, 1));

    const MXFPartitionPack& pack = file.got.structure.partitions.at(0).pack;
    EXPECT_EQ(std::tuple(pack.majorVersion, pack.minorVersion, pack.kagSize, pack.headerByteCount, pack.bodySID,
                         pack.indexSID),
              std::tuple(1, 2, 0U, 512U, 1U, 0U));
    EXPECT_EQ(util::toHex(pack.operationalPattern.bytes), "A9510242AC1201026D703432F1BC11EE");
    EXPECT_EQ(pack.operationalPattern, file.preface()->getOperationalPattern());
    EXPECT_EQ(pack.essenceContainers, file.preface()->getEssenceContainers());
    // The container data names index SID 2 although the partition pack above has 0, as no index is
    // presented.
    EXPECT_EQ(file.preface()->getContentStorage()->getEssenceContainerDataAt(0)->getIndexSID(), 2U);

    const char* refusal = "initializing handlers supported for MP4 reader";
    EXPECT_CHECK_FAILS(file.reader->getInitializationStructureHandler(), refusal);
    EXPECT_CHECK_FAILS(file.reader->getInitializationIndexHandler(), refusal);
}

// The expected start is a frame count from midnight. At 25 frames per second, 10:20:30:04 gives
// 37230 * 25 + 4 = 930754.
TEST(Mp4Reader, TheFirstSampleGivesTheStartTimecode) {
    constexpr std::int64_t seconds = (10 * 60 + 20) * 60 + 30;
    // Drop-frame counting skips two numbers each minute except every tenth: 620 minutes less 62
    // leaves 558, hence 1116 numbers. At 60 frames per second twice as many are skipped.
    constexpr std::int64_t droppedFrames = std::int64_t{2} * (620 - 62);
    const std::tuple<std::uint32_t, std::uint32_t, Data, std::int64_t, bool> cases[] = {
        {25, 1, ltcItem(4), seconds * 25 + 4, false},
        {50, 1, ltcItem(49, 50), seconds * 50 + 49, false},
        {30000, 1001, ltcItem(4, 30, 0x01), seconds * 30 + 4 - droppedFrames, true},
        {60000, 1001, ltcItem(59, 60, 0x01), seconds * 60 + 59 - 2 * droppedFrames, true},
        {25, 1, umidItem('u'), 0, false},
    };
    // The second sample holds frame 9, so a start taken from the wrong sample would show. With
    // only a UMID in the first sample the start stays 0, even though the second one has a
    // timecode.
    for (const auto& [timescale, delta, items, start, dropFrame] : cases) {
        OpenClip file(Clip{.tracks = uniformTrack("vide", {avcEntry()}, timescale, delta),
                           .samples = {realtimeSample(items), realtimeSample(ltcItem(9))}});
        const auto timecode = file.component<TimecodeComponent>();
        EXPECT_EQ(std::pair(timecode->getStartTimecode(), timecode->getDropFrame()), std::pair(start, dropFrame));
    }
}

TEST(Mp4Reader, CreationTimeMustFitATimestamp) {
    const auto created = [](std::uint64_t time) {
        return OpenClip(Clip{.creationTime = time}).source()->getPackageCreationDate();
    };
    EXPECT_EQ(created(unixEpoch), (MXFTimestamp{1970, 1, 1}));
    EXPECT_EQ(created(unixEpoch + 1709210096), (MXFTimestamp{2024, 2, 29, 12, 34, 56}));
    // The first second of the year 65536, which no longer fits a 16-bit year. One second less is
    // the last time accepted.
    constexpr std::uint64_t year65536 = unixEpoch + 2005949145600;
    EXPECT_EQ(created(year65536 - 1), (MXFTimestamp{65535, 12, 31, 23, 59, 59}));
    // The second just before 1970 is expected to throw positive_overflow as well, not its negative
    // counterpart.
    for (const std::uint64_t time : {unixEpoch - 1, year65536, ~std::uint64_t{0}})
        EXPECT_THROW(created(time), boost::numeric::positive_overflow);
}

// The arguments after the first are the starting edit unit and the count. With two samples, {0, 3}
// runs one too far and {2, 1} starts at the end but still wants a unit. Twice the largest value
// fits 64 unsigned bits but not signed ones, so a signed sum of start and count would overflow.
TEST(Mp4Reader, RangesMustLieWithinTheSamples) {
    constexpr std::uint64_t largest = 0x7FFFFFFFFFFFFFFF;
    constexpr std::uint64_t allEditUnits = VEXARandomReader::allEditUnits;
    OpenClip file(fullClip());
    const std::pair<std::uint64_t, std::uint64_t> ranges[] = {
        {0, 3}, {2, 1}, {3, allEditUnits}, {largest, largest}, {allEditUnits, 1}};
    for (const auto& range : ranges)
        EXPECT_CHECK_FAILS(file.reader->readEssence(0, range.first, range.second), "edit units in essence");
    // A bad range has to be refused before a handler is called, so not even a start event may
    // appear.
    EXPECT_THAT(file.got.events(), IsEmpty());

    // Starting right at the end is allowed when all remaining units are asked for, and gives an
    // empty pass.
    file.reader->readEssence(0, 2, allEditUnits);
    file.reader->readEssence(0, 1, allEditUnits);
    EXPECT_THAT(file.got.essence.events, ElementsAre("start", "end", "start", "[", "]", "end"));
}

TEST(Mp4Reader, XmlOfTheFileGoesBeforeThatOfTheMovie) {
    Clip clip;
    clip.tracks += xmlBox("movie");
    // The last case shows that presence counts, not content: an XML box of nothing but zeros in
    // the file still hides the one in the movie and gives an empty text.
    const std::pair<Data, const char*> cases[] = {
        {"", "xml movie"}, {xmlBox("file"), "xml file"}, {xmlBox(zeros(2)), "xml "}};
    for (const auto& [inFile, event] : cases) {
        clip.inFile = inFile;
        OpenClip file(clip);
        file.reader->readMetadata(0);
        EXPECT_THAT(file.got.metadata.events, ElementsAre("start", "model", event, "end"));
    }
}

TEST(Mp4Reader, UnreadableXmlIsReportedAndSpoilsNothingElse) {
    OpenClip file(fullClip());
    // This call fails on its range, but only after the file was opened. The reader thus knows
    // where the XML lies when the stream is emptied on the next line, and the failure falls on
    // reading it.
    EXPECT_CHECK_FAILS(file.reader->readEssence(0, 9), "edit units in essence");
    file.stream->str({});
    file.reader->readMetadata(0);
    EXPECT_THAT(file.got.metadata.events, ElementsAre("start", "model", "end"));
    EXPECT_THAT(file.got.errors.reports, ElementsAre("error 4C4A0001 error reading NRT XML metadata"));

    // With the bytes back in place the essence can be read without reopening, so the failed XML
    // read must not leave the reader or the stream unusable.
    file.stream->str(fullClip().bytes());
    file.reader->readEssence(0, 1);
    EXPECT_EQ(file.got.system.packs.size(), 1U);
}

/// Some bytes and then zeros, without the memory for them.
class PaddedBuffer : public std::streambuf {
public:
    // The size is that of the whole file, including the start.
    PaddedBuffer(Data start, std::streamoff size) : start_(std::move(start)), size_(size) {}

private:
    // Only bulk reads are served. Since underflow is not overridden, taking single characters from
    // the stream would meet the end at once.
    std::streamsize xsgetn(char* to, std::streamsize wanted) override {
        // Past the end the difference is negative and becomes 0, which the stream takes as end of
        // file.
        const std::streamsize count = std::clamp<std::streamsize>(size_ - position_, 0, wanted);
        for (std::streamsize index = 0; index < count; ++index, ++position_)
            to[index] = position_ < std::ssize(start_) ? start_[static_cast<std::size_t>(position_)] : '\0';
        return count;
    }

    // Any direction other than beg and cur counts from the end. Positions are not limited to the
    // file; a read beyond it simply yields nothing.
    pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode) override {
        return position_ = offset + (from == std::ios::beg ? 0 : from == std::ios::cur ? position_ : size_);
    }

    pos_type seekpos(pos_type position, std::ios::openmode) override { return position_ = position; }

    Data start_;
    std::streamoff size_;
    std::streamoff position_ = 0;
};

TEST(Mp4Reader, XmlBeyondFourGigabytesIsLeftOut) {
    // Four more than 2^32. Cut to 32 bits it would be 4, exactly the length of "<a/>", so a reader
    // that lost the upper half would deliver plausible XML instead of the expected error.
    constexpr std::uint64_t textSize = 0x100000004;
    const Data hdlr = handler("nrtm");
    // A size of 1 announces a 64-bit size after the box type. The 20 bytes are size, type, 64-bit
    // size and the four bytes of version and flags.
    const Data xml = u32({1}) + "xml " + u64({20 + textSize}) + zeros(4);
    const Data meta = u32({1}) + "meta" + u64({20 + hdlr.size() + xml.size() + textSize}) + zeros(4) + hdlr + xml;
    const Data start = movie(Clip().tracks) + meta;
    PaddedBuffer buffer(start + "<a/>", static_cast<std::streamoff>(start.size() + textSize));
    const auto reader = createVEXAMP4RandomReader(std::make_shared<std::istream>(&buffer));
    const Recorders got(*reader);
    reader->readMetadata(0);
    EXPECT_THAT(got.metadata.events, ElementsAre("start", "model", "end"));
    EXPECT_THAT(got.errors.reports, ElementsAre("error E10F0003 error getting NRT XML info"));
    EXPECT_EQ(got.metadata.preface()->getOperationalPattern(), KLVKey());
}

TEST(Mp4Reader, AFailedOpenCanBeTriedAgain) {
    const Data withoutMovie = box("ftyp", "mp42" + zeros(4));
    OpenClip file(withoutMovie);
    EXPECT_CHECK_FAILS(file.reader->initialize(), "supported essence format");
    file.stream->str(fullClip().bytes());
    EXPECT_NE(file.preface(), nullptr);

    // The reader is open by now, so a second initialize does not look at the stream and succeeds
    // although the movie is gone. Only reinitialize notices, and after its failure nothing of the
    // old file may be served.
    file.stream->str(withoutMovie);
    file.reader->initialize();
    EXPECT_CHECK_FAILS(file.reader->reinitialize(false), "supported essence format");
    EXPECT_CHECK_FAILS(file.reader->readMetadata(0), "supported essence format");
    file.stream->str(Clip().bytes());
    EXPECT_EQ(file.picture()->getDisplayWidth(), 1440U);

    EXPECT_CHECK_FAILS(createVEXAMP4RandomReader(nullptr)->initialize(), "initialise succeeded");
}

TEST(Mp4Reader, ReinitializeKeepsNothingOfTheOldFile) {
    OpenClip file(fullClip());
    ASSERT_NE(file.subDescriptor<MP4VideoSubDescriptor>(), nullptr);
    file.stream->str(proResClip().bytes());
    file.reader->reinitialize(false);

    // Drops the events recorded before the switch, so that only the pass over the second file is
    // compared.
    file.got.metadata.events.clear();
    file.reader->readMetadata(0);
    file.reader->readEssence(0);
    EXPECT_THAT(file.got.metadata.events, ElementsAre("start", "model", "end"));
    EXPECT_THAT(file.got.essence.events, ElementsAre("start", "end"));
    EXPECT_EQ(file.subDescriptor<MP4VideoSubDescriptor>(), nullptr);
    EXPECT_THAT(file.descriptors<SoundDescriptor>(), IsEmpty());
    EXPECT_EQ(file.component<TimecodeComponent>()->getStartTimecode(), 0);
}

TEST(Mp4Reader, AHandlerMayRemoveItselfAndReopenTheFile) {
    struct Meddler : DullMXFSDTICPSystemHandler {
        explicit Meddler(VEXARandomReader& target) : reader(target) {}
        void systemMetadata(const MXFSDTICPSystemMetadata&) override {
            // The test keeps no pointer of its own to this handler. The reader must hold on to it
            // until the callback returns, because the next line still uses a member.
            reader.setSDTICPSystemHandler(nullptr);
            reader.reinitialize(false);
        }
        VEXARandomReader& reader;
    };
    OpenClip file(Clip{.samples = {realtimeSample(ltcItem(0)), realtimeSample(ltcItem(1))}});
    file.reader->setSDTICPSystemHandler(std::make_shared<Meddler>(*file.reader));
    file.reader->readEssence(0);
    // Both packages still arrive, so the running read must survive the reopening done inside it.
    EXPECT_THAT(file.got.essence.events, ElementsAre("start", "[", "]", "[", "]", "end"));
    EXPECT_THAT(file.got.errors.reports, IsEmpty());
}

TEST(Mp4Reader, DeclaredSampleCountsAreNotTrusted) {
    constexpr std::uint32_t most = 0xFFFFFFFF;
    Clip clip{.tracks = uniformTrack("vide", {avcEntry()}, 25, 1, most)};
    // The duration is taken over as declared, without the samples being looked up. For a meta
    // track the samples are needed, and there the same count makes opening fail.
    EXPECT_EQ(OpenClip(clip).component<SourceClip>()->getDuration(), most);
    clip.tracks += uniformTrack("meta", {}, 25, 1, most);
    EXPECT_CHECK_FAILS(OpenClip(clip).reader->initialize(), "qz9_play_get_sample_info_by_sampleno succeeded");
}

TEST(Mp4Reader, OnlyTheLastMetaTrackIsListed) {
    Clip clip = fullClip();
    // Listing each of them would take a hundred million steps.
    for (int track = 0; track < 200; ++track)
        clip.tracks += uniformTrack("meta", {}, 25, 1, 500000);
    clip.inFile = box("free", zeros(500000));
    OpenClip file(clip);
    file.reader->readEssence(0);
    // Two packs are those of the clip's own samples; the 200 added tracks declare 500000 each.
    EXPECT_EQ(file.got.system.packs.size(), 2U);
}

TEST(Mp4Reader, TheContinuityCountOfALongClipWraps) {
    // The count has 16 bits: edit unit 65536 becomes 0 and 65537 becomes 1.
    OpenClip file(Clip{.samples = std::vector(65538, realtimeSample({}))});
    file.reader->readEssence(0, 65535, VEXARandomReader::allEditUnits);
    EXPECT_THAT(file.got.system.events, ElementsAre("system 65535", "system 0", "system 1"));
}

TEST(Mp4Reader, DamagedFilesAreReadOrRefused) {
    const Data good = fullClip().bytes();
    const auto reads = [](const Data& bytes) {
        try {
            OpenClip file(bytes);
            file.reader->readMetadata(0);
            file.reader->readEssence(0);
            return true;
        } catch (const std::bad_alloc&) {
            // Running out of memory is no orderly refusal, so it is passed on and fails the test.
            throw;
        } catch (const std::exception&) {
            return false;
        }
    };
    std::size_t read = 0;
    // Three damaged files per offset: the byte set to 00, set to FF, and the file cut off there. A
    // byte that already has the value leaves the file intact, which counts as read.
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const char value : {'\x00', '\xFF'})
            read += reads(Data(good).replace(at, 1, 1, value));
        read += reads(good.substr(0, at));
    }
    // Of the 3 * size attempts, more than a third must be readable and fewer than two thirds, so a
    // reader that refuses or accepts nearly everything fails.
    EXPECT_GT(read, good.size());
    EXPECT_LT(read, 2 * good.size());
}

} // namespace
} // namespace vexa::test::mp4
