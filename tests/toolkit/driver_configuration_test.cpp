/*
 * Pins down the numbers and flags that the driver configurations derive from a source: index
 * segment sizes, room for ANC data and header metadata, and index locations. The tests change a
 * sample clip, build a configuration from it and compare single answers. The layout functions are
 * called directly with small inputs, while the last tests write complete files and read them back.
 * Many expected values are exact byte counts, so a change in rounding or padding shows up here
 * first.
 */
#include "support/clip_source.h"
#include "support/failure.h"
#include "support/recorders.h"
#include "vexa/formats/as11/as11_model.h"
#include "vexa/formats/as11/default_as11_metadata.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/toolkit/driver/as11_configuration.h"
#include "vexa/toolkit/driver/layout.h"

#include <gmock/gmock.h>

namespace vexa::test {
namespace {

using Format = VEXAEssenceFormat;
using testing::ElementsAre;

constexpr KLVKey headerKey = partitionPackKey(PartitionKind::header, PartitionStatus::closedComplete);

// Reports the same small size for any model, so that the header tests depend on the reserved room
// and not on the real size of a model.
struct Sizer : DullVEXAMetadataHandler {
    MXFMetadataModelSize modelSize(const MetadataModel&, std::uint8_t) override { return {1000, 1000}; }
};

// Takes the clip as it is at the time of the call, so a test has to change the clip first and then
// ask for a new configuration. It returns the base type by value; tests that override methods must
// set the source themselves.
VEXADefaultDriverConfiguration configurationFor(const std::shared_ptr<ClipSource>& clip) {
    VEXADefaultDriverConfiguration configuration;
    configuration.setVEXASource(clip);
    return configuration;
}

TEST(DefaultConfiguration, SizesSegmentsByFamilyAndRate) {
    const struct {
        Format::Enum format;
        MXFRational editRate;
        std::uint32_t editUnits;
        std::uint32_t byteCount;
        // Null means that the rate is valid. Otherwise it holds text from the expected failure,
        // and `byteCount` is not looked at.
        const char* failure = nullptr;
    } cases[] = {
        {Format::mpegAES3, rate29_97, 300, 5120}, {Format::mpegAES3, {100, 1}, 990, 0, "valid MPEG HD edit rate"},
        {Format::avcAES3, rate50, 480, 7680},     {Format::avcAES3, {100, 1}, 990, 0, "valid AVC edit rate"},
        {Format::hevcAES3, rate59_94, 600, 9728}, {Format::hevcAES3, rate48, 480, 0, "valid HEVC edit rate"},
        {Format::proResAES3, rate25, 240, 4096},  {Format::proResAES3, {100, 1}, 1000, 0, "valid MPEG HD edit rate"},
        {Format::vc3AES3, rate48, 0, 512},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(util::toHex(test.format) + " at " + std::to_string(test.editRate.numerator));
        const auto clip = sampleClip(test.format);
        clip->metadata->editRate = test.editRate;
        auto configuration = configurationFor(clip);
        // The number of units is available even for a rate that is refused: MPEG at 100 a second
        // gives 990, and only the question for bytes fails.
        EXPECT_EQ(configuration.getMaxIndexSegmentUnits(), test.editUnits);
        if (test.failure) {
            EXPECT_CHECK_FAILS(configuration.getIndexSegmentByteCount(), test.failure);
        } else {
            // The expected sizes are multiples of 512, such as 5120 = 10 × 512 for 300 units and
            // 9728 = 19 × 512 for 600. VC-3 has 0 units and still gets one block of 512.
            EXPECT_EQ(configuration.getIndexSegmentByteCount(), test.byteCount);
        }
    }
}

TEST(DefaultConfiguration, AsksWhetherTheEssenceIsCBEOnlyWhereItCounts) {
    struct CountingSource : ClipSource {
        using ClipSource::ClipSource;
        // Counts the question and then passes it on, so the answer itself stays that of the clip.
        bool isCBE() override { return ++asked, ClipSource::isCBE(); }
        int asked = 0;
    };
    const std::pair<Format::Enum, int> cases[] = {
        {Format::d10, 1}, {Format::dvAES3, 1}, {Format::mpegAES3, 2}, {Format::avcAES3, 2}, {Format::hevcAES3, 1}};
    for (const auto& [format, asked] : cases) {
        const auto source = std::make_shared<CountingSource>(sampleMetadata(format));
        // Only setting the source is measured, as the configuration is gone at the end of this
        // line. The counts are exact, so one more call of `isCBE` in this step fails the test.
        VEXADefaultDriverConfiguration().setVEXASource(source);
        EXPECT_EQ(source->asked, asked) << util::toHex(format);
    }
}

TEST(DefaultConfiguration, ReservesRoomForANCData) {
    const auto roomOf = [](const std::shared_ptr<ClipSource>& clip) { return configurationFor(clip).getANCDataSize(); };
    EXPECT_EQ(roomOf(sampleClip(Format::mpegAES3)), 512U);
    EXPECT_EQ(roomOf(sampleClip(Format::avcAES3)), 11776U);
    EXPECT_EQ(roomOf(sampleClip(Format::proResAES3)), 11756U);
    EXPECT_EQ(roomOf(sampleClip(Format::rvelAES3)), 11520U);
    EXPECT_CHECK_FAILS(roomOf(sampleClip(Format::dvAES3)),
                       "supported VEXA Driver Configuration essence format for ANC data");

    const auto studio = sampleClip(Format::mpegAES3);
    makeStudioProfile(*studio);
    // The wider picture does not enter into the result: the room stays 6 × 1920 = 11520 bytes, and
    // at the higher rate below it halves to 5760.
    studio->metadata->displaySize = {2048, 1080};
    EXPECT_EQ(roomOf(studio), 6U * 1920);
    studio->metadata->editRate = rate59_94;
    EXPECT_EQ(roomOf(studio), 3U * 1920);
}

TEST(DefaultConfiguration, AnnouncesANCDataOnlyWhereItIsWritten) {
    for (const Format::Enum format : {Format::dvAES3, Format::vc3AES3}) {
        const auto clip = sampleClip(format);
        // Leaves out the sound, so that the ANC data is the only thing that changes between the
        // two configurations.
        clip->metadata->channelCount = 0;
        const KLVKey withoutANCData = configurationFor(clip).getSystemEssenceContainer();
        clip->metadata->ancData = true;
        auto configuration = configurationFor(clip);
        EXPECT_EQ(configuration.getSystemMetadataBitmap(), format == Format::dvAES3 ? 0x58 : 0x5A);
        // For DV the container must stay the same in spite of the ANC flag, and for VC-3 it must
        // differ. The bitmaps above show the same split: 0x5A is 0x58 with the bit 0x02 added.
        EXPECT_EQ(configuration.getSystemEssenceContainer() == withoutANCData, format == Format::dvAES3);
    }
}

TEST(DefaultConfiguration, ReservesHeaderRoomByTracksAndXML) {
    const auto clip = sampleClip(Format::rvelAES3);
    clip->metadata->channelCount = 8;
    clip->metadata->nrtDescriptiveMetadata.assign(1005, 'x');
    Sizer sizer;
    clip->metadata->version = mxfVersion1_3;
    // This is 14848 bytes, far more than the 2000 that `Sizer` reports. With version 1.2 below,
    // the same clip gets 512 bytes less.
    EXPECT_EQ(configurationFor(clip).getHeaderMetadataByteCount(headerKey, sizer), 13U * 1024 + 1536);
    clip->metadata->version = mxfVersion1_2;
    EXPECT_EQ(configurationFor(clip).getHeaderMetadataByteCount(headerKey, sizer), 13U * 1024 + 1024);
}

TEST(DefaultConfiguration, KeepsAMinimumThatLeavesRoomForAFillItem) {
    struct CoarseGrid : VEXADefaultDriverConfiguration {
        std::uint32_t getKAGSize() override { return 4096; }
    } configuration;
    const auto clip = sampleClip(Format::mpegAES3);
    clip->metadata->nrtDescriptiveMetadata.assign(4000, 'x'); // With it the metadata takes 12288 bytes.
    clip->metadata->version = mxfVersion1_3;
    // Set directly, because `configurationFor` would return the base class and lose the coarse
    // grid.
    configuration.setVEXASource(clip);
    Sizer sizer;
    // The metadata ends on the grid at 3 × 4096 = 12288, which leaves 3584 bytes for a fill item.
    // The minimum itself is no multiple of the grid; the next one would be 16384.
    EXPECT_EQ(configuration.getHeaderMetadataByteCount(headerKey, sizer), 15872U);
}

TEST(DefaultConfiguration, SaysWhereIndexAndEssenceLie) {
    using Flags = std::vector<std::optional<bool>>;
    const auto flagsOf = [](const std::shared_ptr<ClipSource>& clip) {
        const MXFIndexTableSegment segment = configurationFor(clip).getDefaultIndexSegment();
        return Flags{segment.singleIndexLocation, segment.singleEssenceLocation, segment.forwardIndexDirection};
    };
    // `Flags(3)` stands for three flags that are not set at all, which is different from the three
    // that are false in `Flags(3, false)`.
    EXPECT_EQ(flagsOf(sampleClip(Format::mpegAES3)), Flags(3));
    EXPECT_EQ(flagsOf(sampleClip(Format::uncompressedAES3)), Flags(3, true));
    EXPECT_EQ(flagsOf(sampleClip(Format::hevcAES3)), Flags(3, false));
    const auto avc = sampleClip(Format::avcAES3);
    EXPECT_THAT(flagsOf(avc), ElementsAre(true, true, false));
    // The steps build on one another: the same clip goes from a mixed answer to three times false
    // once it is segmented, and to three times true once `makeAVCIntra` has been applied on top.
    avc->segmented = true;
    EXPECT_EQ(flagsOf(avc), Flags(3, false));
    makeAVCIntra(*avc);
    EXPECT_EQ(flagsOf(avc), Flags(3, true));
}

TEST(AS11Configuration, TakesASourceWithoutAProgramme) {
    VEXAAS11DriverConfiguration configuration;
    configuration.setVEXASource(sampleClip(Format::vc3Wave));
    EXPECT_EQ(configuration.getKAGSize(), 1U);
    EXPECT_EQ(configuration.getSystemItemByteCount(), 0U);
    // A missing programme matters only when the model is built; setting the source and asking for
    // the sizes above must work without one.
    EXPECT_CHECK_FAILS(configuration.getMetadataModel(std::make_shared<CountingUIDGenerator>()), "metadata is present");
}

// The labels can belong to one model at a time, and an open header needs four: two for sizing, two for writing.
TEST(AS11Configuration, RepeatsMultichannelLabelsInTheFooter) {
    const auto clip = sampleClip(Format::avcWave);
    const auto programme = std::make_shared<VEXADefaultAS11Metadata>();
    // The outer list has one entry with one label in it, which is what the last line of the test
    // finds again.
    programme->mcaSubDescriptors = {{AudioChannelLabelSubDescriptor::create()}};
    clip->as11 = programme;
    clip->metadata->duration = unknownDuration;
    clip->fillWithPatterns(VEXAAS11DriverConfiguration());
    const auto read = readAll(streamOf(fileFrom(clip, std::make_shared<VEXAAS11DriverConfiguration>())));
    // A header byte count in the last partition shows that metadata was written there again. The
    // recorder keeps the last model it receives, so the check below looks at that repetition.
    EXPECT_NE(read->structure.partitions.back().pack.headerByteCount, 0U);
    EXPECT_EQ(createVEXAAS11Metadata(read->metadata.preface())->getMCASubDescriptors().at(0).size(), 1U);
}

TEST(DriverLayout, DeltaEntriesStartASliceAfterEachVariableElement) {
    const EssenceElement variable{{}, 512, 0x83, false, false}, constant{{}, 2048, 0x83, true, true};
    const auto segmentFor = [](const std::vector<EssenceElement>& elements, std::uint32_t systemItemByteCount) {
        MXFIndexTableSegment segment;
        initialiseIndexSegment(elements, rate25, 1, 2, systemItemByteCount, segment);
        return segment;
    };
    const MXFIndexTableSegment sliced = segmentFor({variable, constant, variable}, 1024);
    // The first entry is the system item of 1024 bytes, so the first element starts at 1024. It is
    // variable, so the next one opens slice 1 at offset 0, and the third follows in that slice
    // after the 2048 constant bytes.
    EXPECT_EQ(sliced.deltaEntryArray, (std::vector<MXFDeltaEntry>{{0, 0, 0}, {-1, 0, 1024}, {0, 1, 0}, {-1, 1, 2048}}));
    // The last element is variable too, but no slice is counted after it because nothing follows.
    EXPECT_EQ(sliced.sliceCount, 1);
    EXPECT_EQ(sliced.editUnitByteCount, 0U);
    // With constant elements only, the edit unit has a fixed size: 512 + 2048 + 2048 = 4608. One
    // variable element makes it 0, as above.
    EXPECT_EQ(segmentFor({constant, constant}, 512).editUnitByteCount, 4608U);
    EXPECT_EQ(segmentFor({}, 0).sliceCount, 0);
}

TEST(DriverLayout, FooterOffsetCountsThePackAsItIsPadded) {
    MXFPartitionPack pack;
    pack.essenceContainers.resize(1);
    pack.headerByteCount = 20000;
    pack.indexByteCount = 3000;
    // Four units of 100000 bytes, 20000 of header and 3000 of index make 423000; the remaining 124
    // are the pack with its single container label. On a grid of 512 the pack counts as 512, and
    // with 900 as second argument it counts as 900.
    EXPECT_EQ(footerPartitionOffset(pack, 0, 100000, 4, 0), 423124U);
    EXPECT_EQ(footerPartitionOffset(pack, 0, 100000, 4, 512), 423512U);
    EXPECT_EQ(footerPartitionOffset(pack, 900, 100000, 4, 512), 423900U);
    // The largest count marks an unknown number of units, for which there is no offset to give,
    // hence 0.
    EXPECT_EQ(footerPartitionOffset(pack, 0, 100000, ~std::uint64_t{0}, 512), 0U);
    EXPECT_CHECK_FAILS(footerPartitionOffset(pack, 0, 0, 4, 512), "non-zero editUnitByteCount");
}

TEST(Driver, PassesOnTheStampAndPictureMetadataOfItsSource) {
    struct StampedSource : ClipSource {
        // Copies a finished sample clip, so that only the overridden answers differ from it.
        explicit StampedSource(const ClipSource& clip) : ClipSource(clip) {}
        bool hasPictureMetadata() override { return true; }
        MXFSystemItems getPictureMetadata() override { return {{0x80, {7}}}; }
        SMPTE326MDateTime getUserStamp() override { return {{0x82, 1, 2}}; }
    };
    const auto read = readAll(streamOf(fileFrom(std::make_shared<StampedSource>(*sampleClip(Format::mpegAES3)))));
    EXPECT_EQ(read->system.packs.at(0).userStamp, (SMPTE326MDateTime{{0x82, 1, 2}}));
    // Tag 0x80 with the single byte 7 becomes "80=07". The index is fixed, so exactly two lines
    // must come before the picture metadata.
    EXPECT_EQ(read->system.events.at(2), "picture 80=07");
}

TEST(Driver, WritesAFileWithoutEditUnits) {
    for (const Format::Enum format : {Format::d10, Format::mpegAES3, Format::proResAES3, Format::hevcAES3}) {
        const auto clip = sampleClip(format);
        // Both the source and its metadata say zero; the file must then read back without an error
        // report and with just two partitions.
        clip->metadata->duration = clip->length = 0;
        const auto read = readAll(streamOf(fileFrom(clip)));
        EXPECT_THAT(read->errors.reports, testing::IsEmpty()) << format;
        EXPECT_EQ(read->structure.partitions.size(), 2U) << format;
    }
}

} // namespace
} // namespace vexa::test
