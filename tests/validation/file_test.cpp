/*
 * Writes whole files from clips, reads them back under a validation mode and compares the
 * findings, which are lines of severity, code and text. Conforming clips must give none; the other
 * tests change a setting, put a wrong value into the metadata model or alter the finished bytes,
 * and expect the finding that belongs to it. Recorders collect events, findings and their
 * positions from a reader, so sequential and random reading can be held against each other. The
 * last tests do the same for the AS-11 modes.
 */
#include "support/conforming_clip.h"
#include "support/recorders.h"
#include "vexa/formats/as11/default_as11_metadata.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/descriptors/wave_audio_descriptor.h"
#include "vexa/toolkit/driver/as11_configuration.h"
#include "vexa/toolkit/random_reader.h"

#include <gmock/gmock.h>

#include <functional>

namespace vexa::test {
namespace {

using Format = VEXAEssenceFormat;
using Mode = VEXAValidationMode;
using Lines = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads the file from start to end under the given mode and keeps the reports alone, in the order
// in which they came.
Lines findings(const Bytes& file, Mode::Enum mode = Mode::detailed) {
    return readAll(streamOf(file), mode)->errors.reports;
}

TEST(OwnFiles, ConformInEveryFamily) {
    std::vector<std::shared_ptr<ClipSource>> clips{conformingAVCIntraClip(Format::avcAES3), conformingStudioClip(false),
                                                   conformingStudioClip(true)};
    for (const auto format :
         {Format::d10, Format::dvAES3, Format::mpegAES3, Format::ulvoRawAES3, Format::avcAES3, Format::avcFloat,
          Format::vc3AES3, Format::vc3Wave, Format::proResAES3, Format::uncompressedWave, Format::rvelAES3,
          Format::hevcAES3, Format::hevcWave, Format::hevcFloat})
        clips.push_back(conformingClip(format));
    for (const auto& clip : clips) {
        // Both labels are needed to tell the clips apart, since several share an essence format.
        SCOPED_TRACE(util::toHex(clip->metadata->essenceFormat) + " " + util::toHex(clip->metadata->profileAndLevel));
        const Bytes file = fileFrom(clip);
        EXPECT_THAT(findings(file, Mode::detailed), IsEmpty());
        EXPECT_THAT(findings(file, Mode::basic), IsEmpty());
    }
}

TEST(OwnFiles, DrawTheFindingsOfTheirSettings) {
    // Each change is made on a clip that conforms, so the expected lines are due to that change;
    // an empty list means that the setting is allowed. The last row changes nothing, as its format
    // already lacks the descriptor.
    const struct {
        Format::Enum format;
        std::function<void(ClipSource&)> change;
        Lines expected;
    } cases[] = {
        {Format::avcAES3, [](auto& c) { c.metadata->ancData = true, c.segmented = true; }, {}},
        {Format::hevcAES3, [](auto& c) { c.segmented = true; }, {}},
        {Format::mpegAES3, [](auto& c) { c.segmented = true, c.metadata->version = mxfVersion1_2; }, {}},
        {Format::mpegAES3, [](auto& c) { c.segmented = true; }, {"error 4C500009 unexpected bodySID value"}},
        {Format::d10,
         [](auto& c) { c.metadata->duration = unknownDuration; },
         {"warning 4C500004 open or incomplete partition status"}},
        {Format::d10, [](auto& c) { c.packageItems.clear(); }, {"warning 4C500011 UMID not found in package metadata"}},
        {Format::dvAES3,
         [](auto& c) {
             // The pictures are dropped along with the old rate; new ones are filled in after the
             // change.
             c.metadata->editRate = {30000, 1001}, c.pictures.clear();
         },
         {"warning 4C50000C unexpected CDCIPictureDescriptor.colourSiting value"}},
        {Format::mpegAES3,
         [](auto& c) { c.metadata->channelCount = 1, c.metadata->fixedChannelStatusData.resize(1); },
         {"warning 4C50000C unexpected SourcePackage.AudioTracks count"}},
        {Format::hevcAES3,
         [](auto& c) { c.metadata->nrtDescriptiveMetadata.clear(); },
         {"warning 4C50000B missing text based descriptive metadata"}},
        {Format::vc3AES3,
         [](auto& c) { c.metadata->nrtDescriptiveMetadata = "<NonRealTimeMeta/>"; },
         {"warning 4C50000B unexpected text based descriptive metadata"}},
        {Format::avcAES3,
         [](auto& c) {
             // Metadata and clip get the same length, so the odd number is the sole fault and not
             // a disagreement between the two.
             c.metadata->editRate = {50, 1}, c.metadata->duration = c.length = 9;
         },
         {"error 4C500101 unexpected odd duration"}},
        {Format::proResWave,
         [](auto&) {},
         {"error 4C50000B missing AES3AudioDescriptor", "error 4C50000B missing AES3AudioDescriptor"}},
    };
    for (const auto& test : cases) {
        // The index comes from the address of the row, so the loop has to go by reference.
        SCOPED_TRACE("case " + std::to_string(&test - cases));
        const auto clip = conformingClip(test.format);
        test.change(*clip);
        // Must follow the change, because some rows empty the pictures or alter the length or
        // channel count.
        clip->fillWithPatterns();
        EXPECT_EQ(findings(fileFrom(clip)), test.expected);
    }
}

TEST(Validators, PassEveryEventOn) {
    // The plain samples lack much of what the profiles ask for; uncompressed pictures have the proxy system element.
    for (const auto& clip :
         {conformingClip(Format::mpegAES3), sampleClip(Format::avcWave), sampleClip(Format::uncompressedWave)}) {
        const Bytes file = fileFrom(clip);
        // The events read in the default mode are the measure: a validator may add findings but
        // must hand on the same events in the same order, whatever it thinks of the file.
        const Lines unjudged = readAll(streamOf(file))->events();
        for (const auto mode : {Mode::detailed, Mode::as11DPP, Mode::as11XML, Mode::basic})
            EXPECT_EQ(readAll(streamOf(file), mode)->events(), unjudged) << "mode " << mode;
    }
}

TEST(Validators, StandOnlyBeforeHandlersThatAreSet) {
    const auto reader = createVEXAReader(streamOf(fileFrom(sampleClip(Format::d10))), Mode::detailed);
    // The recorders are attached first and two handlers taken away afterwards; the other way
    // round, attaching would set them again.
    Recorders read(*reader);
    reader->setMetadataHandler(nullptr);
    reader->setSDTICPSystemHandler(nullptr);
    reader->read();
    // What remains comes from the version check. Findings on metadata or system items are absent,
    // as those validators have no handler to stand before.
    EXPECT_THAT(read.errors.reports,
                ElementsAre("error 4C50000F unsupported MXF version", "error 4C50000F unsupported MXF version"));
}

/// Finds a set in a model and gives it a wrong value.
using Fault = std::function<std::shared_ptr<MetadataRoot>(SourcePackage&)>;

// Serves twice: on the model about to be written, to put the fault in, and on the model read back,
// to find the same set again. Setting the same value a second time changes nothing. It counts on
// the preface being first in the model and the source package being second in the storage; the
// reference casts throw if they are not.
std::shared_ptr<MetadataRoot> applyFault(const Fault& fault, const MetadataModel& model) {
    const auto storage = dynamic_cast<Preface&>(*model.at(0)).getContentStorage();
    return fault(dynamic_cast<SourcePackage&>(*storage->getPackageAt(1)));
}

// Builds the default model and spoils one set before handing it over, so the fault is written to
// the file like any other value.
class FaultyConfiguration : public VEXADefaultDriverConfiguration {
public:
    explicit FaultyConfiguration(Fault fault) : fault_(std::move(fault)) {}

