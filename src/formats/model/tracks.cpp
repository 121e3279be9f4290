/*
 * Adds the tracks of material and source packages. Track IDs follow from the number of tracks
 * already in the package, so the order of the calls decides them: timecode first, then picture,
 * sound and data, and the descriptive track after those. Both package kinds walk the same list
 * from `essenceTrackKinds`, which gives matching tracks the same ID, and the material package's
 * clips rely on this. The package must therefore be empty when `addMaterialTracks` or
 * `addSourceTracks` is called.
 */
#include "formats/model/tracks.h"

#include "formats/positions.h"
#include "vexa/formats/essence/element_keys.h"
#include "vexa/metadata/structure/component.h"
#include "vexa/metadata/structure/data_definitions.h"
#include "vexa/metadata/structure/source_clip.h"
#include "vexa/metadata/structure/track.h"
#include "vexa/util/timecode_base.h"

#include <vector>

namespace vexa {
namespace {

/// What the timeline tracks of one package share.
struct Timeline {
    std::int64_t origin;
    std::int64_t duration;
    std::int64_t startTimecode;
};

/// Makes tracks of one sequence with one component, and numbers them in the order in which they are added.
class TrackBuilder {
public:
    // Keeps references only, so the context and the package must outlive the builder.
    TrackBuilder(const ModelContext& context, GenericPackage& package) : context_(context), package_(package) {}

    template <typename ComponentType>
    std::shared_ptr<ComponentType> addTimelineTrack(const Timeline& timeline, const KLVKey& dataDefinition,
                                                    std::uint32_t trackNumber) const {
        const auto track = context_.make<TimelineTrack>();
        track->setEditRate(context_.metadata.getEditRate());
        track->setOrigin(timeline.origin);
        auto component = addTrack<ComponentType>(track, dataDefinition, trackNumber);
        // The segment exists only after `addTrack` has attached the sequence. Sequence and
        // component get the same duration because the component is the only one in the sequence.
        track->getSegment()->setDuration(timeline.duration);
        component->setDuration(timeline.duration);
        return component;
    }

    void addTimecodeTrack(const Timeline& timeline, std::uint32_t trackNumber) const {
        const auto timecode = addTimelineTrack<TimecodeComponent>(timeline, timecodeDataDefinition, trackNumber);
        timecode->setRoundedTimecodeBase(
            static_cast<std::uint16_t>(roundedTimecodeBase(context_.metadata.getEditRate())));
        timecode->setStartTimecode(timeline.startTimecode);
        timecode->setDropFrame(context_.metadata.isDropFrame());
    }

    template <typename ComponentType>
    std::shared_ptr<ComponentType> addTrack(const std::shared_ptr<Track>& track, const KLVKey& dataDefinition,
                                            std::uint32_t trackNumber) const {
        const auto sequence = context_.make<Sequence>();
        auto component = context_.make<ComponentType>();
        component->setDataDefinition(dataDefinition);
        sequence->setDataDefinition(dataDefinition);
        sequence->addComponent(component);
        // Read before the track joins the package: an empty package gives ID 1, and one with three
        // tracks gives 4. Adding the track earlier would shift every ID by one.
        track->setTrackID(lastTrackID() + 1);
        track->setTrackNumber(trackNumber);
        track->setSegment(sequence);
        package_.addTrack(track);
        return component;
    }

