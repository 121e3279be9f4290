#pragma once

#include "vexa/metadata/structure/component_factory.h"
#include "vexa/metadata/structure/source_clip.h"

namespace vexa {

/// Reads and writes what every `SourceReference` has.
class VEXA_API SourceReferenceFactory : public AbstractSetFactory<SourceReference, SegmentFactory> {
protected:
    SourceReferenceFactory();
};

/// Reads and writes `SourceClip` sets.
class VEXA_API SourceClipFactory : public SetFactory<SourceClip, SourceReferenceFactory> {
public:
    SourceClipFactory();
};

} // namespace vexa
