#pragma once

#include "vexa/metadata/structure/component.h"
#include "vexa/util/umid.h"

#include <cstdint>
#include <memory>

namespace vexa {

/// A segment that names a track of another package. All zero ends a chain of packages.
class VEXA_API SourceReference : public Segment {
public:
    VEXA_SET(SourceReference)

    /// The UMID of that package; all zero in a new object.
    VEXA_REQUIRED(UMID, SourcePackageID, sourcePackageID, UMID::zero())
    /// The ID of the track within it.
    VEXA_REQUIRED(std::uint32_t, SourceTrackID, sourceTrackID)

protected:
    SourceReference() = default;
};

/// Material taken from a track of another package.
class VEXA_API SourceClip : public SourceReference {
public:
    VEXA_SET(SourceClip)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<SourceClip> create();

    /// Where the material starts in that track.
    VEXA_REQUIRED(std::int64_t, StartPosition, startPosition)

protected:
    SourceClip() = default;
};

} // namespace vexa
