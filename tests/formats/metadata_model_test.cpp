/*
 * Tests how a flat record becomes the object model of an MXF header: a preface, its content
 * storage, a material and a source package, and the descriptors of the source. Model builds it
 * from a sample record and gives short access to the parts, which are then compared with what the
 * record said. Positions tie the parts together: track IDs count from 1 and the timecode track
 * comes first, so clips and descriptors find their track by index. The last test spoils the
 * records instead and expects the build to stop at a named check.
 */
#include "formats/model_access.h"
#include "support/bytes.h"
#include "support/failure.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/metadata/descriptive/dm_schemes.h"
#include "vexa/metadata/descriptive/text_based_dm_framework.h"
#include "vexa/metadata/descriptors/aes3_audio_descriptor.h"
#include "vexa/metadata/descriptors/data_descriptors.h"
#include "vexa/metadata/descriptors/mpeg_audio_descriptor.h"
#include "vexa/metadata/model/metadata_root.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/metadata/structure/source_clip.h"
#include "vexa/metadata/sub_descriptors/aac_audio_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/container_constraints_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/ulvo_sub_descriptors.h"
#include "vexa/mxf/header/primed_set.h"

#include <functional>

namespace vexa {
namespace {

using Format = VEXAEssenceFormat;
using test::as;
using test::componentOf;
using test::Model;
using test::sampleMetadata;

// Besides collecting the numbers, this checks that track IDs run from 1 without gaps, which the
// links from clips and descriptors rely on. A wrong ID is recorded by EXPECT without ending the
// loop, so the list is still complete.
std::vector<std::uint32_t> trackNumbers(const GenericPackage& package) {
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t i = 0; i < package.getTrackCount(); ++i) {
        EXPECT_EQ(package.getTrackAt(i)->getTrackID(), i + 1);
        numbers.push_back(package.getTrackAt(i)->getTrackNumber());
    }
    return numbers;
}

TEST(MetadataModel, SourceTracksAreNumberedAfterTheirElements) {
    // The lists follow track order, so the first entry is the timecode track: 0 as a rule, but 1
    // for uncompressed. ANC data is switched on for each format, yet D-10 and GW-Proxy gain no
    // track from it and end with their sound, one track and four. The last track of dvWave repeats
    // the number of its picture track.
    const std::pair<Format::Enum, std::vector<std::uint32_t>> cases[] = {
        {Format::d10, {0, 0x05010100, 0x06011000}},
        {Format::dvWave, {0, 0x18010100, 0x16020100, 0x16020101, 0x18010100}},
        {Format::mpegAES3, {0, 0x15010500, 0x16020300, 0x16020301, 0x17010201}},
        {Format::gwProxy, {0, 0x15010700, 0x16040A00, 0x16040A01, 0x16040A02, 0x16040A03}},
        {Format::uncompressedFloat, {1, 0x15010200, 0x16020100, 0x16020101, 0x17010201}},
    };
    for (const auto& [format, numbers] : cases) {
        SCOPED_TRACE(format);
        const auto metadata = sampleMetadata(format);
        metadata->ancData = true;
        const Model model(metadata);
        EXPECT_EQ(trackNumbers(model.source()), numbers);
        // The parentheses make a vector of that many zeros: the material package has as many
        // tracks as the source but leaves them unnumbered.
        EXPECT_EQ(trackNumbers(model.material()), std::vector<std::uint32_t>(numbers.size()));
        // Starts at 1 because the timecode track holds no source clip. The clip at index i refers
        // to source track ID i + 1, which is the track at the same index.
        for (std::uint32_t i = 1; i < numbers.size(); ++i) {
            EXPECT_EQ(componentOf<SourceClip>(model.material(), i).getSourceTrackID(), i + 1);
            EXPECT_EQ(componentOf<SourceClip>(model.material(), i).getSourcePackageID(), metadata->sourcePackageUID);
        }
        // The first sub-descriptor belongs to the picture, whose track has index 1 and therefore
        // ID 2.
        for (std::uint32_t i = 0; i < model.multiple().getSubDescriptorCount(); ++i)
            EXPECT_EQ(model.multiple().getSubDescriptorAt(i)->getLinkedTrackID(), i + 2);
    }
}

TEST(MetadataModel, DrawsInstanceUIDsInAFixedOrder) {
    const auto metadata = sampleMetadata(Format::avcAAC);
    metadata->audioSamplingRates = {{48000, 1}};
    metadata->ancData = true;
    metadata->nrtDescriptiveMetadata = "<x/>";
    metadata->ulvoKWTLLutData = {{{1, 2}}};
    const Model model(metadata);

    // The UIDs are gathered in the order in which they must have been drawn. Preface to container
    // data give 5, the material package with five tracks 1 + 5 * 3 = 16, the source with four
    // tracks 13, and the descriptors and text objects 10, which makes 44.
    std::vector<MXFUID> uids;
    const auto add = [&](const MetadataRoot& set) { uids.push_back(set.getInstanceUID()); };
    add(*model.preface);
    add(*model.preface->getIdentificationAt(0));
    // The generation UID is not an instance UID but comes from the same generator, straight after
    // the identification's own, so leaving it out would shift all that follow.
    uids.push_back(model.preface->getIdentificationAt(0)->getThisGenerationUID());
    add(model.storage());
    add(*model.storage().getEssenceContainerDataAt(0));
    for (GenericPackage* package : std::array<GenericPackage*, 2>{&model.material(), &model.source()}) {
        add(*package);
        for (std::uint32_t i = 0; i < package->getTrackCount(); ++i) {
            add(*package->getTrackAt(i));
            add(test::sequenceOf(*package, i));
            add(componentOf<Component>(*package, i));
        }
    }
    add(model.multiple());
    add(as<ContainerConstraintsSubDescriptor>(model.multiple().getGenericSubDescriptorAt(0)));
    add(model.picture());
    add(as<AVCVideoSubDescriptor>(model.picture().getGenericSubDescriptorAt(0)));
    add(as<UlvoLookControlSubDescriptor>(model.picture().getGenericSubDescriptorAt(1)));
    add(model.sound<MPEGAudioDescriptor>(0));
    add(as<AACAudioSubDescriptor>(model.sound(0).getGenericSubDescriptorAt(0)));
    add(as<ANCDataDescriptor>(model.multiple().getSubDescriptorAt(2)));
    // The framework hangs from the descriptive track of the material package, yet its UID is drawn
    // after those of the descriptors.
    auto& framework = as<TextBasedDMFramework>(componentOf<DMSegment>(model.material(), 4).getDMFramework());
    add(framework);
    add(*framework.getTextBasedObject());

    // ASSERT ends the test on a wrong count, because the lines below index the list up to 43.
    ASSERT_EQ(uids.size(), 44U);
    // The generator counts from 1, hence i + 1.
    for (std::uint32_t i = 0; i < uids.size(); ++i)
        EXPECT_EQ(uids[i], test::CountingUIDGenerator::uid(i + 1));
    // The value is a batch: a count of 3, an item length of 0x10 = 16 bytes, then three UIDs.
    // Indexes 38, 42 and 43 are the look control sub-descriptor, the text framework and its text
    // object.
    EXPECT_EQ(model.preface->getDarkProperty(setOrderHintKey),
              test::join({test::hex("00000003 00000010"), uids[38].bytes, uids[42].bytes, uids[43].bytes}));
}

TEST(MetadataModel, OnlySomeFormatsHoldTheirXMLInTheModel) {
    // For AVC the GOP length decides: with 12 the XML goes into the model, with 1 it does not. The
    // length does not matter in the same way elsewhere, as HEVC, VC-3 and R-VEL hold the XML at 1,
    // while MPEG HD does not even at 12.
    const struct {
        Format::Enum format;
        std::uint16_t maxGOP;
        bool holds;
    } cases[] = {
        {Format::avcAES3, 12, true},    {Format::avcAES3, 1, false}, {Format::hevcAES3, 1, true},
        {Format::vc3AES3, 1, true},     {Format::rvelAES3, 1, true}, {Format::mpegAES3, 12, false},
        {Format::proResAES3, 1, false},
    };
    for (const auto& row : cases) {
        const auto metadata = sampleMetadata(row.format);
        metadata->maxGOP = row.maxGOP;
        metadata->nrtDescriptiveMetadata = "<x/>";
        const Model model(metadata);
        EXPECT_EQ(model.material().getTrackCount(), row.holds ? 5U : 4U) << row.format;
        // The flag converts to a count of 1 or 0, so the expected list has one scheme or is empty.
        EXPECT_EQ(model.preface->getDMSchemes(), std::vector<KLVKey>(row.holds, textBasedDMScheme));
        EXPECT_EQ(model.preface->hasDarkProperty(setOrderHintKey), row.holds);
    }
}

TEST(MetadataModel, TheSourcePackageIncludesWhatPrecedesTheOrigin) {
    // With version 0x103 the source also covers the origin of 10: its clip lasts 100 + 10 = 110
    // and its timecode starts at 1000 - 10 = 990. The container adds the roll-out of 3, giving
    // 113. Version 0x102 leaves the clip at 100 and the start at 1000 but counts the container
    // alike. An unknown duration of -1 stays -1 with nothing added, though the start still moves.
    const struct {
        std::uint16_t version;
        std::int64_t duration, sourceDuration, containerDuration, sourceStart;
    } cases[] = {{0x103, 100, 110, 113, 990}, {0x102, 100, 100, 113, 1000}, {0x103, -1, -1, -1, 990}};
    for (const auto& row : cases) {
        const auto metadata = sampleMetadata(Format::hevcWave);
        metadata->version = row.version;
        metadata->duration = row.duration;
        metadata->origin = 10;
        metadata->rollOut = 3;
        metadata->startTimecode = 1000;
        const Model model(metadata);
        EXPECT_EQ(componentOf<TimecodeComponent>(model.material(), 0).getStartTimecode(), 1000);
        EXPECT_EQ(componentOf<TimecodeComponent>(model.source(), 0).getStartTimecode(), row.sourceStart);
        EXPECT_EQ(test::sequenceOf(model.material(), 1).getDuration(), row.duration);
        EXPECT_EQ(componentOf<SourceClip>(model.source(), 1).getDuration(), row.sourceDuration);
        EXPECT_EQ(model.picture().getContainerDuration(), row.containerDuration);
        // The version also changes the unit of the sound descriptor: audio samples in 0x103, but
        // 25 a second in 0x102.
        EXPECT_EQ(model.sound(0).getSampleRate().numerator, row.version == 0x103 ? 48000 : 25);
    }
}

TEST(MetadataModel, FillsInWhatIsNotStated) {
    const auto metadata = sampleMetadata(Format::proResAES3);
    // An empty creation date is filled in during the build, so the test can ask only for a
    // plausible year. The modified date is taken from the record as it stands.
    metadata->creationDate = {};
    // Without sound there is a single descriptor, so the source package holds the picture
    // descriptor directly. The constraints sub-descriptor then hangs from it and not from a
    // multiple descriptor, as the casts at the end check.
    metadata->channelCount = 0;
    const auto preface = createVEXAMetadataModel(metadata);
    auto& source = as<SourcePackage>(preface->getContentStorage()->getPackageAt(1));
    EXPECT_GE(source.getPackageCreationDate().year, 2022);
    EXPECT_EQ(source.getPackageModifiedDate(), metadata->lastModifiedDate);
    EXPECT_FALSE(preface->getIdentificationAt(0)->hasProductVersion());
    EXPECT_EQ(preface->getIdentificationAt(0)->getPlatform(), L"Ulvo MXF Development Kit (Win32)");
    // These models are built without Model and its counted UIDs, so two builds of one record must
    // differ.
    EXPECT_NE(preface->getInstanceUID(), createVEXAMetadataModel(metadata)->getInstanceUID());
    EXPECT_NO_THROW(as<ContainerConstraintsSubDescriptor>(
        as<CDCIPictureDescriptor>(source.getDescriptor()).getGenericSubDescriptorAt(0)));
}

TEST(MetadataModel, SoundTracksTakeTheirChannelsInTurn) {
    const auto metadata = sampleMetadata(Format::avcAES3);
    metadata->channelCount = 3;
    // Channels are dealt out in order: the first to track 0, the other two to track 1.
    metadata->audioTrackChannelCounts = {1, 2};
    // A rate of 0/0 falls back to 48000. Samples take 3 bytes, so the first track needs 1 * 3 *
    // 48000 = 144000 bytes a second and the second 2 * 3 * 96000 = 576000, in blocks of 6.
    metadata->audioSamplingRates = {{0, 0}, {96000, 1}};
    // Just two of the three channels have status data. The second track takes 0xB for its first
    // channel and the default 0x1 for the one left over.
    metadata->fixedChannelStatusData = {{{0xA}}, {{0xB}}};
    const Model model(metadata);
    EXPECT_EQ(model.sound<AES3AudioDescriptor>(0).getAverageBytesPerSecond(), 144000U);
    const auto& second = model.sound<AES3AudioDescriptor>(1);
    EXPECT_EQ(second.getBlockAlign(), 6);
    EXPECT_EQ(second.getAverageBytesPerSecond(), 576000U);
    EXPECT_EQ(second.getChannelStatusDataMode(), (Bytes{1, 1}));
    EXPECT_EQ(second.getFixedChannelStatusData(), (std::vector<AES3ChannelStatusData>{{{0xB}}, {{0x1}}}));
    EXPECT_EQ(second.getSoundEssenceCompression(), "06.0e.2b.34.04.01.01.0a.04.02.02.01.01.00.00.00"_ul);

    EXPECT_FALSE(Model(sampleMetadata(Format::mpegAES3)).sound(0).hasSoundEssenceCompression());
    EXPECT_EQ(Model(sampleMetadata(Format::vc3Float)).sound(0).getSoundEssenceCompression(),
              "06.0e.2b.34.04.01.01.06.0e.06.04.02.02.01.01.01"_ul);
    const Model proxy(sampleMetadata(Format::gwProxy));
    EXPECT_EQ(std::tuple(proxy.sound(3).getAudioSamplingRate().numerator, proxy.sound(3).getQuantizationBits(),
                         proxy.sound(3).getChannelCount()),
              std::tuple(8000, 8U, 2U));
    // The sound descriptor of D-10 also carries a D-10 label, since picture and sound share one
    // container.
    const Model d10(sampleMetadata(Format::d10));
    EXPECT_TRUE(isD10EssenceContainer(d10.multiple().getEssenceContainer()) &&
                isD10EssenceContainer(d10.sound(0).getEssenceContainer()));
}

TEST(MetadataModel, RefusesWhatItCannotDescribe) {
    using Record = VEXADefaultMetadata;
    // Each row changes a sample record before the build. The avcAAC sample is refused unchanged,
    // while DrawsInstanceUIDsInAFixedOrder can build it after stating a sampling rate of 48000.
    const struct {
        Format::Enum format;
        void (*change)(Record&);
        const char* text;
    } cases[] = {
        {Format::Enum{0x0201}, [](Record&) {}, "supported essence format"},
        {Format::notSet, [](Record&) {}, "supported essence format"},
        {Format::avcAAC, [](Record&) {}, "valid essence format"},
        {Format::avcWave,
         [](Record& m) {
             // Added in 32 bits these counts would wrap to 0xFFFFFFFF + 3 = 2, a harmless looking
             // total, so the check must not be misled by the sum.
             m.audioTrackChannelCounts = {0xFFFFFFFF, 3};
         },
         "valid audio track channel count"},
        {Format::avcWave, [](Record& m) { m.channelCount = 256; }, "valid audio track count"},
        {Format::avcWave,
         [](Record& m) {
             // The timecode base is the rate divided out and rounded, so a zero denominator has to
             // be stopped first.
             m.editRate = {25, 0};
         },
         "rounded timecode base non-zero edit rate denominator"},
        {Format::avcWave, [](Record& m) { m.ulvoKWTLLutData.resize(9); }, "valid UlvoKWTLLutData size"},
        {Format::d10, [](Record& m) { m.channelCount = 2; }, "valid audioChannels count"},
        {Format::d10,
         [](Record& m) {
             // D-10 has a single sound track, so splitting the channels over two is refused
             // whatever they add up to.
             m.audioTrackChannelCounts = {4, 4};
         },
         "valid audio track count"},
        {Format::gwProxy, [](Record& m) { m.channelCount = 2; }, "valid A-Law channelCount"},
        {Format::gwProxy, [](Record& m) { m.progressive = false; }, "valid frame layout"},
        {Format::mpegAES3,
         [](Record& m) {
             m.displaySize = {720, 288};
         },
         "recognized MPEGHD displayHeight"},
        {Format::ulvoRawAES3, [](Record& m) { m.progressive = false; }, "is progressive for RAW"},
        {Format::rvelAES3, [](Record& m) { m.progressive = false; }, "is progressive for R-VEL"},
        {Format::rvelAES3, [](Record& m) { m.displaySize = {}; },
         "R-VEL display size unambiguously maps to stored size"},
        {Format::uncompressedAES3, [](Record& m) { m.componentDepth = 12; },
         "recognized Uncompressed picture essence coding"},
    };
    for (const auto& row : cases) {
        const auto metadata = sampleMetadata(row.format);
        row.change(*metadata);
        EXPECT_CHECK_FAILS(createVEXAMetadataModel(metadata), row.text);
    }
    EXPECT_CHECK_FAILS(createVEXAMetadataModel(nullptr), "metadata is present");
}

} // namespace
} // namespace vexa
