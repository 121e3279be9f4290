/*
 * Follows a track down to its segment, sequence and components, and reports what departs from the
 * expected structure. Each level is judged before the next is entered, and a missing or wrongly
 * typed level ends the descent, because nothing below it can be read. Timeline tracks have only
 * their first component judged, as a timecode or a source clip depending on the data definition.
 * Descriptive tracks have all components searched for UTF-8 text, and the result tells the caller
 * whether any was found.
 */
#include "validation/metadata/tracks.h"

#include "validation/messages.h"
#include "vexa/metadata/descriptive/text_based_dm_framework.h"
#include "vexa/metadata/descriptive/text_based_objects.h"
#include "vexa/metadata/model/queries.h"
#include "vexa/metadata/structure/component.h"
#include "vexa/metadata/structure/data_definitions.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/metadata/structure/source_clip.h"
#include "vexa/util/report_unless.h"
#include "vexa/util/timecode_base.h"

namespace vexa {
namespace {

// Serves for a track's segment as well as for the component inside it, so both must state the same
// data definition and duration.
void validateComponent(const Component& component, const KLVKey& dataDefinition, std::int64_t duration,
                       const CheckContext& context) {
    const Reporter report(context, &component, "Component");
    report.requireValue(component.getDataDefinition() == dataDefinition, "dataDefinition");
    // The wanted duration is never empty, so even the default unknownDuration of a timeline is
    // compared, and an absent property gives a warning.
    report.expectProperty(optionalOf<Component::DurationProperty>(component), duration, "duration");
}

void validateSourceClip(const SourceClip& clip, const KLVKey& dataDefinition, std::uint32_t trackID,
                        std::int64_t duration, const UMID& referencedPackage, const CheckContext& context) {
    validateComponent(clip, dataDefinition, duration, context);
    const Reporter report(context, &clip);
    // A clip in track 2 must name track 2 of the referenced package, but track 0 when the package
    // UMID is zero.
    const std::uint32_t referencedTrack = referencedPackage == UMID::zero() ? 0 : trackID;
    report.expectValue(clip.getSourcePackageID() == referencedPackage, "SourceReference.sourcePackageID");
    report.expectValue(clip.getSourceTrackID() == referencedTrack, "SourceReference.sourceTrackID");
    report.expectValue(clip.getStartPosition() == 0, "SourceClip.startPosition");
}

void validateTimecodeComponent(const TimecodeComponent& timecode, const Timeline& timeline,
                               const CheckContext& context) {
    validateComponent(timecode, timecodeDataDefinition, timeline.duration, context);
    // The default edit rate of 0/0 gives no base to compare with. The caller has already judged
    // the edit rate of the track.
    if (timeline.editRate.denominator == 0)
        return;
    const auto base = static_cast<std::uint16_t>(roundedUpRate(timeline.editRate));
    Reporter(context, &timecode)
        .requireValue(timecode.getRoundedTimecodeBase() == base, "TimecodeComponent.roundedTimecodeBase");
}

// Returns null after reporting a track without a segment, so callers must test the result. The raw
// pointer carries no ownership; the segment stays with the track.
const Segment* requireSegment(const Track& track, const CheckContext& context) {
    const Segment* segment = track.getSegment().get();
    Reporter(context, &track).requirePresent(segment != nullptr, "Track.segment");
    return segment;
}

// A segment of another type is reported at its own position and gives null, which ends the
// caller's descent.
const Sequence* requireSequence(const Segment& segment, const CheckContext& context) {
    const auto* sequence = dynamic_cast<const Sequence*>(&segment);
    Reporter(context, &segment).requirePresent(sequence != nullptr, "Sequence");
    return sequence;
}

void expectOneComponent(const Sequence& sequence, const CheckContext& context) {
    Reporter(context, &sequence).expectCount(sequence.getComponentCount() == 1, "Sequence.component");
}

bool carriesUTF8Text(const DMSegment& segment, const CheckContext& context) {
    if (!Reporter(context, &segment).requirePresent(segment.hasDMFramework(), "DMFramework"))
        return false;
    // Only a missing framework is an error. One of another type, or one holding another kind of
    // text object, gives false without a finding, since a descriptive track may carry other
    // things.
    const auto framework = std::dynamic_pointer_cast<const TextBasedDMFramework>(segment.getDMFramework());
    return framework && isInstanceOf<UTF8TextBasedSet>(framework->getTextBasedObject());
}

bool validateDMSegments(const Sequence& sequence, bool inStaticTrack, const CheckContext& context) {
    bool found = false;
    for (std::size_t i = 0; i < sequence.getComponentCount(); ++i) {
        const auto segment = std::dynamic_pointer_cast<const DMSegment>(sequence.getComponentAt(i));
        // Components that are not DM segments are passed over silently, so a mixed sequence is
        // still searched to its end.
        if (!segment || !carriesUTF8Text(*segment, context))
            continue;
        // The single component is expected only where text was found. The check runs for each such
        // segment, so a sequence of two text segments gives the warning twice.
        expectOneComponent(sequence, context);
        errorUnless(inStaticTrack, finding::unexpectedItem, "TextBasedObject not in StaticTrack", context.errors);
        // Set even if the track is not static: the result tells that text is there, not that it is
        // well placed.
        found = true;
    }
    return found;
}

} // namespace

void validateTimelineTrack(const TimelineTrack& track, const KLVKey& dataDefinition, const Timeline& timeline,
                           const UMID& referencedPackage, const CheckContext& context) {
    const Reporter report(context, &track, "TimelineTrack");
    // Differences in origin and edit rate are only warnings and do not stop the descent.
    report.expectValue(track.getOrigin() == timeline.origin, "origin");
    report.expectValue(track.getEditRate() == timeline.editRate, "editRate");
    const Segment* segment = requireSegment(track, context);
    if (!segment)
        return;
    // Comes before the test for a sequence, so the data definition and duration are judged
    // whatever type the segment has.
    validateComponent(*segment, dataDefinition, timeline.duration, context);
    const Sequence* sequence = requireSequence(*segment, context);
    if (!sequence)
        return;
    expectOneComponent(*sequence, context);
    // The count has just been reported, and reading component 0 needs at least one.
    if (sequence->getComponentCount() == 0)
        return;

    // Further components lead to the count warning above and are not looked at themselves.
    const Component* first = sequence->getComponentAt(0).get();
    const Reporter reportSequence(context, sequence);
    // The data definition that the caller expects chooses the branch, not the one that the track
    // states. A first component of the other type is therefore reported as missing.
    if (dataDefinition == timecodeDataDefinition) {
        const auto* timecode = dynamic_cast<const TimecodeComponent*>(first);
        if (reportSequence.requirePresent(timecode != nullptr, "TimecodeComponent"))
            validateTimecodeComponent(*timecode, timeline, context);
    } else {
        const auto* clip = dynamic_cast<const SourceClip*>(first);
        if (reportSequence.requirePresent(clip != nullptr, "SourceClip"))
            validateSourceClip(*clip, dataDefinition, track.getTrackID(), timeline.duration, referencedPackage,
                               context);
    }
}

bool validateDMTrack(const Track& track, const CheckContext& context) {
    const Segment* segment = requireSegment(track, context);
    if (!segment)
        return false;
    const Reporter report(context, segment, "Component");
    // Kept for the end: a wrong data definition does not stop the duration and sequence checks,
    // but it does rule out a true result.
    const bool descriptive =
        report.requireValue(segment->getDataDefinition() == descriptiveDataDefinition, "dataDefinition");
    const bool isStatic = dynamic_cast<const StaticTrack*>(&track) != nullptr;
    // A static track has no time axis, so a duration is unexpected there, while a timeline track
    // should have one. Tracks of any other type are not judged on this.
    if (isStatic)
        report.expectAbsent(!segment->hasDuration(), "duration");
    else if (dynamic_cast<const TimelineTrack*>(&track))
        report.expectPresent(segment->hasDuration(), "duration");
    const Sequence* sequence = requireSequence(*segment, context);
    // Both conditions come first, so without a sequence or the right data definition the segments
    // are not searched and give no findings.
    return sequence && descriptive && validateDMSegments(*sequence, isStatic, context);
}

} // namespace vexa
