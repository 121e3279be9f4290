// The code of docs/guide.md, and tests that it does what the guide says. scripts/check-guide keeps the two alike.

#include "support/conforming_clip.h"
#include "support/mp4_clip.h"
#include "support/recording_error_handler.h"
#include "support/temporary_file.h"
#include "vexa/acquisition/lens_unit_metadata.h"
#include "vexa/acquisition/model_coder.h"
#include "vexa/acquisition/model_parser.h"
#include "vexa/formats/as11/as11_model.h"
#include "vexa/formats/as11/default_as11_metadata.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/master_from_model.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/metadata/default_factory.h"
#include "vexa/metadata/model/set_factory.h"
#include "vexa/metadata/structure/data_definitions.h"
#include "vexa/metadata/structure/descriptive_metadata_factory.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/mp4/mp4_reader.h"
#include "vexa/toolkit/driver/as11_configuration.h"
#include "vexa/toolkit/package_metadata.h"
#include "vexa/toolkit/reader.h"
#include "vexa/toolkit/rewriter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vexa {
namespace {

using Path = std::filesystem::path;

std::shared_ptr<VEXADefaultMetadata> describeClip(const MXFUID& productUID, std::int64_t frames) {
    auto clip = std::make_shared<VEXADefaultMetadata>();
    clip->productIdentification = {L"Example Ltd", L"Recorder", {}, L"1.0", productUID};
    clip->essenceFormat = VEXAEssenceFormat::d10;
    clip->editRate = rate25;
    clip->bitRate = 50'000'000;
    clip->aspectRatio = {16, 9};
    clip->channelCount = 8;
    clip->quantizationBits = 16;
    clip->duration = frames;
    return clip;
}

void writeClip(const Path& path, std::shared_ptr<VEXASource> source,
               std::shared_ptr<VEXADriverConfiguration> configuration = {}) {
    const auto file = std::make_shared<std::ofstream>(path, std::ios::binary);
    createVEXADriver(source, configuration)->run(createVEXAWriter(file));
    // Closing writes out what the stream still buffers, so the check has to come after it to catch
    // a failure there as well as an earlier one.
    file->close();
    if (!*file)
        throw std::runtime_error("cannot write the clip");
}

// Keeps the last Preface handed over: a later call replaces it, and without a Preface the pointer
// stays null.
struct Header : DullVEXAMetadataHandler {
    void model(const MetadataModel& roots) override {
        for (const auto& root : roots)
            if (const auto found = std::dynamic_pointer_cast<Preface>(root))
                preface = found;
    }

    std::shared_ptr<Preface> preface;
};

struct Pictures : MXFGCEssenceHandler {
    bool wantsEssence(const KLVKey&, std::uint64_t, char*&) override { return true; }
    // Copies the data, since frames is used after reading has ended. A call without data adds no
    // frame.
    void pictureElement(const KLVKey&, const char* data, std::uint64_t size) override {
        if (data)
            frames.emplace_back(data, data + size);
    }
    void soundElement(const KLVKey&, const char*, std::uint64_t) override {}
    void dataElement(const KLVKey&, const char*, std::uint64_t) override {}
    void compoundElement(const KLVKey&, const char*, std::uint64_t) override {}
    void berLengthForm(std::uint8_t) override {}

    std::vector<Bytes> frames;
};

std::shared_ptr<std::istream> openClip(const Path& path) {
    return std::make_shared<std::ifstream>(path, std::ios::binary);
}

// Handlers go in before read(), which calls them. Without pictures the essence handler is null and
// just the metadata is collected. The result is null if no Preface came.
std::shared_ptr<Preface> readClip(const Path& path, std::shared_ptr<Pictures> pictures = {}) {
    const auto header = std::make_shared<Header>();
    const auto reader = createVEXAReader(openClip(path));
    reader->setMetadataHandler(header);
    reader->setEssenceHandler(pictures);
    reader->read();
    return header->preface;
}

struct IndexEnd : DullIndexHandler {
    void indexTableSegment(const MXFIndexTableSegment& segment) override {
        // A segment ends at its start plus its duration, so segments of 0 + 100 and 100 + 100 give
        // 200. With the maximum, their order and any repeats don't matter.
        units = std::max(units, static_cast<std::uint64_t>(segment.indexStartPosition + segment.indexDuration));
    }

