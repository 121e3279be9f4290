#pragma once

#include "vexa/metadata/model/metadata_object.h"
#include "vexa/metadata/structure/essence_container_data.h"
#include "vexa/metadata/structure/package.h"

#include <memory>

namespace vexa {

/// Holds the packages of a model and their links to the essence (SMPTE ST 377-1, A.4).
class VEXA_API ContentStorage : public MetadataObject {
public:
    VEXA_SET(ContentStorage)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<ContentStorage> create();

    /// The material and source packages.
    VEXA_REFERENCE_ARRAY(GenericPackage, Package, packages, package)
    /// One link for each essence container in the file.
    VEXA_OPTIONAL_REFERENCE_ARRAY(EssenceContainerData, EssenceContainerData, EssenceContainerData,
                                  essenceContainerData, essenceContainerDataItem)

protected:
    ContentStorage() = default;
};

} // namespace vexa
