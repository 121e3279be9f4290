/*
 * Checks which findings a metadata model draws, from its preface down to single components. Most
 * tests start from a clip built to conform for one essence format, wrap it in a Model, spoil a
 * detail through the small accessors below, and compare the reported lines with those expected.
 * PrefaceChecks covers wrong but complete metadata, where rows may also choose a validation mode.
 * DamagedModels covers objects that are absent or null, where the model must still yield a
 * finding.
 */
#include "validation/internal/model_check.h"
#include "vexa/metadata/descriptive/dm_schemes.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/metadata/structure/source_clip.h"

#include <limits>

namespace vexa::test {
namespace {

using testing::ElementsAre;

// Reaches the segment by reference, so a track whose segment is of another type throws
// std::bad_cast and the test fails there. The track must exist and have a segment, as neither
// pointer is tested before it is dereferenced.
Sequence& sequenceOf(GenericPackage& package, std::size_t track) {
    return dynamic_cast<Sequence&>(*package.getTrackAt(track)->getSegment());
}

// Returns the first component only; the caller names the type it expects, and a mismatch throws
// std::bad_cast.
template <typename Component>
Component& componentOf(GenericPackage& package, std::size_t track) {
    return dynamic_cast<Component&>(*sequenceOf(package, track).getComponentAt(0));
}

// Removing before inserting at the same index leaves the tracks behind it at their old positions,
// so tests can go on addressing tracks by number. A null track is accepted here, and the damaged
// models use that to leave an empty slot.
void replaceTrack(GenericPackage& package, std::size_t index, std::shared_ptr<Track> track) {
    package.removeTrackAt(index);
    package.insertTrackAt(index, std::move(track));
}

// Each row pairs one edit with the findings it should cause, and optionally a mode. One edit can
// trip two checks: an Identification fresh from create() is one too many and also has a wrong
// ProductUID, and a Filler inserted at index 0 makes the component count wrong while pushing the
// source clip to index 1, where it is reported missing. The changed track ID is run in basic mode
// and expects no finding.
TEST(PrefaceChecks, NameEachFault) {
    expectFindings(
        conformingClip(Format::mpegAES3),
        {{[](Model& m) { m.preface->setVersion(260); }, {wrong("error", "Preface.version")}},
         {[](Model& m) { m.preface->removeIdentificationAt(0); }, {missing("error", "Preface.identifications")}},
         {[](Model& m) { m.preface->addIdentification(Identification::create()); },
          {wrong("warning", "Preface.identifications", "count"), wrong("warning", "Identification.ProductUID")}},
         {[](Model& m) {
              m.preface->setDMSchemes({as11CoreDMScheme, ukDPPDMScheme});
          },
          {"warning 4C50000D unexpected descriptive metadata scheme in preface"}},
         {[](Model& m) { m.storage().getEssenceContainerDataAt(0)->setLinkedPackageUID(newUMID()); },
          {"warning 4C50000C inconsistent EssenceContainerData.linkedPackageUID and SourcePackage.packageUID"}},
         {[](Model& m) { m.storage().getEssenceContainerDataAt(0)->setBodySID(0); },
          {"error 4C500009 unexpected bodySID value"}},
         {[](Model& m) { m.material().setPackageUID(m.source().getPackageUID()); },
          {"warning 4C50000C SourcePackage.packageUID should be different from MaterialPackage.packageUID"}},
         {[](Model& m) { m.material().getTrackAt(2)->setTrackNumber(1); }, {wrong("warning", "Track.trackNumber")}},
         {[](Model& m) { m.material().addTrack(StaticTrack::create()); },
          {wrong("warning", "GenericPackage.tracks", "count")}},
         {[](Model& m) { m.source().getTrackAt(0)->setTrackID(9); }, {}, Mode::basic},
         {[](Model& m) { componentOf<SourceClip>(m.material(), 2).setSourceTrackID(2); },
          {wrong("warning", "SourceReference.sourceTrackID")}},
         {[](Model& m) { componentOf<SourceClip>(m.source(), 1).setSourcePackageID(UMID::zero(UMID::extended)); },
          {wrong("warning", "SourceReference.sourcePackageID")}},
         {[](Model& m) { componentOf<TimecodeComponent>(m.source(), 0).setRoundedTimecodeBase(30); },
          {wrong("error", "TimecodeComponent.roundedTimecodeBase")}},
         {[](Model& m) { sequenceOf(m.source(), 1).insertComponentAt(0, Filler::create()); },
          {wrong("warning", "Sequence.component", "count"), missing("error", "SourceClip")}}});
}

// The rules on duration reverse with the kind of track. Track 4 draws a warning when its sequence
// is given a duration of 1, but once the same segment sits on a timeline track the warning is that
// the duration is missing.
TEST(PrefaceChecks, FindTheTextOfADescriptiveTrack) {
    const std::string notFound = "error 4C50000B UTF8TextBasedSet not found";
    const auto moveToTimeline = [](Model& m) {
        const auto track = TimelineTrack::create();
        const auto segment = m.material().getTrackAt(4)->getSegment();
        // The old track gets an empty sequence first, so that the segment has left it before the
        // new track takes it over. The local copy holds the segment in between.
        m.material().getTrackAt(4)->setSegment(Sequence::create());
        track->setSegment(segment);
        replaceTrack(m.material(), 4, track);
    };
    expectFindings(conformingClip(Format::avcAES3),
                   {{[](Model& m) { sequenceOf(m.material(), 4).setDuration(1); },
                     {"warning 4C50000D unexpected Component.duration"}},
                    {[](Model& m) { componentOf<DMSegment>(m.material(), 4).removeDMFramework(); },
                     {missing("error", "DMFramework"), notFound}},
                    {moveToTimeline,
                     {missing("warning", "Component.duration"), "error 4C50000D TextBasedObject not in StaticTrack"},
                     Mode::basic}});
}

// Format alone does not decide this: avcAES3 appears in both halves, without findings as an
// AVC-Intra clip and with the dark XML warning as a plain conforming clip.
TEST(PrefaceChecks, AdmitDarkXMLByFamily) {
    const auto findings = [](const auto& clip) { return findingsOf({Model(clip).preface}, Mode::detailed, true); };
    EXPECT_THAT(findings(conformingAVCIntraClip(Format::avcAES3)), testing::IsEmpty());
    for (const auto format : {Format::vc3AES3, Format::rvelAES3, Format::avcAES3, Format::hevcAES3})
        EXPECT_THAT(findings(conformingClip(format)), ElementsAre("warning 4C50000D unexpected dark XML metadata"));
}

// An unsuitable sound format should be named for what it is. Wave audio brings two further
// findings about the essence containers, in this order, while FP32 audio brings its own error
// alone.
TEST(PrefaceChecks, JudgeSoundThatDoesNotGoWithThePicturesAsWhatItIs) {
    EXPECT_THAT(findingsOf({Model(conformingClip(Format::mpegWave)).preface}),
                ElementsAre(testing::HasSubstr("MULTIPLE_ESSENCE"), testing::HasSubstr("unsupported essenceContainers"),
                            "error 4C50000D Wave audio is unsupported"));
    EXPECT_THAT(findingsOf({Model(conformingClip(Format::mpegFloat)).preface}),
                ElementsAre("error 4C50000D FP32 audio is unsupported"));
    // Contains tolerates other findings of this mode; only the missing sound descriptor matters
    // here.
    EXPECT_THAT(findingsOf({Model(conformingClip(Format::avcAES3)).preface}, Mode::as11XML),
                testing::Contains(missing("error", "SoundDescriptor")));
}

// An empty model, one holding a null entry and one whose root is a Filler must all end in the same
// single finding, so neither a null nor a foreign root may be taken for a preface.
TEST(DamagedModels, WithoutAPrefaceAreReportedAndForwarded) {
    for (const MetadataModel& model : {MetadataModel(), MetadataModel{nullptr}, MetadataModel{Filler::create()}})
        EXPECT_THAT(findingsOf(model), ElementsAre(missing("error", "Preface")));
}

TEST(DamagedModels, AreReportedAndForwarded) {
    const auto removeTracks = [](Model& m) {
        // The count is read again on each pass because every removal shifts the remaining tracks
        // down to index 0.
        while (m.source().getTrackCount() != 0)
            m.source().removeTrackAt(0);
    };
    const auto removeSegments = [](Model& m) {
        // The cast gives both pointers the same type, which the braced list needs for its element
        // type to be deduced.
        for (GenericPackage* package : {&m.material(), static_cast<GenericPackage*>(&m.source())})
            for (std::size_t i = 0; i < package->getTrackCount(); ++i)
                package->getTrackAt(i)->setSegment(nullptr);
    };
    const auto extremeOrigin = [](Model& m) {
        // The lowest 64-bit value has no positive counterpart in its type, so negating it would
        // overflow. The row expects an ordinary origin warning for it.
        dynamic_cast<TimelineTrack&>(*m.source().getTrackAt(0)).setOrigin(std::numeric_limits<std::int64_t>::min());
    };
    // The lambdas all differ in type, so std::function is what lets them share an array. In
    // storage, package 0 is the material package and package 1 the source package, as the findings
    // for their removal show.
    const std::pair<std::function<void(Model&)>, std::string> cases[] = {
        {[](Model& m) { m.preface->setContentStorage(nullptr); }, missing("error", "Preface.contentStorage")},
        {[](Model& m) { m.storage().removePackageAt(0); }, missing("error", "MaterialPackage")},
        {[](Model& m) { m.storage().removePackageAt(1); }, missing("error", "SourcePackage")},
        {[](Model& m) { m.source().setDescriptor(nullptr); }, missing("error", "PictureDescriptor")},
        {[](Model& m) { replaceTrack(m.source(), 0, StaticTrack::create()); }, missing("error", "TimelineTrack")},
        {[](Model& m) { replaceTrack(m.source(), 0, nullptr), replaceTrack(m.material(), 4, nullptr); },
         missing("error", "TimelineTrack")},
        {removeTracks, wrong("warning", "GenericPackage.tracks", "count")},
        {removeSegments, missing("error", "Track.segment")},
        {extremeOrigin, wrong("warning", "TimelineTrack.origin")},
    };
    const auto clip = conformingClip(Format::avcAES3);
    for (const auto& [spoil, expected] : cases) {
        // Every case spoils a Model of its own, since damage must not carry over to the next row.
        // Both modes then judge that same spoiled model, and Contains leaves room for findings
        // that follow from the gap.
        Model model(clip);
        spoil(model);
        for (const auto mode : {Mode::detailed, Mode::as11DPP})
            EXPECT_THAT(findingsOf({model.preface}, mode), testing::Contains(expected));
    }
}

} // namespace
} // namespace vexa::test