    std::uint64_t units = 0;
};

// Delivers the edit units indexed since the last call and returns the new total, to be passed in
// next time. With 100 delivered and 200 indexed it reads 100 units from position 100. They go to
// the essence handler that the caller has set on the reader.
std::uint64_t catchUp(VEXARandomReader& reader, std::uint64_t delivered) {
    const auto indexed = std::make_shared<IndexEnd>();
    reader.setIndexHandler(indexed);
    // The file may have grown since the last call, so the reader is brought up to date before the
    // index is read.
    reader.reinitialize(true);
    reader.readIndex(0, false);
    // Also keeps the unsigned subtraction below from wrapping when the index reaches less far than
    // what was delivered.
    if (indexed->units <= delivered)
        return delivered;
    reader.readEssence(0, delivered, indexed->units - delivered);
    return indexed->units;
}

void validate(const Path& path, VEXAValidationMode::Enum mode, std::shared_ptr<ErrorHandler> findings) {
    const auto reader = createVEXAReader(openClip(path), mode);
    reader->setErrorHandler(findings);
    reader->setStructureHandler(std::make_shared<DullMXFStructureHandler>());
    reader->setMetadataHandler(std::make_shared<DullVEXAMetadataHandler>());
    reader->setIndexHandler(std::make_shared<DullIndexHandler>());
    reader->setSDTICPSystemHandler(std::make_shared<DullMXFSDTICPSystemHandler>());
    reader->read();
}

struct Renamer : VEXAMetadataFilter {
    using VEXAMetadataFilter::VEXAMetadataFilter;

    void model(const MetadataModel& roots) override {
        // Changes the shared model in place, before the base class passes it on to the next
        // handler. An empty model or a first set of another type throws, from at() or from the
        // cast to a reference.
        dynamic_cast<Preface&>(*roots.at(0)).getContentStorage()->getPackageAt(0)->setName(L"Take 2");
        VEXAMetadataFilter::model(roots);
    }
};

void renameClip(const Path& path, std::uint32_t partition) {
    // Opening with both in and out keeps the content, where out alone would empty the file; the
    // file has to exist already.
    const auto file = std::make_shared<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary);
    const auto rewriter = createVEXARewriter(file);
    const auto reader = createVEXARandomReader(openClip(path));
    // This pointer shares ownership of the rewriter but points at its structure handler. It has to
    // be set before initialize(), so that the rewriter is told of the structure read there.
    reader->setStructureHandler({rewriter, &rewriter->getInitializingStructureHandler()});
    reader->initialize();

    // The partition selected here and the one read below must be the same: the metadata runs from
    // the reader through Renamer into the rewriter.
    rewriter->selectMetadataPartition(partition, false);
    reader->setMetadataHandler(std::make_shared<Renamer>(rewriter->getMetadataHandler()));
    reader->readMetadata(partition);
}

class Slate : public DescriptiveMetadataFramework {
public:
    VEXA_SET(Slate)
    static std::shared_ptr<Slate> create() { return std::shared_ptr<Slate>(new Slate); }

    VEXA_REQUIRED(std::uint16_t, Take, take, 1)
    VEXA_OPTIONAL(std::wstring, Scene, scene)

protected:
    // Protected, so a Slate is made through create(). That is also why create() uses new:
    // std::make_shared could not reach this constructor.
    Slate() = default;
};

// The labels differ in the twelfth byte alone. They must stay distinct, since with dynamic tags
// the label is what identifies a property in the file.
constexpr std::array slateTable{
    row<Slate::TakeProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0f.01.01.01.00.00.00.00"_ul),
    row<Slate::SceneProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0f.01.01.02.00.00.00.00"_ul),
};

struct SlateFactory : SetFactory<Slate, DescriptiveMetadataFrameworkFactory> {
    SlateFactory() : SetFactory("06.0e.2b.34.02.53.01.01.0f.01.01.00.00.00.00.00"_ul, slateTable) {}
};

// Needed on both sides: the test gives one registry to the writer and another to the reader, so
// that Slate can be written and recognised again. VEXAMetadataFactory stays in the list for the
// other sets.
std::shared_ptr<MXFMetadataFactory> registryWithSlate() {
    return std::make_shared<ListedModelFactory>(makeFactories<SlateFactory, VEXAMetadataFactory>());
}

using testing::IsEmpty;

