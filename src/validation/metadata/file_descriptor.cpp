/*
 * Lists the tracks of a source package as pairs of data definition and track ID, and judges what
 * file descriptors have in common, each link to a track using up one pair.
 */
#include "validation/metadata/file_descriptor.h"

#include "vexa/metadata/structure/component.h"
#include "vexa/metadata/structure/track.h"

#include <algorithm>

namespace vexa {

TrackList::TrackList(const SourcePackage& package) {
    for (std::size_t i = 0; i < package.getTrackCount(); ++i) {
        const auto track = package.getTrackAt(i);
        // A track without a segment has no data definition to match, so a descriptor that links to
        // it fails.
        if (track && track->getSegment())
            tracks_.emplace_back(track->getSegment()->getDataDefinition(), track->getTrackID());
    }
}

bool TrackList::claim(const KLVKey& dataDefinition, std::uint32_t trackID) {
    const auto found = std::ranges::find(tracks_, std::pair(dataDefinition, trackID));
    if (found == tracks_.end())
        return false;
    tracks_.erase(found);
    return true;
}

void validateFileDescriptor(const FileDescriptor& descriptor, const DescribedEssence& expected, TrackList& tracks,
                            const CheckContext& context) {
    const Reporter report(context, &descriptor, "FileDescriptor");
    if (expected.sampleRate.denominator != 0)
        report.expectValue(descriptor.getSampleRate() == expected.sampleRate, "sampleRate");
    report.requireValue(descriptor.getEssenceContainer() == expected.container, "essenceContainer");
    // The claim is tried only when there is an ID. An unknown ID and one that another descriptor
    // has already taken give the same finding.
    if (expected.dataDefinition != KLVKey() && report.expectPresent(descriptor.hasLinkedTrackID(), "linkedTrackID"))
        report.expectValue(tracks.claim(expected.dataDefinition, descriptor.getLinkedTrackID()), "linkedTrackID");
}

} // namespace vexa
