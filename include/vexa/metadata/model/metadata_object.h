#pragma once

#include "vexa/metadata/model/metadata_root.h"
#include "vexa/metadata/model/property.h"

namespace vexa {

/// The base of every set of header metadata: the interchange object of SMPTE ST 377-1.
class VEXA_API MetadataObject : public MetadataRoot {
public:
    VEXA_SET(MetadataObject)

    /// The `thisGenerationUID` of the identification whose application last changed this set.
    VEXA_OPTIONAL(MXFUID, GenerationUID, generationUID)

protected:
    MetadataObject() = default;
};

} // namespace vexa
