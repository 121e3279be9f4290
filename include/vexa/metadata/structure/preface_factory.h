#pragma once

#include "vexa/metadata/model/metadata_object_factory.h"
#include "vexa/metadata/structure/preface.h"

namespace vexa {

/// Reads and writes `Preface` sets.
class VEXA_API PrefaceFactory : public SetFactory<Preface, MetadataObjectFactory> {
public:
    PrefaceFactory();
};

} // namespace vexa
