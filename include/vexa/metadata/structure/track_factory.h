#pragma once

#include "vexa/metadata/model/metadata_object_factory.h"
#include "vexa/metadata/structure/track.h"

namespace vexa {

/// Reads and writes what every `Track` has.
class VEXA_API TrackFactory : public AbstractSetFactory<Track, MetadataObjectFactory> {
protected:
    TrackFactory();
};

/// Reads and writes `TimelineTrack` sets.
class VEXA_API TimelineTrackFactory : public SetFactory<TimelineTrack, TrackFactory> {
public:
    TimelineTrackFactory();
};

/// Reads and writes `EventTrack` sets.
class VEXA_API EventTrackFactory : public SetFactory<EventTrack, TrackFactory> {
public:
    EventTrackFactory();
};

/// Reads and writes `StaticTrack` sets.
class VEXA_API StaticTrackFactory : public SetFactory<StaticTrack, TrackFactory> {
public:
    StaticTrackFactory();
};

} // namespace vexa
