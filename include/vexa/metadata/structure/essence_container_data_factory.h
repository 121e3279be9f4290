#pragma once

#include "vexa/metadata/model/metadata_object_factory.h"
#include "vexa/metadata/structure/essence_container_data.h"

namespace vexa {

/// Reads and writes `EssenceContainerData` sets.
class VEXA_API EssenceContainerDataFactory : public SetFactory<EssenceContainerData, MetadataObjectFactory> {
public:
    EssenceContainerDataFactory();
};

} // namespace vexa
