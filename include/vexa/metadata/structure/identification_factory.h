#pragma once

#include "vexa/metadata/model/metadata_object_factory.h"
#include "vexa/metadata/structure/identification.h"

namespace vexa {

/// Reads and writes `Identification` sets.
class VEXA_API IdentificationFactory : public SetFactory<Identification, MetadataObjectFactory> {
public:
    IdentificationFactory();
};

} // namespace vexa
