#pragma once

#include "vexa/metadata/model/metadata_object_factory.h"
#include "vexa/metadata/structure/component.h"

namespace vexa {

/// Reads and writes what every `Component` has.
class VEXA_API ComponentFactory : public AbstractSetFactory<Component, MetadataObjectFactory> {
protected:
    ComponentFactory();
};

/// Reads and writes what every `Segment` has.
class VEXA_API SegmentFactory : public AbstractSetFactory<Segment, ComponentFactory> {
protected:
    SegmentFactory();
};

/// Reads and writes `Filler` sets.
class VEXA_API FillerFactory : public SetFactory<Filler, ComponentFactory> {
public:
    FillerFactory();
};

/// Reads and writes `Sequence` sets.
class VEXA_API SequenceFactory : public SetFactory<Sequence, SegmentFactory> {
public:
    SequenceFactory();
};

/// Reads and writes `TimecodeComponent` sets.
class VEXA_API TimecodeComponentFactory : public SetFactory<TimecodeComponent, SegmentFactory> {
public:
    TimecodeComponentFactory();
};

} // namespace vexa
