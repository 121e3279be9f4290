#pragma once

#include "vexa/metadata/model/metadata_object.h"

namespace vexa {

/// The base of the sets that a `DMSegment` refers to.
class VEXA_API DescriptiveMetadataFramework : public MetadataObject {
public:
    VEXA_SET(DescriptiveMetadataFramework)

protected:
    DescriptiveMetadataFramework() = default;
};

/// The base of the sets that a framework refers to.
class VEXA_API DescriptiveMetadataObject : public MetadataObject {
public:
    VEXA_SET(DescriptiveMetadataObject)

protected:
    DescriptiveMetadataObject() = default;
};

} // namespace vexa