    MetadataModel getMetadataModel(std::shared_ptr<MXFUIDGenerator> generator) override {
        MetadataModel model = VEXADefaultDriverConfiguration::getMetadataModel(std::move(generator));
        applyFault(fault_, model);
        return model;
    }

private:
    Fault fault_;
};

// A descriptor that is not a multiple one makes the reference cast throw, while a sub-descriptor
// of another type gives a null pointer.
template <typename Descriptor>
std::shared_ptr<Descriptor> descriptorAt(SourcePackage& package, std::size_t index) {
    return std::dynamic_pointer_cast<Descriptor>(
        dynamic_cast<MultipleDescriptor&>(*package.getDescriptor()).getSubDescriptorAt(index));
}

// Sets one value and returns the set, so that a fault can be a single expression. The setter may
// belong to a base class of the set, as with the duration of a segment.
template <typename Set, typename Setter, typename Value>
std::shared_ptr<MetadataRoot> with(std::shared_ptr<Set> set, Setter setter, Value value) {
    std::invoke(setter, *set, value);
    return set;
}

TEST(Findings, PointAtTheEndOfTheFaultySet) {
    const std::pair<Fault, std::string> cases[] = {
        {[](auto& package) { return with(package.getTrackAt(0), &Track::setTrackID, 9U); },
         "warning 4C50000C unexpected Track.trackID value"},
        {[](auto& package) { return with(package.getTrackAt(2)->getSegment(), &Component::setDuration, 11); },
         "warning 4C50000C unexpected Component.duration value"},
        {[](auto& package) {
             const auto wave = descriptorAt<WaveAudioDescriptor>(package, 2);
             // Four bytes at 48000 samples a second agree with the block align of 4 set next, so
             // the block align is the one value that is reported.
             wave->setAverageBytesPerSecond(4 * 48000);
             return with(wave, &WaveAudioDescriptor::setBlockAlign, std::uint16_t{4});
         },
         "error 4C50000C unexpected AES3AudioDescriptor.BlockAlign value"},
        {[](auto& package) {
             return with(descriptorAt<PictureDescriptor>(package, 0), &PictureDescriptor::setStoredHeight, 540U);
         },
         "warning 4C50000C unexpected PictureDescriptor.storedHeight value"},
    };
    for (const auto& [fault, expected] : cases) {
        const Bytes file = fileFrom(conformingClip(Format::mpegAES3), std::make_shared<FaultyConfiguration>(fault));
        const auto read = readAll(streamOf(file), Mode::detailed);
        // The fault is applied to the model just read merely to get hold of the faulty set; the
        // finding must carry the position where that set ends.
        const std::streamoff end = applyFault(fault, read->metadata.roots)->getEndStreampos();
        EXPECT_THAT(read->errors.reports, ElementsAre(expected));
        EXPECT_THAT(read->errors.positions, ElementsAre(end));

        const auto reader = createVEXARandomReader(streamOf(file), Mode::detailed);
        Recorders found(*reader);
        // Reading the metadata of the first partition is enough for a random reader to report the
        // same finding at the same place.
        reader->readMetadata(0);
        EXPECT_THAT(found.errors.reports, ElementsAre(expected));
        EXPECT_THAT(found.errors.positions, ElementsAre(end));
    }
}

TEST(Findings, TellOfAFileThatEndsBeforeItsFooter) {
    Bytes file = fileFrom(conformingClip(Format::mpegAES3));
    // A first reading of the complete file tells where its last partition, the footer, starts.
    // Cutting there also removes the random index behind it.
    file.resize(readAll(streamOf(file))->structure.partitions.back().pack.thisPartition);
    EXPECT_THAT(findings(file), testing::IsSupersetOf({"error 4C500005 missing footer partition",
                                                       "error 4C500006 missing random index"}));
}

TEST(Findings, TellOfAJumpInTheTimecodeOnce) {
    Bytes file = fileFrom(conformingClip(Format::mpegAES3));
    // Moves frames 6 to 9 ahead by ten hours. Frames below 10 look the same as binary coded
    // decimals, so the loop value can stand in the stamp directly.
    for (std::uint8_t frame = 6; frame < 10; ++frame) {
        // The zeros cover the remaining time and user bits, and the two bytes at the end are the
        // start of the next key, which keeps the search from matching elsewhere.
        const Bytes stamp{0x81, frame, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x0E};
        const auto found = std::search(file.begin(), file.end(), stamp.begin(), stamp.end());
        // Ends the test before the write below could go through the end iterator.
        ASSERT_TRUE(found != file.end());
        // Counted from the first byte of the stamp, frames are at 1, seconds at 2, minutes at 3
        // and hours at 4; 0x10 is ten hours.
        found[4] = 0x10;
    }
    const Lines jump{"warning 4C500012 timecode discontinuity detected, expected user stamp '00:00:00:06', actual "
                     "'10:00:00:06'"};
    // Frames 7 to 9 go on from the new time, so the jump at frame 6 is reported once.
    EXPECT_EQ(findings(file), jump);

    const auto reader = createVEXARandomReader(streamOf(file), Mode::detailed);
    Recorders read(*reader);
    reader->initialize();
    reader->readMetadata(0);
    reader->readIndex(0, false);
    // Frames 3 and 4 lie before the jump. The next call starts at 4 again and runs to 9: going
    // back to a frame already read is no discontinuity, but passing from 5 to 6 is.
    reader->readEssence(0, 3, 2);
    EXPECT_THAT(read.errors.reports, IsEmpty());
    reader->readEssence(0, 4, 6);
    EXPECT_EQ(read.errors.reports, jump);
}

// Turns a conforming clip into an AS-11 one. Shim 0 goes with a shim name that depends on the
// format, other values with an XML programme description. The clip passed in is itself changed, so
// each file needs its own.
Bytes as11File(std::shared_ptr<ClipSource> clip, std::uint32_t shim) {
    const auto programme = std::make_shared<VEXADefaultAS11Metadata>();
    programme->as11XStandard = shim;
    programme->parts = {{1, 1, 0, 10}};
    if (shim == 0)
        programme->shimName = clip->metadata->essenceFormat == Format::d10 ? L"UK DPP SD" : L"UK DPP HD";
    else
        programme->programmeDescriptiveXMLMetadata = "<Programme/>";
    clip->as11 = programme;
    clip->metadata->nrtDescriptiveMetadata.clear();
    // Clips with a constant size per edit unit lose their pictures and get new patterns; the
    // others keep their pictures.
    clip->pictures = clip->cbe ? std::vector<Bytes>() : clip->pictures;
    // The patterns are made under the same kind of configuration as the file below, so that both
    // follow one layout.
    clip->fillWithPatterns(VEXAAS11DriverConfiguration());
    return fileFrom(clip, std::make_shared<VEXAAS11DriverConfiguration>());
}

TEST(AS11Modes, AdmitAS11Files) {
    // Shim 0 is read in the DPP mode and shim 1 in the XML mode.
    EXPECT_THAT(findings(as11File(conformingAVCIntraClip(Format::avcWave), 0), Mode::as11DPP), IsEmpty());
    EXPECT_THAT(findings(as11File(conformingClip(Format::d10), 0), Mode::as11DPP), IsEmpty());
    EXPECT_THAT(findings(as11File(conformingClip(Format::avcWave), 1), Mode::as11XML), IsEmpty());
    // Only long-GOP pictures call for text-based metadata.
    EXPECT_THAT(findings(as11File(conformingAVCIntraClip(Format::avcWave), 1), Mode::as11XML),
                ElementsAre("warning 4C50000B unexpected text based descriptive metadata"));
}

TEST(AS11Modes, RefuseTheDefaultLayout) {
    // The clip conforms in the default layout, so these findings are due to the mode. Others may
    // come with them, which is why a superset is enough.
    const Bytes avc = fileFrom(conformingAVCIntraClip(Format::avcWave));
    for (const auto mode : {Mode::as11DPP, Mode::as11XML})
        EXPECT_THAT(findings(avc, mode),
                    testing::IsSupersetOf({"error 4C500007 unsupported KAG value",
                                           "warning 4C50000C unexpected GenericPackage.tracks count",
                                           "warning 4C500011 unexpected system metadata",
                                           "warning 4C500011 unexpected package metadata"}));
    EXPECT_THAT(findings(fileFrom(conformingClip(Format::d10)), Mode::as11XML),
                testing::Contains("error 4C500002 unsupported essenceContainers value"));
}

} // namespace
} // namespace vexa::test
