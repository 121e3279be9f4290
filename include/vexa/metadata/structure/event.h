#pragma once

#include "vexa/metadata/structure/component.h"
#include "vexa/metadata/structure/source_clip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexa {

/// A mark on an event track.
class VEXA_API Event : public Segment {
public:
    VEXA_SET(Event)

    /// Where the event starts, in edit units of the track.
    VEXA_OPTIONAL(std::int64_t, Position, position)
    /// A remark for people to read.
    VEXA_OPTIONAL(std::wstring, Comment, comment)

protected:
    Event() = default;
};

/// An event that comments on the material.
class VEXA_API CommentMarker : public Event {
public:
    VEXA_SET(CommentMarker)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<CommentMarker> create();

    /// The material that the comment is about.
    VEXA_OPTIONAL_REFERENCE(SourceReference, Annotation, annotation)

protected:
    CommentMarker() = default;
};

} // namespace vexa
