/*
 * Binds the properties of events and comment markers to tags and labels. The event factory is an
 * abstract base, so the comment marker is the one that can be created here.
 */
#include "vexa/metadata/structure/event.h"
#include "vexa/metadata/structure/event_factory.h"

namespace vexa {
namespace {

constexpr std::array eventTable{
    row<Event::PositionProperty>(0x0601, "06.0e.2b.34.01.01.01.02.07.02.01.03.03.03.00.00"_ul),
    row<Event::CommentProperty>(0x0602, "06.0e.2b.34.01.01.01.02.05.30.04.04.01.00.00.00"_ul),
};

// Holds just the annotation; position and comment belong to the event level and stay in
// eventTable.
constexpr std::array commentMarkerTable{
    row<CommentMarker::AnnotationProperty>(0x0901, "06.0e.2b.34.01.01.01.02.06.01.01.04.02.0a.00.00"_ul),
};

} // namespace

EventFactory::EventFactory() : AbstractSetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.06.00"_ul, eventTable) {}

std::shared_ptr<CommentMarker> CommentMarker::create() {
    return std::shared_ptr<CommentMarker>(new CommentMarker);
}

CommentMarkerFactory::CommentMarkerFactory()
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.08.00"_ul, commentMarkerTable) {}

} // namespace vexa