class Guide : public testing::Test {
protected:
    std::vector<std::string> findings(VEXAValidationMode::Enum mode) const {
        const auto errors = std::make_shared<test::RecordingErrorHandler>();
        validate(path, mode, errors);
        return errors->reports;
    }

    const test::TemporaryFile temporary;
    // Refers into temporary, which therefore has to be declared first.
    const Path& path = temporary.path;
    const std::shared_ptr<Pictures> pictures = std::make_shared<Pictures>();
    const std::shared_ptr<Header> header = std::make_shared<Header>();
};

TEST_F(Guide, WritesValidatesReadsAndSeeks) {
    const auto source = std::make_shared<test::ClipSource>(describeClip(MXFUID(), 10));
    source->cbe = true;
    source->fillWithPatterns();
    writeClip(path, source);
    EXPECT_THAT(findings(VEXAValidationMode::detailed), testing::Not(IsEmpty()));

    const auto clip = source->metadata;
    // The first clip had findings; with this and the package items added, none are left. Each
    // channel needs an entry of its own.
    clip->fixedChannelStatusData.assign(clip->channelCount, {{0x85}}); // Professional, no emphasis, 48 kHz.
    source->packageItems = createVEXAPackageMetadata(clip->materialPackageUID, {});
    // The first write ran the source to its end, so it must go back to the start. Opening the path
    // again for writing empties the old file.
    source->rewind();
    writeClip(path, source);
    EXPECT_THAT(findings(VEXAValidationMode::detailed), IsEmpty());

    EXPECT_EQ(createVEXAMasterMetadata(readClip(path, pictures))->getDuration(), 10);
    EXPECT_EQ(pictures->frames.size(), 10U);
    // The handler appends, and the comparison below allows for just the two frames read next.
    pictures->frames.clear();

    const auto reader = createVEXARandomReader(openClip(path));
    reader->setMetadataHandler(header);
    reader->setEssenceHandler(pictures);
    reader->readMetadata(VEXARandomReader::defaultPartition);
    reader->readEssence(0, 7, 2); // Edit units 7 and 8 of the first essence container.

    EXPECT_TRUE(header->preface);
    EXPECT_EQ(pictures->frames, (std::vector{source->elementsOf(7).at(0), source->elementsOf(8).at(0)}));
}

TEST_F(Guide, FollowsAGrowingFile) {
    const auto source = test::conformingClip(VEXAEssenceFormat::avcAES3);
    source->segmented = true;
    source->metadata->duration = unknownDuration;
    source->length = 600;
    const auto file = std::make_shared<std::ofstream>(path, std::ios::binary);
    // Driven by start(), writeEditUnit() and finish() instead of run(), so that the reader can
    // work between edit units.
    const auto driver = createVEXADriver(source);
    driver->start(createVEXAWriter(file));
    const auto reader = createVEXARandomReader(openClip(path));
    reader->setEssenceHandler(pictures);

    std::uint64_t delivered = 0;
    while (source->nextEditUnit()) {
        driver->writeEditUnit();
        // The flush comes first because the reader has its own stream on the file and sees just
        // what has been written out. If flushing fails, this round is left out and a later one
        // makes up for it.
        if (source->getPosition() % 100 == 0 && file->flush())
            delivered = catchUp(*reader, delivered);
    }
    EXPECT_GT(delivered, 0U);
    // Unknown until now, the duration has to be set before finish() for the finished file to state
    // 600.
    source->metadata->duration = source->length;
    driver->finish();
    file->close();
    // Picks up the units indexed after the last round. Exactly 600 frames in the end show that the
    // rounds join without a gap or an overlap.
    EXPECT_EQ(catchUp(*reader, delivered), 600U);
    EXPECT_EQ(pictures->frames.size(), 600U);
    EXPECT_EQ(createVEXAMasterMetadata(readClip(path))->getDuration(), 600);
}

