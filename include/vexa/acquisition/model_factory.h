#pragma once

#include "vexa/metadata/model/model_factory.h"

namespace vexa {

/// The registry of the lens unit, camera unit, Exif GPS and user-defined sets.
class VEXA_API MXFAcquisitionMetadataModelFactory : public ListedModelFactory {
public:
    MXFAcquisitionMetadataModelFactory();
};

} // namespace vexa
