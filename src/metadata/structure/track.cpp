/*
 * Binds the properties of tracks to tags and labels, with one table for the common level and one
 * each for timeline and event tracks. The track factory is an abstract base; timeline, event and
 * static tracks can be created.
 */
#include "vexa/metadata/structure/track.h"
#include "vexa/metadata/structure/track_factory.h"

namespace vexa {
namespace {

// TrackNumber, 0x4804, comes before TrackName, 0x4802, so the order is not that of the tags.
constexpr std::array trackTable{
    row<Track::TrackIDProperty>(0x4801, "06.0e.2b.34.01.01.01.02.01.07.01.01.00.00.00.00"_ul),
    row<Track::TrackNumberProperty>(0x4804, "06.0e.2b.34.01.01.01.02.01.04.01.03.00.00.00.00"_ul),
    row<Track::TrackNameProperty>(0x4802, "06.0e.2b.34.01.01.01.02.01.07.01.02.01.00.00.00"_ul),
    row<Track::SegmentProperty>(0x4803, "06.0e.2b.34.01.01.01.02.06.01.01.04.02.04.00.00"_ul),
};

constexpr std::array timelineTrackTable{
    row<TimelineTrack::EditRateProperty>(0x4B01, "06.0e.2b.34.01.01.01.02.05.30.04.05.00.00.00.00"_ul),
    row<TimelineTrack::OriginProperty>(0x4B02, "06.0e.2b.34.01.01.01.02.07.02.01.03.01.03.00.00"_ul),
};

// EditRate and Origin are named as in the timeline table but are separate properties: EditRate is
// 0x4901 here and 0x4B01 there, with different labels. Rows must not be copied across.
constexpr std::array eventTrackTable{
    row<EventTrack::EditRateProperty>(0x4901, "06.0e.2b.34.01.01.01.02.05.30.04.02.00.00.00.00"_ul),
    row<EventTrack::OriginProperty>(0x4902, "06.0e.2b.34.01.01.01.05.07.02.01.03.01.0b.00.00"_ul),
};

} // namespace

TrackFactory::TrackFactory() : AbstractSetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.38.00"_ul, trackTable) {}

std::shared_ptr<TimelineTrack> TimelineTrack::create() {
    return std::shared_ptr<TimelineTrack>(new TimelineTrack);
}

TimelineTrackFactory::TimelineTrackFactory()
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.3b.00"_ul, timelineTrackTable) {}

std::shared_ptr<EventTrack> EventTrack::create() {
    return std::shared_ptr<EventTrack>(new EventTrack);
}

EventTrackFactory::EventTrackFactory()
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.39.00"_ul, eventTrackTable) {}

std::shared_ptr<StaticTrack> StaticTrack::create() {
    return std::shared_ptr<StaticTrack>(new StaticTrack);
}

// No table is passed, as a static track adds neither an edit rate nor an origin to the common
// track properties.
StaticTrackFactory::StaticTrackFactory() : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.3a.00"_ul) {}

} // namespace vexa
