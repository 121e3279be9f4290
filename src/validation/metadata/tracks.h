#pragma once

#include "validation/metadata/reporter.h"
#include "validation/metadata/timeline.h"
#include "vexa/metadata/structure/track.h"
#include "vexa/util/umid.h"

namespace vexa {

/// Judges a timecode or essence track, its sequence and the first component of that. A source clip must name the track
/// with the same ID in `referencedPackage`, or no track when that UMID is zero.
void validateTimelineTrack(const TimelineTrack& track, const KLVKey& dataDefinition, const Timeline& timeline,
                           const UMID& referencedPackage, const CheckContext& context);

/// Judges a descriptive metadata track. True when it carries a `UTF8TextBasedSet`.
bool validateDMTrack(const Track& track, const CheckContext& context);

} // namespace vexa
