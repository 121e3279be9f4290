/*
 * Exercises the pair of functions that write an AS-11 record into an MXF metadata model and read
 * it back. The fixture builds a model and a record; a test fills in the record, appends it and
 * then compares the record read back or looks at the tracks, descriptors and schemes that the
 * append left in the model. Other tests give impossible input and check that the append fails
 * before it changes the model, or damage an appended track and check that reading refuses it. The
 * helpers find packages, descriptors and added tracks by position, so they depend on the order in
 * which the model is built.
 */
#include "vexa/formats/as11/as11_model.h"

#include "support/failure.h"
#include "support/sample_metadata.h"
#include "vexa/formats/as11/default_as11_metadata.h"
#include "vexa/formats/metadata_model.h"
#include "vexa/metadata/descriptive/as11_uk_dpp_framework.h"
#include "vexa/metadata/descriptive/dm_schemes.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/descriptors/wave_audio_descriptor.h"
#include "vexa/metadata/structure/data_definitions.h"
#include "vexa/metadata/structure/dm_segment.h"

#include <gmock/gmock.h>

#include <limits>

namespace vexa {
namespace {

using Record = VEXADefaultAS11Metadata;
using testing::ElementsAre;

constexpr KLVKey someLabel = "06.0e.2b.34.04.01.01.01.0d.01.08.01.05.01.00.00"_ul;

// Member pointers let one loop fill and compare these fields. A new text field of the programme
// has to be added here to be covered by the round trip.
constexpr std::wstring Record::*dppTexts[] = {&Record::seriesTitle,
                                              &Record::programmeTitle,
                                              &Record::episodeTitleNumber,
                                              &Record::productionNumber,
                                              &Record::synopsis,
                                              &Record::originator,
                                              &Record::otherIdentifier,
                                              &Record::otherIdentifierType,
                                              &Record::genre,
                                              &Record::distributor,
                                              &Record::pseManufacturer,
                                              &Record::pseVersion,
                                              &Record::videoComments,
                                              &Record::primaryAudioLanguage,
                                              &Record::secondaryAudioLanguage,
                                              &Record::tertiaryAudioLanguage,
                                              &Record::audioComments,
                                              &Record::closedCaptionsLanguage,
                                              &Record::openCaptionsLanguage,
                                              &Record::programmeTextLanguage,
                                              &Record::contactEmail,
                                              &Record::contactTelephoneNumber};

// The order matters: activeFormatDescriptor comes first and so receives 3, the number that the
// picture descriptor check in the round trip test relies on.
constexpr std::uint8_t Record::*dppCodes[] = {&Record::activeFormatDescriptor,
                                              &Record::threeDType,
                                              &Record::psePass,
                                              &Record::audioTrackLayout,
                                              &Record::compliantAudioStandard,
                                              &Record::audioDescriptionType,
                                              &Record::closedCaptionsType,
                                              &Record::openCaptionsType,
                                              &Record::signingPresent,
                                              &Record::signLanguage};

// Googletest constructs a new fixture for each test, so changes to the model or the record do not
// carry over from one test to the next.
class AS11 : public testing::Test {
protected:
    // Package 0 is the material package and package 1 the file source package. The casts in the
    // helpers below give null if that order changes, and most callers dereference the result at
    // once.
    std::shared_ptr<GenericPackage> material() const { return model->getContentStorage()->getPackageAt(0); }

    std::shared_ptr<SourcePackage> source() const {
        return std::dynamic_pointer_cast<SourcePackage>(model->getContentStorage()->getPackageAt(1));
    }

    std::shared_ptr<MultipleDescriptor> multiple() const {
        return std::dynamic_pointer_cast<MultipleDescriptor>(source()->getDescriptor());
    }

    std::shared_ptr<PictureDescriptor> picture() const {
        return std::dynamic_pointer_cast<PictureDescriptor>(multiple()->getSubDescriptorAt(0));
    }

