#pragma once

#include "vexa/metadata/model/metadata_object_factory.h"
#include "vexa/metadata/structure/package.h"

namespace vexa {

/// Reads and writes what every `GenericPackage` has.
class VEXA_API GenericPackageFactory : public AbstractSetFactory<GenericPackage, MetadataObjectFactory> {
protected:
    GenericPackageFactory();
};

/// Reads and writes `MaterialPackage` sets.
class VEXA_API MaterialPackageFactory : public SetFactory<MaterialPackage, GenericPackageFactory> {
public:
    MaterialPackageFactory();
};

/// Reads and writes `SourcePackage` sets.
class VEXA_API SourcePackageFactory : public SetFactory<SourcePackage, GenericPackageFactory> {
public:
    /// `descriptorFirst` writes the descriptor before the tracks.
    explicit SourcePackageFactory(bool descriptorFirst = false);

protected:
    void codeProperties(std::shared_ptr<const MetadataRoot> object, MXFPropertyMap& properties,
                        MetadataChildren& children) override;

private:
    bool descriptorFirst_;
};

} // namespace vexa
