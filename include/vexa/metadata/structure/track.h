#pragma once

#include "vexa/metadata/model/metadata_object.h"
#include "vexa/metadata/structure/component.h"
#include "vexa/util/rational.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexa {

/// What all tracks have: an ID and the segment that fills them.
class VEXA_API Track : public MetadataObject {
public:
    VEXA_SET(Track)

    /// The number by which references name the track within its package.
    VEXA_REQUIRED(std::uint32_t, TrackID, trackID)
    /// Bytes 12 to 15 of the key of the essence elements that the track describes.
    VEXA_OPTIONAL(std::uint32_t, TrackNumber, trackNumber)
    /// A name for people to read.
    VEXA_OPTIONAL(std::wstring, TrackName, trackName)
    /// What fills the track, usually a `Sequence`.
    VEXA_REFERENCE(Segment, Segment, segment)

protected:
    Track() = default;
};

/// A track whose components follow one another without gaps.
class VEXA_API TimelineTrack : public Track {
public:
    VEXA_SET(TimelineTrack)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<TimelineTrack> create();

    /// Edit units per second.
    VEXA_REQUIRED(MXFRational, EditRate, editRate)
    /// The zero point, in edit units from the start of the track.
    VEXA_REQUIRED(std::int64_t, Origin, origin)

protected:
    TimelineTrack() = default;
};

/// A track whose events each have a position of their own.
class VEXA_API EventTrack : public Track {
public:
    VEXA_SET(EventTrack)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<EventTrack> create();

    /// Edit units per second.
    VEXA_REQUIRED(MXFRational, EditRate, editRate)
    /// The zero point, in edit units from the start of the track.
    VEXA_OPTIONAL(std::int64_t, Origin, origin)

protected:
    EventTrack() = default;
};

/// A track whose content does not vary with time.
class VEXA_API StaticTrack : public Track {
public:
    VEXA_SET(StaticTrack)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<StaticTrack> create();

protected:
    StaticTrack() = default;
};

} // namespace vexa
