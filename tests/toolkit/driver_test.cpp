/*
 * Builds clips in memory, has the driver write each one to a file as bytes, then reads those bytes
 * back to compare essence, partitions, index and metadata with what the clip held. Most checks
 * pass through two helpers: readBack compares the essence of a sequential and a random-access read
 * with the clip, and layoutOf condenses the partitions to a short string. In a clip, length is the
 * number of edit units delivered and metadata->duration is the number declared, so a test that
 * wants them to agree sets both. The tests at the end call the configuration classes directly or
 * run them with an AS-11 programme.
 */
#include "codec/sample_avc.h"
#include "codec/sample_hevc.h"
#include "support/clip_source.h"
#include "support/failure.h"
#include "support/recorders.h"
#include "vexa/formats/as11/as11_model.h"
#include "vexa/formats/as11/default_as11_metadata.h"
#include "vexa/formats/master_from_model.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/toolkit/driver/as11_configuration.h"
#include "vexa/toolkit/random_reader.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace vexa::test {
namespace {

using Format = VEXAEssenceFormat;
using testing::ElementsAre;

std::vector<Bytes> elementsIn(const Recorders& read) {
    std::vector<Bytes> elements;
    for (const auto& element : read.essence.elements)
        elements.push_back(element.data);
    return elements;
}

/// Each partition as "kind.status", then "+m" for header metadata, "+i" for an index and "+e" for essence.
std::string layoutOf(const Recorders& read) {
    // For example, "2.4+m 3.4+e 4.4+i rip" is a closed and complete header with metadata, a body
    // with essence and a footer with an index, followed by a random index pack. Without that pack
    // the text ends in "end". Status 1 is open and incomplete, 2 closed and incomplete, 3 open and
    // complete.
    std::string layout;
    for (const auto& [key, pack, size] : read.structure.partitions)
        layout += std::to_string(key[partitionKindByte]) + '.' + std::to_string(key[partitionStatusByte]) +
                  (pack.headerByteCount ? "+m" : "") + (pack.indexByteCount ? "+i" : "") + (pack.bodySID ? "+e " : " ");
    return layout + (read.structure.randomIndex.empty() ? "end" : "rip");
}

/// Reads a file in both ways, expects the clip's essence from each, and gives what the sequential read delivered.
std::unique_ptr<Recorders> readBack(const Bytes& file, const ClipSource& clip) {
    // The Recorders returned at the end come from this read alone, so callers can inspect
    // partitions, index and system items without traces of the random reads below.
    auto read = readAll(streamOf(file));
    // Unless it validates as AS-11, a reader remarks on content packages that have no system item.
    EXPECT_THAT(read->errors.reports, testing::SizeIs(read->system.events.empty() ? 1 : 0));
    std::vector<Bytes> expected;
    for (std::int64_t unit = 0; unit < clip.length; ++unit)
        std::ranges::move(clip.elementsOf(unit), std::back_inserter(expected));
    // Comparing with == inside EXPECT_TRUE keeps a mismatch from printing whole pictures to the
    // log.
    EXPECT_TRUE(elementsIn(*read) == expected);

    const auto reader = createVEXARandomReader(streamOf(file));
    Recorders found(*reader);
    reader->initialize();
    // Last, first, then middle, so the reader has to jump backwards as well as forwards: a clip of
    // 4 units is read at 3, 0 and 2. The clip must have at least one unit, or the first position
    // would be -1.
    for (const std::int64_t unit : {clip.length - 1, std::int64_t{0}, clip.length / 2}) {
        // The recorder appends, so without this the elements of the previous edit unit would be
        // compared as well.
        found.essence.elements.clear();
        reader->readEssence(clip.metadata->bodySID, static_cast<std::uint64_t>(unit));
        EXPECT_TRUE(elementsIn(found) == clip.elementsOf(unit)) << "edit unit " << unit;
    }
    return read;
}

TEST(Driver, WritesEveryFormatWithAndWithoutADuration) {
    // One row for each format, with the layout for a declared duration and for an unknown one. In
    // each row the header is 2.4 when the duration is known and 2.1 when it is not. A row that
    // leaves out adjust gets the lambda that does nothing.
    const struct {
        Format::Enum format;
        const char* known;
        const char* unknown;
        std::uint64_t headerByteCount;
        void (*adjust)(ClipSource&) = [](ClipSource&) {};
    } cases[] = {
        {Format::d10, "2.4+m+i+e 4.4 end", "2.1+m+i+e 4.4+m+i rip", 15872},
        {Format::dvAES3, "2.4+m+i+e 4.4 end", "2.1+m+i+e 4.4+m+i rip", 15872},
        {Format::dvWave, "2.4+m+i+e 4.4 rip", "2.1+m+i+e 4.4+m+i rip", 15872},
        {Format::mpegAES3, "2.4+m 3.4+e 4.4+i rip", "2.1+m 3.3+e 4.4+m+i rip", 15872},
        {Format::mpegWave, "2.4+m+i+e 4.4+m rip", "2.1+m+i+e 4.2+m rip", 8192, makeStudioProfile},
        {Format::ulvoRawAES3, "2.4+m+i+e 4.4+m rip", "2.1+m+i+e 4.2+m rip", 14848},
        {Format::avcFloat, "2.4+m+e 4.4+i rip", "2.1+m+e 4.2+m+i rip", 523776},
        {Format::avcAES3, "2.4+m+i+e 4.4 rip", "2.1+m+i+e 4.2+m rip", 523264, makeAVCIntra},
        {Format::vc3Wave, "2.4+m+i+e 4.4 rip", "2.1+m+i+e 4.2+m rip", 523264},
        {Format::proResAES3, "2.4+m+e 4.4+m+i rip", "2.1+m+e 4.2+m+i rip", 523776},
        {Format::uncompressedAES3, "2.4+m+i+e 4.4 rip", "2.1+m+i+e 4.2+m rip", 523264},
        {Format::rvelAES3, "2.4+m+i+e 4.4+m rip", "2.1+m+i+e 4.2+m rip", 8192},
        {Format::hevcAES3, "2.4+m 3.4+e 3.4+i 4.4+i rip", "2.1+m 3.3+e 3.3+i 4.2+m+i rip", 523776},
    };
    for (const auto& test : cases) {
        // Each row needs a fresh clip because the steps below change it in place.
        const auto clip = sampleClip(test.format);
        test.adjust(*clip);
        clip->metadata->ancData = true; // D-10 and DV have no room for it
        clip->fillWithPatterns();
        clip->length = 4;
        // The clip delivers 4 edit units both times; just the declared duration differs. Changing
        // length instead would alter the essence and not the header's status.
        for (const std::int64_t duration : {clip->length, unknownDuration}) {
            SCOPED_TRACE(util::toHex(test.format, 4) + " lasting " + std::to_string(duration));
            clip->metadata->duration = duration;
            const auto read = readBack(fileFrom(clip), *clip);
            EXPECT_EQ(layoutOf(*read), duration == unknownDuration ? test.unknown : test.known);
            const MXFPartitionPack& header = read->structure.partitions.front().pack;
            // One expected size serves both passes, so the space taken by the header metadata must
            // not depend on whether the duration is known.
            EXPECT_EQ(header.headerByteCount, test.headerByteCount);
            EXPECT_EQ(header.essenceContainers, read->metadata.preface()->getEssenceContainers());
            // With an unknown duration the metadata must still say unknownDuration when read back,
            // and not the 4 units that were in fact written.
            EXPECT_EQ(createVEXAMasterMetadata(read->metadata.preface())->getDuration(), duration);
        }
    }
}

TEST(Driver, CutsSegmentsAtKeyPicturesAndChainsThePartitions) {
    const struct {
        Format::Enum format;
        std::uint16_t version;
        const char* layout;
    } cases[] = {
        {Format::mpegAES3, mxfVersion1_2, "2.4+m 3.4+e 3.4+i+e 3.4+i+e 4.4+i rip"},
        {Format::avcAES3, mxfVersion1_3, "2.4+m 3.4+e 3.4+i+e 3.4+i+e 3.4+i 4.4+i rip"},
        {Format::hevcAES3, mxfVersion1_3, "2.4+m 3.4+e 3.4+i 3.4+e 3.4+i 3.4+e 3.4+i 4.4+i rip"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.layout);
        const auto clip = sampleClip(test.format);
        // Groups of 3, 3 and 1 pictures: 238 edit units are whole rounds, and one more group of 3 would exceed 240.
        const std::vector<Bytes> group = clip->pictures;
        // A round of 7 pictures starts groups at its pictures 0, 3 and 6, and 34 rounds make 238.
        // The single picture at the end matters: 240 is a multiple of 3, so with groups of three
        // alone a cut at a group's start could not be told from a cut at the limit itself.
        clip->pictures = {group[0], group[1], group[2], group[0], group[1], group[2], group[0]};
        clip->segmented = true;
        clip->metadata->version = test.version;
        clip->metadata->duration = clip->length = 500;
        const Bytes file = fileFrom(clip);
        const auto read = readBack(file, *clip);
        EXPECT_EQ(layoutOf(*read), test.layout);
        // The last four events must cover the clip without a gap: 238 + 238 + 24 = 500. Events
        // before them are not compared, so a layout may deliver index segments earlier as well.
        EXPECT_THAT(std::vector(read->index.events.end() - 4, read->index.events.end()),
                    ElementsAre("segment 0+238", "segment 238+238", "segment 476+24", "end"));
        // Counting starts at 0, so the last of 500 edit units carries 499.
        EXPECT_EQ(read->system.packs.back().continuityCount, 499);

        // This has to be an ASSERT, since the loop below indexes randomIndex by partition and
        // would run past a shorter one.
        ASSERT_EQ(read->structure.randomIndex.size(), read->structure.partitions.size());
        std::uint64_t previous = 0;
        // The counter i advances inside the last expectation, which therefore has to run exactly
        // once for each partition.
        for (std::size_t i = 0; const auto& [key, pack, size] : read->structure.partitions) {
            // Offset 0 means that the partition's own key lies exactly where its pack says that
            // the partition starts.
            EXPECT_EQ(offsetOf(key.bytes, ByteSpan(file).subspan(pack.thisPartition)), 0);
            // std::exchange compares with the preceding offset and stores the current one for the
            // next round. The first partition is compared with 0.
            EXPECT_EQ(pack.previousPartition, std::exchange(previous, pack.thisPartition));
            EXPECT_EQ(read->structure.randomIndex[i++], (MXFRandomIndexEntry{pack.bodySID, pack.thisPartition}));
        }
    }
}

TEST(Driver, CutsWhereItsConfigurationSaysEvenBeforeTheFirstEditUnit) {
    struct EveryThird : VEXADefaultDriverConfiguration {
        // This is also true for 0, so a cut is requested before anything has been written. The
        // layouts below show that it leaves no empty partition behind: with 5 edit units, just the
        // cut at 3 has an effect.
        bool shouldCreateNewIndexSegment(VEXASource::Buffer, std::int64_t units) override { return units % 3 == 0; }
        bool trailingBodyPartition() override { return true; }
        void endPartition(const KLVKey& key) override { ended.push_back(key[partitionKindByte]); }
        std::vector<int> ended;
    };
    const auto clip = sampleClip(Format::proResAES3);
    clip->metadata->duration = clip->length = 5;
    auto configuration = std::make_shared<EveryThird>();
    EXPECT_EQ(layoutOf(*readBack(fileFrom(clip, configuration), *clip)), "2.4+m+e 3.4+i 4.4+m+i rip");

    // The same clip now puts its essence in body partitions. The first body takes units 0 to 2,
    // the second their index with units 3 and 4, and the trailing one an index without essence.
    clip->segmented = true;
    // The configuration object is used for both runs, so the calls noted in the first one have to
    // go.
    configuration->ended.clear();
    EXPECT_EQ(layoutOf(*readBack(fileFrom(clip, configuration), *clip)), "2.4+m 3.4+e 3.4+i+e 3.4+i 4.4+m+i rip");
    // The layout above has five partitions but endPartition is called four times: one of the three
    // body partitions ends without a call.
    EXPECT_THAT(configuration->ended, ElementsAre(2, 3, 3, 4));
}

TEST(Driver, GivesTheSameIndexEntriesWhereverItsConfigurationCuts) {
    struct Cutting : VEXADefaultDriverConfiguration {
        explicit Cutting(bool cutsEverywhere) : everywhere(cutsEverywhere) {}
        bool shouldCreateNewIndexSegment(VEXASource::Buffer, std::int64_t units) override {
            // Asks for a cut at each opportunity except at a count of 0.
            return everywhere && units != 0;
        }
        bool everywhere;
    };
    // Each entry of each segment, once: temporal offset, key-frame offset and flags; and the number of segments.
    const auto entriesOf = [](const Recorders& read) {
        // Keying by start position puts the segments in order and merges a segment that the file
        // holds more than once, so a repeated index does not count twice.
        std::map<std::int64_t, std::vector<MXFIndexEntry>> segments;
        for (const MXFIndexTableSegment& segment : read.index.segments)
            segments[segment.indexStartPosition] = segment.indexEntryArray;
        std::string text;
        std::int64_t next = 0;
        for (const auto& [start, entries] : segments) {
            // A gap or an overlap between segments shows here as a start that differs from the end
            // of the one before. An ASSERT would not compile in this lambda, because it returns a
            // value.
            EXPECT_EQ(start, next) << "segments follow each other";
            next = start + std::ssize(entries);
            for (const MXFIndexEntry& entry : entries)
                text += std::to_string(entry.temporalOffset) + '/' + std::to_string(entry.keyFrameOffset) + '/' +
                        util::toHex(entry.flags, 2) + ' ';
        }
        return std::pair{text, segments.size()};
    };
    const Bytes avcIDR = join({AVCSequence{}.unit(), AVCPicture{}.unit(), avcSlice('D', "u4:0 ue:0 u4:0")});
    const Bytes hevcIDR = join({HEVCSequence{}.unit(), HEVCPicture{}.unit(), hevcSlice(19)});
    const struct {
        VEXAEssenceFormat::Enum format;
        std::vector<Bytes> pictures;
        std::int64_t length;
        std::string entries;
    } cases[] = {
        {Format::avcAES3,
         {avcIDR, avcSlice('P', "u4:1 u4:6"), avcSlice('b', "u4:1 u4:2"), avcSlice('b', "u4:1 u4:4")},
         6,
         "0/0/C4 1/-1/26 1/-2/33 -2/-3/33 0/0/C4 0/-1/26 "},
        // With an I picture that goes on counting, and B pictures after it that are displayed before it.
        {Format::avcAES3,
         {avcIDR, avcSlice('P', "u4:1 u4:6"), avcSlice('b', "u4:1 u4:2"), avcSlice('b', "u4:1 u4:4"),
          avcSlice('I', "u4:1 u4:12"), avcSlice('b', "u4:1 u4:8"), avcSlice('b', "u4:1 u4:10")},
         9,
         "0/0/C4 1/-1/26 1/-2/33 -2/-3/33 1/0/00 1/-5/33 -2/-6/33 0/0/C4 0/-1/26 "},
        {Format::hevcAES3,
         {hevcIDR, hevcPredictedSlice(1, 'P', 3), hevcPredictedSlice(0, 'B', 1), hevcPredictedSlice(0, 'B', 2),
          hevcSlice(21, 6), hevcPredictedSlice(0, 'B', 4), hevcPredictedSlice(0, 'B', 5)},
         9,
         "0/0/C4 1/-1/22 1/-2/33 -2/-3/33 1/0/00 1/-5/33 -2/-6/33 0/0/C4 0/-1/22 "},
    };
    for (const auto& [format, pictures, length, entries] : cases) {
        const auto clip = sampleClip(format);
        clip->pictures = pictures;
        // The lengths exceed the number of pictures, so the clip starts over and ends inside a
        // group. With 4 pictures and 6 units, the last two are the IDR and P pictures again; as no
        // b picture follows, the final P has temporal offset 0 and not 1.
        clip->metadata->duration = clip->length = length;
        const auto whole = entriesOf(*readBack(fileFrom(clip, std::make_shared<Cutting>(false)), *clip));
        EXPECT_EQ(whole, std::pair(entries, std::size_t{1})) << length;
        const auto cut = entriesOf(*readBack(fileFrom(clip, std::make_shared<Cutting>(true)), *clip));
        EXPECT_EQ(cut.first, entries) << length;
        // A lower bound only, as a request need not lead to a cut at that very unit. What must
        // hold is that cutting happened and left the entries unchanged.
        EXPECT_GE(cut.second, 2u) << length;
    }
}

TEST(Driver, SystemItemsCountFromTheStartTimecode) {
    const auto clip = sampleClip(Format::mpegAES3);
    clip->metadata->editRate = {30000, 1001};
    clip->metadata->dropFrame = true;
    clip->metadata->startTimecode = 1800; // 00:01:00;02
    // The first edit unit in the file lies one frame before the start timecode, so the count
    // crosses the minute where drop-frame timecode skips two numbers.
    clip->metadata->origin = 1;
    clip->packageItems = {{0x88, {1, 2}}};
    clip->fillWithPatterns();
    const auto read = readAll(streamOf(fileFrom(clip)));
    const auto stampOf = [&](std::size_t unit) {
        return util::toHex(ByteSpan(read->system.packs[unit].userStamp.bytes).first(5));
    };
    // After the leading byte come frames, seconds, minutes and hours in BCD, with 0x40 added to
    // the frames as the drop-frame flag. 69 59 00 00 is 00:00:59;29, and the next stamp, 42 00 01
    // 00, is 00:01:00;02.
    EXPECT_EQ(stampOf(0), "8169590000");
    EXPECT_EQ(stampOf(1), "8142000100");
    EXPECT_EQ(read->system.packs[0].systemMetadataBitmap, 0x5C);
    EXPECT_EQ(read->system.packs[0].contentPackageRate, 7);
    EXPECT_EQ(read->system.events[1], "package 88=0102");

    const auto uncompressed = sampleClip(Format::uncompressedAES3);
    uncompressed->metadata->duration = uncompressed->length = 2;
    // At 25 frames per second, 90000 frames are one hour. The events show 01:00:00:00 as 1000000,
    // without its leading zero, and the next edit unit one frame later.
    uncompressed->metadata->startTimecode = 90000;
    EXPECT_THAT(readAll(streamOf(fileFrom(uncompressed)))->system.events,
                ElementsAre("proxy 0 1000000", "proxy 0 1000001"));
}

TEST(Driver, FallsBackOnTheOperationsForSingleFormats) {
    struct SpecialisedSource : ClipSource {
        explicit SpecialisedSource(const ClipSource& clip) : ClipSource(clip) {}
        // The general operations return nothing, which makes the driver turn to the operations for
        // one format. If it did not, the file would lack its picture and sound.
        Buffer getPictureElement(Format::Enum, std::uint32_t) override { return {}; }
        Buffer getSoundElement(Format::Enum, std::uint32_t) override { return {}; }
        // An operation for another format than the clip's gives no picture, so a driver that picks
        // the wrong one cannot produce the expected file.
        Buffer pictureIf(Format::Enum format) {
            return metadata->essenceFormat == format ? current(pictures) : nullptr;
        }
        Buffer getD10PictureElement() override { return pictureIf(Format::d10); }
        Buffer getMPEGPictureElement() override { return pictureIf(Format::mpegAES3); }
        Buffer getRawPictureElement() override { return pictureIf(Format::ulvoRawAES3); }
        Buffer getAVCPictureElement() override { return pictureIf(Format::avcAES3); }
        Buffer getD10SoundElement() override { return current(sounds[0]); }
        Buffer getChannelSoundElement(std::uint32_t channel) override { return current(sounds[channel]); }
    };
    for (const Format::Enum format : {Format::d10, Format::mpegAES3, Format::ulvoRawAES3, Format::avcAES3}) {
        const auto clip = sampleClip(format);
        clip->metadata->duration = clip->length = 2;
        // Comparing whole files requires that two runs over equal clips give identical bytes, so
        // the sample clips must keep their dates and identifiers fixed.
        EXPECT_TRUE(fileFrom(std::make_shared<SpecialisedSource>(*clip)) == fileFrom(clip)) << format;
    }
}

TEST(Driver, WritesACorrectFileAfterAFailure) {
    // Each spoil function breaks a good clip in one way, and the text is the check that must
    // notice it. Changes to index 1 of a picture or sound list take effect in the second edit
    // unit, when part of the file is already written. The D-10 case with 9 units changes what is
    // delivered and not the declared duration, which is noticed at the footer.
    const struct {
        std::function<void(ClipSource&)> spoil;
        const char* text;
    } cases[] = {
        {[](auto& clip) { clip.sounds[1][1].push_back(0); },
         "valid CBE element size 0x1801, element 2, expected maximum size 0x1800"},
        {[](auto& clip) { clip.pictures[1].clear(); }, "VEXA Driver Configuration has picture element"},
        {[](auto& clip) { clip = *sampleClip(Format::d10), clip.segmented = true; },
         "VEXA Driver essence in body partitions is VBE"},
        {[](auto& clip) { clip = *sampleClip(Format::d10), clip.length = 9; }, "valid footer partition offset"},
        {[](auto& clip) { makeStudioProfile(clip), clip.segmented = true; },
         "VEXA Driver essence in header partition has unsegmented essence container"},
        {[](auto& clip) { clip.metadata = sampleMetadata(Format::mpegAAC); },
         "supported VEXA Driver Configuration essence format"},
        {[](auto& clip) { clip.metadata = sampleMetadata(Format::gwProxy); },
         "supported VEXA Driver Configuration essence format"},
        {[](auto& clip) {
             clip.metadata->editRate = {48, 1};
         },
         "valid edit rate"},
        {[](auto& clip) {
             clip.metadata->editRate = {0, 1};
         },
         "non-zero edit rate numerator"},
        {[](auto& clip) { clip.metadata = nullptr; }, "VEXA Driver Configuration master metadata is present"},
    };
    const Bytes expected = fileFrom(sampleClip(Format::mpegAES3));
    const auto clip = sampleClip(Format::mpegAES3);
    // One driver serves all the cases. It holds a pointer to this clip, so the loop assigns to
    // *clip to spoil and restore what the driver sees; pointing the variable at a new clip would
    // have no effect on it.
    const auto driver = createVEXADriver(clip);
    for (const auto& test : cases) {
        *clip = *sampleClip(Format::mpegAES3);
        test.spoil(*clip);
        EXPECT_CHECK_FAILS(fileFrom(*driver), test.text);
        *clip = *sampleClip(Format::mpegAES3);
        // The run after each failure must match the file of a driver that never failed, so nothing
        // from the broken run may remain in the driver.
        EXPECT_TRUE(fileFrom(*driver) == expected) << test.text;
    }
}

TEST(Driver, IsIdleOutsideARun) {
    const auto clip = sampleClip(Format::mpegAES3);
    const auto driver = createVEXADriver(clip);
    EXPECT_CHECK_FAILS(driver->start(nullptr), "VEXA Driver writer is present");
    // A driver can be created without a source; the check comes when it is run.
    EXPECT_CHECK_FAILS(fileFrom(*createVEXADriver(nullptr)), "VEXA Driver source is present");
    fileFrom(*driver);
    // A completed run lets go of its writer, so finish() fails in the same way as on a driver that
    // was never started.
    EXPECT_CHECK_FAILS(driver->finish(), "VEXA Driver writer is present");
    clip->metadata->editRate = {48, 1};
    // A run that fails must let go of the writer too, as the next line checks.
    EXPECT_ANY_THROW(fileFrom(*driver));
    EXPECT_CHECK_FAILS(driver->writeEditUnit(), "VEXA Driver writer is present");
}

TEST(DefaultConfiguration, SuppliesVersionAndDatesAndSharesItsStateWithCopies) {
    VEXADefaultDriverConfiguration configuration;
    // The copy is made before there is a source. Everything it reports below therefore comes
    // through state shared with the original.
    VEXADefaultDriverConfiguration copy = configuration;
    EXPECT_CHECK_FAILS(copy.getKAGSize(), "VEXA Driver Configuration master metadata is present");

    const auto clip = sampleClip(Format::d10);
    // A version of 0 and an empty creation date count as not given, and the configuration supplies
    // them. The last modified date is left as it is and must come through unchanged.
    clip->metadata->version = 0;
    clip->metadata->creationDate = {};
    configuration.setVEXASource(clip);
    EXPECT_EQ(copy.getMasterMetadata()->getVersion(), mxfVersion1_2);
    EXPECT_NE(copy.getMasterMetadata()->getCreationDate().year, 0);
    EXPECT_EQ(copy.getMasterMetadata()->getLastModifiedDate(), clip->metadata->lastModifiedDate);

    // Resetting the original also takes the metadata away from the copy.
    configuration.reset();
    EXPECT_CHECK_FAILS(copy.getDefaultUserStamp(0), "VEXA Driver Configuration master metadata is present");
}

TEST(DefaultConfiguration, LeavesRoomForAFillItemAfterTheHeaderMetadata) {
    struct Sizer : DullVEXAMetadataHandler {
        // Ignores the model and reports the size set by the loop, so the cases can place the total
        // within a byte of a limit.
        MXFMetadataModelSize modelSize(const MetadataModel&, std::uint8_t) override { return size; }
        MXFMetadataModelSize size;
    } sizer;
    // The two sizes are added. 21000 goes up to 21504, the next multiple of 512. For ProRes,
    // 523756 leaves 20 bytes before 523776, just enough for a fill item's key and length. 523775
    // would leave 1 byte, too few for one, so the result is 20 more than the sum, 523795. 523776
    // fits exactly and needs no fill item.
    const struct {
        Format::Enum format;
        MXFMetadataModelSize size;
        std::uint64_t byteCount;
    } cases[] = {
        {Format::mpegAES3, {1000, 20000}, 21504},
        {Format::proResAES3, {1000, 522756}, 523776},
        {Format::proResAES3, {1000, 522775}, 523795},
        {Format::proResAES3, {1000, 522776}, 523776},
    };
    for (const auto& test : cases) {
        VEXADefaultDriverConfiguration configuration;
        configuration.setVEXASource(sampleClip(test.format));
        sizer.size = test.size;
        const KLVKey header = partitionPackKey(PartitionKind::header, PartitionStatus::closedComplete);
        EXPECT_EQ(configuration.getHeaderMetadataByteCount(header, sizer), test.byteCount);
    }
}

std::shared_ptr<VEXADefaultAS11Metadata> sampleProgramme(Format::Enum format, std::uint32_t shim) {
    auto programme = std::make_shared<VEXADefaultAS11Metadata>();
    programme->as11XStandard = shim;
    programme->parts = {{1, 2, 1, 3}, {2, 2, 5, 4}};
    // Shim 0 gets a shim name and a title, the others get XML, a specification identifier and two
    // groups of one label descriptor. The fields left unset matter as well, since the test expects
    // them to be read back as unset.
    if (shim == 0) {
        programme->shimName = format == Format::d10 ? L"UK DPP SD" : L"UK DPP HD";
        programme->programmeTitle = L"News";
    } else {
        programme->programmeDescriptiveXMLMetadata = "<Programme/>";
        programme->specificationIdentifiers = {"06.0e.2b.34.04.01.01.01.0d.01.08.01.05.01.00.00"_ul};
        programme->mcaSubDescriptors = {{AudioChannelLabelSubDescriptor::create()},
                                        {AudioChannelLabelSubDescriptor::create()}};
    }
    return programme;
}

TEST(AS11Configuration, WritesTheProgrammeInTheCompactLayout) {
    // With a KAG size of 1 the index takes its bare 162 bytes; with 512 it is filled up to 512.
    // AVC occurs with both sizes, so the layout depends on the shim and not on the format alone.
    const struct {
        Format::Enum format;
        std::uint32_t shim;
        std::uint32_t kagSize;
        std::uint64_t indexByteCount;
    } cases[] = {{Format::avcWave, 0, 1, 162},
                 {Format::d10, 0, 512, 512},
                 {Format::avcWave, 1, 1, 162},
                 {Format::avcWave, 8, 512, 512}};
    for (const auto& test : cases) {
        SCOPED_TRACE(util::toHex(test.format) + " shim " + std::to_string(test.shim));
        const auto clip = sampleClip(test.format);
        if (test.format != Format::d10)
            makeAVCIntra(*clip);
        const auto programme = sampleProgramme(test.format, test.shim);
        clip->as11 = programme;
        clip->fillWithPatterns(VEXAAS11DriverConfiguration());

        const auto read = readBack(fileFrom(clip, std::make_shared<VEXAAS11DriverConfiguration>()), *clip);
        EXPECT_EQ(read->structure.partitions.front().pack.kagSize, test.kagSize);
        EXPECT_EQ(read->structure.partitions.front().pack.indexByteCount, test.indexByteCount);
        // Of these cases, just the one with shim 8 writes system items.
        EXPECT_EQ(read->system.packs.empty(), test.shim != 8);
        // The record is built from the metadata in the file, so the comparisons below cover
        // writing and reading together.
        const auto record = createVEXAAS11Metadata(read->metadata.preface());
        EXPECT_EQ(record->getProgrammeDescriptiveXMLMetadata(), programme->programmeDescriptiveXMLMetadata);
        EXPECT_EQ(record->getProgrammeTitle(), programme->programmeTitle);
        EXPECT_EQ(record->getParts(), programme->parts);
        if (test.shim != 0) {
            EXPECT_THAT(record->getMCASubDescriptors(), ElementsAre(testing::SizeIs(1), testing::SizeIs(1)));
        }
    }
}

TEST(AS11Configuration, TakesTheCompactLayoutWhileThereIsNoProgramme) {
    VEXAAS11DriverConfiguration configuration;
    // Before there is a source this gives 0 and does not fail, unlike getKAGSize() of the default
    // configuration, which needs the master metadata.
    EXPECT_EQ(configuration.getSystemItemByteCount(), 0U);
    configuration.setVEXASource(sampleClip(Format::vc3Wave));
    EXPECT_EQ(configuration.getKAGSize(), 1U);
}

} // namespace
} // namespace vexa::test