    /// The segment of the package's first timecode track.
    static std::shared_ptr<Segment> timecodeSegment(GenericPackage& package) {
        // A track may have no segment, as one fresh from TimelineTrack::create() does, so the
        // pointer is tested before its data definition is read. Without a timecode track the
        // result is null, which the callers here do not expect.
        for (std::size_t i = 0; i < package.getTrackCount(); ++i) {
            auto segment = package.getTrackAt(i)->getSegment();
            if (segment && segment->getDataDefinition() == timecodeDataDefinition)
                return segment;
        }
        return nullptr;
    }

    // The append puts its tracks after the essence tracks, so index 0 is the first one added.
    // Which scheme it belongs to depends on the record: segmentation is at index 1 when a core
    // track precedes it and at index 0 otherwise.
    std::shared_ptr<Sequence> addedSequence(std::size_t index) const {
        return std::dynamic_pointer_cast<Sequence>(material()->getTrackAt(essenceTracks + index)->getSegment());
    }

    // The counting generator makes the new instance UIDs predictable, so a test can name the one
    // it expects. The append changes the shared model, so a second call would add to what the
    // first one left there.
    Record roundTrip() {
        appendVEXAAS11Metadata(model, record, std::make_shared<test::CountingUIDGenerator>());
        return Record(*createVEXAAS11Metadata(model));
    }

