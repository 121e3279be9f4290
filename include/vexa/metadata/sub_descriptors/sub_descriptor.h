#pragma once

#include "vexa/metadata/model/metadata_object.h"

namespace vexa {

/// Base of the sets that add to a descriptor what its own class does not carry (SMPTE ST 377-1).
class VEXA_API SubDescriptor : public MetadataObject {
public:
    VEXA_SET(SubDescriptor)

protected:
    SubDescriptor() = default;
};

} // namespace vexa
