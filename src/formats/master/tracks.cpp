/*
 * Copies the timecode and the descriptive text of a material package into the metadata record.
 * Both public functions walk the tracks in order and act on the first that fits, but a package
 * without a timecode track is an error, whereas one without a text leaves the record as it was.
 * segmentOf picks tracks by class and data definition, and onlyComponent then unwraps the sequence
 * inside.
 */
#include "formats/master/readers.h"

#include "vexa/formats/nrt_scheme.h"
#include "vexa/metadata/descriptive/text_based_dm_framework.h"
#include "vexa/metadata/descriptive/text_based_objects.h"
#include "vexa/metadata/structure/component.h"
#include "vexa/metadata/structure/data_definitions.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/metadata/structure/track.h"
#include "vexa/util/klv_key_pattern.h"
#include "vexa/util/text.h"

#include <string>

namespace vexa {
namespace {

/// The segment of a track of this class and data definition, and null for any other track.
template <typename TrackType>
std::shared_ptr<const Segment> segmentOf(const std::shared_ptr<const Track>& track, const KLVKey& dataDefinition,
                                         const char* expectation) {
    if (!isInstanceOf<TrackType>(track))
        return nullptr;
    auto segment = track->getSegment();
    // The data definition is read from the segment, so a track of the right class without one is
    // an error even if it would not have matched.
    util::checkPresent(segment, expectation);
    return segment->getDataDefinition() == dataDefinition ? segment : nullptr;
}

/// The one component of a sequence; the names go into the failure texts.
template <typename ComponentType>
std::shared_ptr<const ComponentType> onlyComponent(const Segment& segment, const std::string& trackName,
                                                   const std::string& componentName) {
    const auto* sequence = dynamic_cast<const Sequence*>(&segment);
    util::checkPresent(sequence, trackName + " Segment is a Sequence");
    util::check(sequence->getComponentCount() == 1, trackName + " Sequence has 1 Component");
    auto component = std::dynamic_pointer_cast<const ComponentType>(sequence->getComponentAt(0));
    util::checkPresent(component, trackName + " has a " + componentName);
    return component;
}

// Takes both layouts: a segment that is itself the TimecodeComponent, and a sequence that holds
// exactly one. The duration comes from the outer segment in either case.
void readTimecode(VEXADefaultMetadata& record, const std::shared_ptr<const Segment>& segment) {
    util::check(segment->hasDuration(), "TIMECODE Track Segment has duration");
    record.duration = segment->getDuration();
    auto timecode = std::dynamic_pointer_cast<const TimecodeComponent>(segment);
    if (!timecode)
        timecode = onlyComponent<TimecodeComponent>(*segment, "TIMECODE Track", "TimecodeComponent");
    record.startTimecode = timecode->getStartTimecode();
    record.dropFrame = timecode->getDropFrame();
}

/// The UTF-8 or UTF-16 text of a descriptive track, and null for any other track.
std::shared_ptr<const TextBasedObject> textOf(const std::shared_ptr<const Track>& track) {
    const auto segment = segmentOf<StaticTrack>(track, descriptiveDataDefinition, "StaticTrack has Segment");
    if (!segment)
        return nullptr;
    // From here on the track counts as descriptive, so anything but a sequence of one DMSegment is
    // an error rather than a reason to try the next track.
    const auto event = onlyComponent<DMSegment>(*segment, "Descriptive Metadata Track", "DMSegment");
    const auto framework = std::dynamic_pointer_cast<const TextBasedDMFramework>(event->getDMFramework());
    auto text = framework ? framework->getTextBasedObject() : nullptr;
    // A framework of another class leaves text null, and then both branches return null.
    return isInstanceOf<UTF8TextBasedSet>(text) || isInstanceOf<UTF16TextBasedSet>(text) ? text : nullptr;
}

// textOf lets only the two classes through; any other would make the reference cast throw
// std::bad_cast.
std::string asUTF8(const TextBasedObject& text) {
    if (const auto* narrow = dynamic_cast<const UTF8TextBasedSet*>(&text))
        return narrow->getUTF8TextData();
    return util::toUTF8(dynamic_cast<const UTF16TextBasedSet&>(text).getUTF16TextData());
}

} // namespace

void readTimecodeTrack(VEXADefaultMetadata& record, const GenericPackage& material) {
    for (std::size_t i = 0; i < material.getTrackCount(); ++i) {
        const auto track = material.getTrackAt(i);
        if (const auto segment = segmentOf<TimelineTrack>(track, timecodeDataDefinition, "TimelineTrack has Segment")) {
            record.editRate = static_cast<const TimelineTrack&>(*track).getEditRate();
            return readTimecode(record, segment);
        }
    }
    util::fail("MaterialPackage has a TIMECODE Track");
}

void readTextTrack(VEXADefaultMetadata& record, const GenericPackage& material) {
    std::shared_ptr<const TextBasedObject> text;
    // The first text settles the outcome: if its scheme does not match below, later tracks are not
    // tried.
    for (std::size_t i = 0; !text && i < material.getTrackCount(); ++i)
        text = textOf(material.getTrackAt(i));
    if (!text || !privateKeyPattern.matches(text->getTextBasedMetadataPayloadSchemeID()))
        return;
    record.nrtDescriptiveMetadata = asUTF8(*text);
    // The schema version is not a value of its own in the model but part of the scheme ID.
    record.nrtDescriptiveMetadataSchemaVersion =
        NRTDMSchemaVersion::Enum{nrtDMSchemeVersion(text->getTextBasedMetadataPayloadSchemeID())};
}

} // namespace vexa