    // The count equals the last ID only as long as all tracks of the package were numbered by
    // `addTrack` and none was removed.
    std::uint32_t lastTrackID() const { return static_cast<std::uint32_t>(package_.getTrackCount()); }

private:
    const ModelContext& context_;
    GenericPackage& package_;
};

/// The data definitions of the tracks between the timecode track and the descriptive track.
std::vector<KLVKey> essenceTrackKinds(const ModelContext& context) {
    std::vector kinds{pictureDataDefinition};
    kinds.insert(kinds.end(), context.soundTrackCount, soundDataDefinition);
    // DV gets a data track even without ancillary data. `elementKeyOf` has to know about both
    // cases.
    if (context.hasANCData || context.family() == EssenceFamily::dv)
        kinds.push_back(dataDataDefinition);
    return kinds;
}

/// The key of the elements that hold a track. The data of DV lies in the same compound element as its pictures.
KLVKey elementKeyOf(const ModelContext& context, std::uint32_t trackID) {
    // Tested first, because ancillary data has elements of its own even in a file whose data track
    // would otherwise share the picture element.
    if (trackID == context.dataTrackID() && context.hasANCData)
        return elementKeys::ancData;
    if (trackID == pictureTrackID || trackID == context.dataTrackID())
        return pictureElementKeyForFormat(context.family());
    // What remains is a sound track, numbered from 0 within its kind: the second sound track has
    // the ID `firstSoundTrackID` + 1 and so gets index 1.
    return elementKeyWithNumber(soundElementKeyPatternForFormat(context.format).label, context.soundTrackCount,
                                static_cast<std::uint8_t>(trackID - firstSoundTrackID));
}

/// Since SMPTE ST 377-1, a source package's durations and start timecode include what precedes the origin.
Timeline sourceTimeline(const ModelContext& context) {
    VEXAMasterMetadata& metadata = context.metadata;
    // With an origin of 10 and a start timecode of 1000, version 1.3 extends the duration by 10
    // and starts the timecode at 990, so that the frame at the origin still shows 1000. Other
    // versions use 0 here and keep both values, though the origin itself is stated either way.
    const std::int64_t preCharge = context.isVersion1_3() ? metadata.getOrigin() : 0;
    return {metadata.getOrigin(), extendedDuration(metadata.getDuration(), preCharge),
            util::wrappingDifference(metadata.getStartTimecode(), preCharge)};
}

} // namespace

void addMaterialTracks(const ModelContext& context, GenericPackage& package) {
    const TrackBuilder builder(context, package);
    // The material package describes what is played, so its origin is 0 and neither the duration
    // nor the start timecode includes any pre-charge.
    const Timeline timeline{0, context.metadata.getDuration(), context.metadata.getStartTimecode()};
    builder.addTimecodeTrack(timeline, 0);
    for (const KLVKey& kind : essenceTrackKinds(context)) {
        const auto clip = builder.addTimelineTrack<SourceClip>(timeline, kind, 0);
        clip->setSourcePackageID(context.metadata.getSourcePackageUID());
        // Read after the track was added, so this is the clip's own track ID. It also names the
        // right track in the source package, because `addSourceTracks` adds the same kinds in the
        // same order.
        clip->setSourceTrackID(builder.lastTrackID());
    }
}

void addSourceTracks(const ModelContext& context, GenericPackage& package) {
    const TrackBuilder builder(context, package);
    const Timeline timeline = sourceTimeline(context);
    builder.addTimecodeTrack(timeline, context.family() == EssenceFamily::uncompressed ? 1 : 0);
    for (const KLVKey& kind : essenceTrackKinds(context)) {
        // Computes the ID that `addTrack` is about to assign, since the element key, and from it
        // the track number, is needed before the track exists.
        const KLVKey elementKey = elementKeyOf(context, builder.lastTrackID() + 1);
        // The track number links the track to its essence elements. No source package is set on
        // these clips, as the chain of references ends in this package.
        builder.addTimelineTrack<SourceClip>(timeline, kind, trackNumberFromElementKey(elementKey));
    }
}

// A static track has no edit rate, origin or duration, so this calls `addTrack` directly and not
// `addTimelineTrack`. Call it after the other tracks, or their IDs would move up by one. The
// segment is returned for the caller to complete.
std::shared_ptr<DMSegment> addDescriptiveTrack(const ModelContext& context, GenericPackage& package) {
    return TrackBuilder(context, package)
        .addTrack<DMSegment>(context.make<StaticTrack>(), descriptiveDataDefinition, 0);
}

} // namespace vexa
