#pragma once

#include "vexa/metadata/model/metadata_object_factory.h"
#include "vexa/metadata/structure/content_storage.h"

namespace vexa {

/// Reads and writes `ContentStorage` sets.
class VEXA_API ContentStorageFactory : public SetFactory<ContentStorage, MetadataObjectFactory> {
public:
    /// `essenceContainerDataFirst` writes the essence container data before the packages.
    explicit ContentStorageFactory(bool essenceContainerDataFirst = false);

protected:
    void codeProperties(std::shared_ptr<const MetadataRoot> object, MXFPropertyMap& properties,
                        MetadataChildren& children) override;

private:
    bool essenceContainerDataFirst_;
};

} // namespace vexa
