/*
 * Walks through the tracks of a package by position and compares them with the expected order:
 * timecode, picture, sound, data, then descriptive tracks. Position alone decides what a track
 * should be, so one missing in the middle shifts those behind it into the wrong places. Track
 * numbers are judged in a separate pass, for material packages.
 */
#include "validation/metadata/package.h"

#include "validation/messages.h"
#include "validation/metadata/tracks.h"
#include "vexa/metadata/structure/component.h"
#include "vexa/metadata/structure/data_definitions.h"
#include "vexa/util/report_unless.h"

#include <algorithm>

namespace vexa {
namespace {

/// The timecode track and the picture track.
constexpr std::size_t leadingTracks = 2;

// With 2 sound tracks, positions 2 and 3 are sound and 4 is data. Positions of descriptive tracks
// must not be passed, as they would come back as data too.
const KLVKey& dataDefinitionAt(std::size_t position, const TrackCounts& counts) {
    if (position < leadingTracks)
        return position == 0 ? timecodeDataDefinition : pictureDataDefinition;
    return position < leadingTracks + counts.sound ? soundDataDefinition : dataDataDefinition;
}

void validateTimelinePosition(const Track* track, std::size_t position, const PackageExpectation& expected,
                              const CheckContext& context) {
    // A null track and a track of another type both give null here and are reported alike.
    const auto* timelineTrack = dynamic_cast<const TimelineTrack*>(track);
    if (Reporter(context, track).requirePresent(timelineTrack != nullptr, "TimelineTrack"))
        validateTimelineTrack(*timelineTrack, dataDefinitionAt(position, expected.tracks), expected.timeline,
                              expected.referencedPackage, context);
}

} // namespace

void validatePackage(const GenericPackage& package, const PackageExpectation& expected, const CheckContext& context) {
    const std::size_t timelineTracks = leadingTracks + expected.tracks.sound + expected.tracks.data;
    const std::size_t allTracks = timelineTracks + expected.tracks.descriptive;
    Reporter(context, &package).expectCount(package.getTrackCount() == allTracks, "GenericPackage.tracks");

    bool hasUTF8Text = false;
    // Stops at the smaller count: surplus or absent tracks show up only in the finding on the
    // count.
    for (std::size_t position = 0; position < std::min(package.getTrackCount(), allTracks); ++position) {
        const Track* track = package.getTrackAt(position).get();
        if (track && context.isDetailed())
            Reporter(context, track).expectValue(track->getTrackID() == position + 1, "Track.trackID");
        if (position < timelineTracks)
            validateTimelinePosition(track, position, expected, context);
        else if (track && validateDMTrack(*track, context))
            hasUTF8Text = true;
    }
    // Judged after the loop, because one descriptive track with the text is enough, whichever it
    // is.
    errorUnless(hasUTF8Text || !expected.needsUTF8Text, finding::missingItem, "UTF8TextBasedSet not found",
                context.errors);
}

void validateTrackNumbers(const MaterialPackage& package, const CheckContext& context) {
    const Reporter report(context, &package, "Track");
    const bool numbersSound = context.mode == VEXAValidationMode::as11DPP;
    std::uint32_t soundTracks = 0;
    for (std::size_t i = 0; i < package.getTrackCount(); ++i) {
        const Track* track = package.getTrackAt(i).get();
        if (!track)
            continue;
        report.requirePresent(track->hasTrackNumber() || !numbersSound, "trackNumber");
        if (!track->hasTrackNumber())
            continue;
        // With numbering on, the sound tracks should read 1, 2, 3 and the other tracks 0. A sound
        // track without a number was skipped above and does not advance the count.
        const std::uint32_t number = numbersSound && isTrackOf(track, soundDataDefinition) ? ++soundTracks : 0;
        report.expectValue(track->getTrackNumber() == number, "trackNumber");
    }
}

bool isTrackOf(const Track* track, const KLVKey& dataDefinition) {
    return track && track->getSegment() && track->getSegment()->getDataDefinition() == dataDefinition;
}

} // namespace vexa
