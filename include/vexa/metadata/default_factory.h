#pragma once

#include "vexa/metadata/model/model_factory.h"

namespace vexa {

/// The registry of every set that the kit knows: the standard ones first, then each extension.
class VEXA_API VEXAMetadataFactory : public ListedModelFactory {
public:
    VEXAMetadataFactory();
};

/// A new `VEXAMetadataFactory`. Even queries fill its caches, so it serves one thread at a time.
VEXA_API std::shared_ptr<MXFMetadataFactory> createVEXADefaultMetadataFactory();

} // namespace vexa
