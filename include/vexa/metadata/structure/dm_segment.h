#pragma once

#include "vexa/metadata/structure/descriptive_metadata.h"
#include "vexa/metadata/structure/event.h"
#include "vexa/metadata/structure/source_clip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa {

/// Attaches descriptive metadata to a stretch of the timeline.
class VEXA_API DMSegment : public CommentMarker {
public:
    VEXA_SET(DMSegment)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<DMSegment> create();

    /// The tracks of the package that are described.
    VEXA_OPTIONAL(std::vector<std::uint32_t>, TargetTrackIDs, targetTrackIDs)
    /// The description itself.
    VEXA_OPTIONAL_REFERENCE(DescriptiveMetadataFramework, DMFramework, dmFramework)

protected:
    DMSegment() = default;
};

/// Refers to descriptive metadata in another package.
class VEXA_API DMSourceClip : public SourceClip {
public:
    VEXA_SET(DMSourceClip)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<DMSourceClip> create();

    /// The tracks of the package that are described.
    VEXA_OPTIONAL(std::vector<std::uint32_t>, TargetTrackIDs, targetTrackIDs)

protected:
    DMSourceClip() = default;
};

} // namespace vexa