    const std::shared_ptr<Preface> model = createVEXAMetadataModel(test::sampleMetadata(VEXAEssenceFormat::avcWave));
    // Members are initialised in the order of their declaration, and material() reads model, so
    // this must stay below it. The count is taken before a test can append anything, which makes
    // it the index of the first added track.
    const std::size_t essenceTracks = material()->getTrackCount();
    const std::shared_ptr<Record> record = std::make_shared<Record>();
};

TEST_F(AS11, EveryValueOfADPPProgrammeComesBack) {
    // The codes take 3 to 12 and the texts "13" to "34", while the two timecodes below use 1 and
    // 2. As the values differ, a field that is written to or read from the wrong place shows up as
    // a mismatch.
    std::uint8_t distinct = 3;
    for (const auto code : dppCodes)
        (*record).*code = distinct++;
    for (const auto text : dppTexts)
        (*record).*text = std::to_wstring(distinct++);
    // The explicit length keeps the null character and the "!" after it: nine characters, the null
    // and one more make 11. A conversion that stops at the null would return the nine-character
    // name and fail the comparison.
    record->shimName = std::wstring(L"UK DPP HD\0!", 11);
    // These flags have to be set, because the type codes that belong to them are dropped when the
    // feature is absent, as the next test shows.
    record->threeD = record->audioDescriptionPresent = record->closedCaptionsPresent = record->openCaptionsPresent =
        true;
    record->productPlacement = false;
    record->programmeHasText = true;
    record->lineUpStartTimecode = 1;
    record->identClockStartTimecode = 2;
    record->completionDate = {2001, 2, 3};
    // A part is its number, the total, the start and the duration. Part 1 covers 0 to 4 and part 2
    // covers 6 to 9, so the track needs a segment of 4, a filler of 2, a segment of 3 and a last
    // filler of 1, four components in all.
    record->parts = {{1, 2, 0, 4}, {2, 2, 6, 3}};

    const Record read = roundTrip();
    for (const auto code : dppCodes)
        EXPECT_EQ(read.*code, (*record).*code);
    for (const auto text : dppTexts)
        EXPECT_EQ(read.*text, (*record).*text);
    EXPECT_EQ(read.shimName, record->shimName);
    // The record does not set textlessElementsExist, so this also checks that the third state,
    // neither true nor false, survives the round trip.
    EXPECT_TRUE(!read.productPlacement && read.programmeHasText && indeterminate(read.textlessElementsExist));
    // Comparing the distance between the two timecodes leaves room for a shift that is common to
    // both.
    EXPECT_EQ(read.identClockStartTimecode - read.lineUpStartTimecode, 1);
    EXPECT_EQ(read.completionDate, record->completionDate);
    EXPECT_EQ(read.parts, record->parts);

    EXPECT_THAT(model->getDMSchemes(), ElementsAre(as11CoreDMScheme, as11SegmentationDMScheme, ukDPPDMScheme));
    EXPECT_EQ(material()->getTrackAt(3)->getTrackNumber(), 2U) << "the second sound track";
    // The code 3 is stored shifted left by three bits with bit 2 set, which gives 28, yet it is
    // read back above as plain 3.
    EXPECT_EQ(picture()->getActiveFormatDescriptor(), 3 << 3 | 4);
    EXPECT_EQ(addedSequence(1)->getComponentCount(), 4U);
    EXPECT_EQ(addedSequence(1)->getComponentAt(3)->getDuration(), 1);
    // This pins the order in which the append draws UIDs from the generator. Creating one more
    // object ahead of this sequence would change the number.
    EXPECT_EQ(addedSequence(1)->getInstanceUID(), test::CountingUIDGenerator::uid(6));
    const auto segment = std::dynamic_pointer_cast<DMSegment>(addedSequence(2)->getComponentAt(0));
    // The total is the sum of the parts, 4 + 3 = 7, without the two fillers.
    EXPECT_EQ(dynamic_cast<AS11UKDPPFramework&>(*segment->getDMFramework()).getTotalProgrammeDuration(), 7);
}

// Gives detail fields a value while the field they depend on is unset or says that there is
// nothing to describe. The append has to drop such details instead of writing them.
TEST_F(AS11, DetailsOfWhatIsAbsentAreLeftOut) {
    record->shimName = L"UK DPP SD";
    record->psePass = 2;
    record->signingPresent = 1;
    record->signLanguage = record->threeDType = record->closedCaptionsType = record->openCaptionsType = 1;
    record->pseVersion = record->otherIdentifierType = record->programmeTextLanguage = L"x";
    record->programmeDescriptiveXMLMetadata = "<x/>";
    record->activeFormatDescriptor = 0x19;
    model->setVersion(0x0102);

    const Record read = roundTrip();
    // The codes are unsigned and widen to int when added, so the sum is 0 only if each of them is
    // 0. In the same way the joined text below is empty only if its three parts are.
    EXPECT_EQ(read.signLanguage + read.threeDType + read.closedCaptionsType + read.openCaptionsType, 0);
    EXPECT_EQ(read.pseVersion + read.otherIdentifierType + read.programmeTextLanguage, L"");
    EXPECT_EQ(read.programmeDescriptiveXMLMetadata, "");
    // In this model, whose version is 0x0102, the stored value is the low four bits of 0x19
    // without the shift seen in the test above.
    EXPECT_EQ(picture()->getActiveFormatDescriptor(), 9);
    EXPECT_EQ(read.activeFormatDescriptor, 9);
}

TEST_F(AS11, XShimCarriesXMLAndLabelsUnderUnusedTrackIDs) {
    // With 100 already taken, the added tracks receive 101 and 102, so the second one is checked
    // for 102 at the end.
    material()->getTrackAt(0)->setTrackID(100);
    record->as11XStandard = 1;
    record->programmeDescriptiveXMLMetadata = "<Programme/>";
    record->specificationIdentifiers = {someLabel};
    record->waveChannelAssignment = record->pictureCodingEquations = someLabel;
    // Groups go by sound descriptor, not by subdescriptor index: the empty group belongs to the
    // first sound descriptor and the label to the second.
    record->mcaSubDescriptors = {{}, {AudioChannelLabelSubDescriptor::create()}};

    const Record read = roundTrip();
    EXPECT_EQ(read.programmeDescriptiveXMLMetadata, "<Programme/>");
    EXPECT_THAT(read.specificationIdentifiers, ElementsAre(someLabel));
    EXPECT_EQ(read.waveChannelAssignment, someLabel);
    EXPECT_EQ(read.pictureCodingEquations, someLabel);
    EXPECT_EQ(read.mcaSubDescriptors.at(1), record->mcaSubDescriptors[1]);
    EXPECT_FALSE(picture()->hasSignalStandard());
    EXPECT_THAT(model->getDMSchemes(), ElementsAre(as11SegmentationDMScheme, textBasedDMScheme));
    EXPECT_EQ(material()->getTrackAt(essenceTracks + 1)->getTrackID(), 102U);
}

TEST_F(AS11, ImpossiblePartsAreRefusedBeforeAnyChange) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    record->specificationIdentifiers = {someLabel};
    const auto darkBefore = std::distance(model->beginDarkProperties(), model->endDarkProperties());
    // In turn: a negative duration, a negative start, a second part that starts at 4 while the
    // first runs to 5, an end at 11 where the material is 10 long, and a start plus duration that
    // overflows 64 bits. The last one must be caught without computing the sum.
    const std::vector<Record::Part> impossible[] = {
        {{1, 1, 0, -1}}, {{1, 1, -1, 2}}, {{1, 2, 0, 5}, {2, 2, 4, 1}}, {{1, 1, 5, 6}}, {{1, 1, 1, largest}}};
    // The cases share one model, so a partial change made by one of them would still be there when
    // the counts are compared after the loop.
    for (const auto& parts : impossible) {
        record->parts = parts;
        EXPECT_CHECK_FAILS(roundTrip(), "valid AS-11 part");
    }
    EXPECT_EQ(material()->getTrackCount(), essenceTracks);
    EXPECT_EQ(std::distance(model->beginDarkProperties(), model->endDarkProperties()), darkBefore);
}

// The first row breaks both packages and expects the message about the source package, which shows
// that it is checked first. The other rows break the source package alone.
TEST_F(AS11, TimelineTracksAreCheckedSourceFirstAndBeforeAnyChange) {
    record->shimName = L"UK DPP HD";
    record->specificationIdentifiers = {someLabel};
    const auto darkBefore = std::distance(model->beginDarkProperties(), model->endDarkProperties());
    const struct {
        bool sourceWithoutSegment;
        bool sourceTimecodeWithoutDuration;
        bool materialTimecodeWithoutDuration;
        const char* failure;
    } cases[] = {
        {true, false, true, "TimelineTrack has Segment"},
        {false, true, false, "TIMECODE Track Segment has duration"},
        {true, false, false, "TimelineTrack has Segment"},
    };
    for (const auto& test : cases) {
        // Each row damages its model, so it gets a new one. The dark property count taken from the
        // fixture's model still applies because both come from the same sample metadata.
        const auto built = createVEXAMetadataModel(test::sampleMetadata(VEXAEssenceFormat::avcWave));
        auto& storage = *built->getContentStorage();
        auto& filePackage = *storage.getPackageAt(1);
        if (test.sourceWithoutSegment)
            filePackage.addTrack(TimelineTrack::create());
        if (test.sourceTimecodeWithoutDuration)
            timecodeSegment(filePackage)->removeDuration();
        if (test.materialTimecodeWithoutDuration)
            timecodeSegment(*storage.getPackageAt(0))->removeDuration();
        const auto soundTrack = storage.getPackageAt(0)->getTrackAt(3);
        // A successful append renumbers this track, to 2 in the round trip test, so an unchanged 7
        // shows that the failure came before the numbering.
        soundTrack->setTrackNumber(7);
        const std::size_t tracks = storage.getPackageAt(0)->getTrackCount();

        EXPECT_CHECK_FAILS(appendVEXAAS11Metadata(built, record), test.failure);
        EXPECT_EQ(std::distance(built->beginDarkProperties(), built->endDarkProperties()), darkBefore);
        EXPECT_EQ(soundTrack->getTrackNumber(), 7U);
        EXPECT_EQ(storage.getPackageAt(0)->getTrackCount(), tracks);
    }
}

TEST_F(AS11, LabelsThatCannotBeAddedAreRefusedBeforeAnyChange) {
    const auto label = AudioChannelLabelSubDescriptor::create();
    const MXFUID identity = label->getInstanceUID();
    const auto owned = AudioChannelLabelSubDescriptor::create();
    const auto otherModel = WaveAudioDescriptor::create();
    otherModel->addGenericSubDescriptor(owned);
    // In turn: a null after a usable label, a label that another descriptor already owns, one
    // label in two groups, and one label twice in a group. The last two look harmless until the
    // first add gives the label an owner, so they have to be found before adding starts.
    const struct {
        std::vector<Record::MCALabelGroup> groups;
        const char* failure;
    } cases[] = {
        {{{label, nullptr}}, "GenericDescriptor.genericSubDescriptor is present"},
        {{{}, {owned}}, "object is not owned"},
        {{{label}, {label}}, "object is not owned"},
        {{{label, label}}, "object is not owned"},
    };
    record->shimName = L"UK DPP HD";
    record->specificationIdentifiers = {someLabel};
    record->waveChannelAssignment = record->pictureCodingEquations = someLabel;
    const auto darkBefore = std::distance(model->beginDarkProperties(), model->endDarkProperties());
    const auto soundTrack = material()->getTrackAt(3);
    soundTrack->setTrackNumber(7);
    const auto wave = std::dynamic_pointer_cast<WaveAudioDescriptor>(multiple()->getSubDescriptorAt(1));
    ASSERT_TRUE(wave);
    // The labels are added before the source package's timeline tracks are looked at.
    source()->addTrack(TimelineTrack::create());
    for (const auto& test : cases) {
        // The loop variable is a reference into the array, so the subtraction gives the row's
        // index for the failure message.
        SCOPED_TRACE(&test - cases);
        record->mcaSubDescriptors = test.groups;
        EXPECT_CHECK_FAILS(appendVEXAAS11Metadata(model, record), test.failure);
        EXPECT_EQ(std::distance(model->beginDarkProperties(), model->endDarkProperties()), darkBefore);
        EXPECT_EQ(soundTrack->getTrackNumber(), 7U);
        EXPECT_FALSE(picture()->hasCodingEquations());
        EXPECT_FALSE(wave->hasChannelAssignment());
        EXPECT_FALSE(wave->hasGenericSubDescriptors());
        // The same label serves several rows. If a refused append left it with an owner, the later
        // rows would fail for the wrong reason.
        EXPECT_FALSE(label->hasOwner());
        EXPECT_EQ(label->getInstanceUID(), identity);
        EXPECT_EQ(material()->getTrackCount(), essenceTracks);
    }

    // A group without a sound descriptor is not looked at.
    record->mcaSubDescriptors.assign(multiple()->getSubDescriptorCount(), {});
    // The count includes the picture descriptor, so there is one group more than there are sound
    // descriptors and the last one matches none. The failure expected next comes from the source
    // track without a segment, which shows that the null label was passed over.
    record->mcaSubDescriptors.back() = {nullptr};
    EXPECT_CHECK_FAILS(appendVEXAAS11Metadata(model, record), "TimelineTrack has Segment");
}

TEST_F(AS11, LabelsCountAsGivenByAllSixteenBytes) {
    // This label differs from a default key in its version byte at most. A test for presence that
    // ignored that byte would take it as not given and leave the properties out, so the checks
    // below compare the raw bytes.
    const KLVKey versionOnly = KLVKey().with(KLVKey::versionByte, 1);
    record->pictureCodingEquations = record->waveChannelAssignment = versionOnly;
    record->mcaSubDescriptors = {{}};
    appendVEXAAS11Metadata(model, record, std::make_shared<test::CountingUIDGenerator>());
    EXPECT_EQ(picture()->getCodingEquations().bytes, versionOnly.bytes);
    const auto wave = std::dynamic_pointer_cast<WaveAudioDescriptor>(multiple()->getSubDescriptorAt(1));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->getChannelAssignment().bytes, versionOnly.bytes);
}

TEST_F(AS11, MalformedSegmentationIsRefused) {
    // A part that starts at 2 puts a filler of 2 ahead of its segment, and that filler is
    // component 0, which the steps below damage.
    record->parts = {{1, 1, 2, 3}};
    roundTrip();
    const auto filler = addedSequence(0)->getComponentAt(0);
    // Adding the part's duration of 3 to a position this large would overflow, so the reader has
    // to refuse the sequence.
    filler->setDuration(std::numeric_limits<std::int64_t>::max());
    EXPECT_CHECK_FAILS(createVEXAAS11Metadata(model), "valid DM sequence component");
    filler->removeDuration();
    EXPECT_CHECK_FAILS(createVEXAAS11Metadata(model), "filler has duration");
    // A sequence is neither a filler nor a descriptive segment. It goes in front of the filler
    // that still lacks a duration, so the message shows that the kind of component is what gets
    // refused.
    addedSequence(0)->insertComponentAt(0, Sequence::create());
    EXPECT_CHECK_FAILS(createVEXAAS11Metadata(model), "valid DM sequence component");
}

} // namespace
} // namespace vexa
