#pragma once

#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/metadata/structure/event_factory.h"
#include "vexa/metadata/structure/source_clip_factory.h"

namespace vexa {

/// Reads and writes `DMSegment` sets.
class VEXA_API DMSegmentFactory : public SetFactory<DMSegment, CommentMarkerFactory> {
public:
    DMSegmentFactory();
};

/// Reads and writes `DMSourceClip` sets.
class VEXA_API DMSourceClipFactory : public SetFactory<DMSourceClip, SourceClipFactory> {
public:
    DMSourceClipFactory();
};

} // namespace vexa
