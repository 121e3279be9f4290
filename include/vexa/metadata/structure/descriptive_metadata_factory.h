#pragma once

#include "vexa/metadata/model/metadata_object_factory.h"
#include "vexa/metadata/structure/descriptive_metadata.h"

namespace vexa {

/// Reads and writes what every `DescriptiveMetadataFramework` has.
class VEXA_API DescriptiveMetadataFrameworkFactory
    : public AbstractSetFactory<DescriptiveMetadataFramework, MetadataObjectFactory> {
protected:
    DescriptiveMetadataFrameworkFactory();
};

/// Reads and writes what every `DescriptiveMetadataObject` has.
class VEXA_API DescriptiveMetadataObjectFactory
    : public AbstractSetFactory<DescriptiveMetadataObject, MetadataObjectFactory> {
protected:
    DescriptiveMetadataObjectFactory();
};

} // namespace vexa
