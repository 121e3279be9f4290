#pragma once

#include "validation/metadata/reporter.h"
#include "validation/metadata/timeline.h"
#include "vexa/metadata/structure/package.h"

namespace vexa {

/// How many tracks of each kind follow the timecode track and the picture track of a package, in this order.
struct TrackCounts {
    std::size_t sound = 0;
    std::size_t data = 0;
    std::size_t descriptive = 0;
};

/// What a package should be like.
struct PackageExpectation {
    TrackCounts tracks;
    UMID referencedPackage; ///< Zero for a source package.
    Timeline timeline;
    bool needsUTF8Text = false;
};

/// Judges the number and order of the tracks of a package, and each track that has a place in that order.
void validatePackage(const GenericPackage& package, const PackageExpectation& expected, const CheckContext& context);

/// Judges the track numbers of a material package: AS-11 UK DPP counts the sound tracks from 1; all others are 0.
void validateTrackNumbers(const MaterialPackage& package, const CheckContext& context);

/// Whether a track, which may be null, has a segment with this data definition.
bool isTrackOf(const Track* track, const KLVKey& dataDefinition);

} // namespace vexa
