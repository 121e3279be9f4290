#pragma once

#include "vexa/metadata/model/metadata_object.h"

#include <cstdint>
#include <memory>

namespace vexa {

/// A stretch of a track: the structural component of SMPTE ST 377-1.
class VEXA_API Component : public MetadataObject {
public:
    VEXA_SET(Component)

    /// The kind of essence or data.
    VEXA_REQUIRED(KLVKey, DataDefinition, dataDefinition)
    /// In edit units of the track.
    VEXA_OPTIONAL(std::int64_t, Duration, duration)

protected:
    Component() = default;
};

/// A component that can fill a track by itself.
class VEXA_API Segment : public Component {
public:
    VEXA_SET(Segment)

protected:
    Segment() = default;
};

/// A gap in a sequence. Not being a segment, it cannot fill a track by itself.
class VEXA_API Filler : public Component {
public:
    VEXA_SET(Filler)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<Filler> create();

protected:
    Filler() = default;
};

/// Components in the order in which they are played.
class VEXA_API Sequence : public Segment {
public:
    VEXA_SET(Sequence)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<Sequence> create();

    /// What is played, in order.
    VEXA_REFERENCE_ARRAY(Component, Component, components, component)

protected:
    Sequence() = default;
};

/// A run of continuous timecode.
class VEXA_API TimecodeComponent : public Segment {
public:
    VEXA_SET(TimecodeComponent)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<TimecodeComponent> create();

    /// As a count of frames.
    VEXA_REQUIRED(std::int64_t, StartTimecode, startTimecode)
    /// Frames per second.
    VEXA_REQUIRED(std::uint16_t, RoundedTimecodeBase, roundedTimecodeBase)
    /// Whether the count drops frame numbers to keep pace with a rate of 1000/1001.
    VEXA_REQUIRED(bool, DropFrame, dropFrame)

protected:
    TimecodeComponent() = default;
};

} // namespace vexa
