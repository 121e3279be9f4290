#pragma once

#include "vexa/metadata/model/metadata_object.h"
#include "vexa/metadata/model/set_factory.h"

namespace vexa {

/// The base of every factory of header metadata; it reads and writes the generation UID.
class VEXA_API MetadataObjectFactory : public AbstractSetFactory<MetadataObject, MetadataRootFactory> {
protected:
    MetadataObjectFactory();
};

} // namespace vexa
