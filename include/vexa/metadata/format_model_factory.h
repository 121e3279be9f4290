#pragma once

#include "vexa/metadata/model/model_factory.h"

namespace vexa {

/// The registry of all that a plain MXF header needs: the structural and descriptor sets of SMPTE ST 377-1 and the
/// multichannel-audio labels of SMPTE ST 377-4.
class VEXA_API MXFFormatMetadataModelFactory : public ListedModelFactory {
public:
    MXFFormatMetadataModelFactory();
};

} // namespace vexa