TEST_F(Guide, RewritesInPlace) {
    const auto source = test::conformingClip(VEXAEssenceFormat::d10);
    source->metadata->nrtDescriptiveMetadata = "<NonRealTimeMeta/>";
    writeClip(path, source);
    const auto size = std::filesystem::file_size(path);
    renameClip(path, 0);

    const auto reader = createVEXARandomReader(openClip(path));
    reader->setMetadataHandler(header);
    reader->readMetadata(0);
    EXPECT_EQ(header->preface->getContentStorage()->getPackageAt(0)->getName(), L"Take 2");
    EXPECT_EQ(std::filesystem::file_size(path), size);
    // The temporary stream lives until the end of this statement, long enough for the string to be
    // filled from it.
    const std::string content(std::istreambuf_iterator<char>(*openClip(path)), {});
    EXPECT_THAT(content.substr(0, 100'000), testing::HasSubstr("<NonRealTimeMeta/>"));
}

TEST_F(Guide, WritesAndReadsAS11) {
    const auto programme = std::make_shared<VEXADefaultAS11Metadata>();
    programme->shimName = L"UK DPP HD";
    programme->programmeTitle = L"The Estuary";
    programme->parts = {{.partNumber = 1, .partTotal = 1, .position = 0, .duration = 10}};

    const auto source = test::conformingAVCIntraClip(VEXAEssenceFormat::avcWave);
    source->as11 = programme;
    source->pictures.clear();
    // The patterns are made for the kind of configuration the clip is then written with; the two
    // have to agree.
    source->fillWithPatterns(VEXAAS11DriverConfiguration());

    writeClip(path, source, std::make_shared<VEXAAS11DriverConfiguration>());
    const std::wstring title = createVEXAAS11Metadata(readClip(path))->getProgrammeTitle();

    EXPECT_EQ(title, L"The Estuary");
    EXPECT_THAT(findings(VEXAValidationMode::as11DPP), IsEmpty());
}

TEST_F(Guide, CodesCameraMetadata) {
    const auto lens = LensUnitMetadata::create();
    lens->setMacroSetting(true);
    const MXFSystemItems items = createMXFAcquisitionMetadataModelCoder()->code({lens});

    // Stays false unless a lens set comes back that has the property, set to true.
    bool macro = false;
    for (const auto& set : createMXFAcquisitionMetadataModelParser()->parse(items))
        if (const auto found = std::dynamic_pointer_cast<LensUnitMetadata>(set))
            macro = found->hasMacroSetting() && found->getMacroSetting();

    EXPECT_TRUE(macro);
}

TEST_F(Guide, ReadsMP4) {
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the reader opens it.
    std::ofstream(path, std::ios::binary) << test::mp4::Clip().bytes();

    const auto reader = createVEXAMP4RandomReader(openClip(path));
    reader->setMetadataHandler(header);
    reader->readMetadata(0);

    ASSERT_TRUE(header->preface);
    EXPECT_EQ(header->preface->getContentStorage()->getPackageCount(), 2U);
}

struct SlatedConfiguration : VEXADefaultDriverConfiguration {
    MetadataModel getMetadataModel(std::shared_ptr<MXFUIDGenerator> generator) override {
        const auto slate = Slate::create();
        slate->setScene(L"12A");
        const auto segment = DMSegment::create();
        segment->setDataDefinition(descriptiveDataDefinition);
        segment->setDMFramework(slate);
        const auto track = StaticTrack::create();
        // Has to differ from the IDs of the package's other tracks, as these are unique within an
        // MXF package.
        track->setTrackID(100);
        track->setSegment(segment);

        // The base class builds the usual model first; the track is then added behind the others,
        // where the test below looks for it.
        MetadataModel model = VEXADefaultDriverConfiguration::getMetadataModel(generator);
        dynamic_cast<Preface&>(*model.at(0)).getContentStorage()->getPackageAt(0)->addTrack(track);
        return model;
    }
};

TEST_F(Guide, KeepsASetOfTheApplication) {
    const auto file = std::make_shared<std::stringstream>();
    const auto writer = createVEXAWriter(file);
    writer->setMetadataFactory(registryWithSlate());
    createVEXADriver(test::conformingClip(VEXAEssenceFormat::d10), std::make_shared<SlatedConfiguration>())
        ->run(writer);

    const auto reader = createVEXAReader(file);
    reader->setMetadataFactory(registryWithSlate());
    reader->setMetadataHandler(header);
    reader->read();
    const auto package = header->preface->getContentStorage()->getPackageAt(0);
    auto& segment = dynamic_cast<DMSegment&>(*package->getTrackAt(package->getTrackCount() - 1)->getSegment());
    EXPECT_EQ(dynamic_cast<Slate&>(*segment.getDMFramework()).getScene(), L"12A");
}

} // namespace
} // namespace vexa
