#pragma once

#include "vexa/metadata/structure/component_factory.h"
#include "vexa/metadata/structure/event.h"

namespace vexa {

/// Reads and writes what every `Event` has.
class VEXA_API EventFactory : public AbstractSetFactory<Event, SegmentFactory> {
protected:
    EventFactory();
};

/// Reads and writes `CommentMarker` sets.
class VEXA_API CommentMarkerFactory : public SetFactory<CommentMarker, EventFactory> {
public:
    CommentMarkerFactory();
};

} // namespace vexa
