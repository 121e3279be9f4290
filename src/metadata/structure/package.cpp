/*
 * Binds package properties to tags and labels, and lets the source package factory code its
 * descriptor before or after the generic package properties. The choice is made at construction.
 * Material packages pass no table, so what they code comes from the levels above them.
 */
#include "vexa/metadata/structure/package.h"
#include "vexa/metadata/structure/package_factory.h"

namespace vexa {
namespace {

// The creation date, 0x4405, stands before the modified date, 0x4404, so the rows should not be
// taken as sorted.
constexpr std::array genericPackageTable{
    row<GenericPackage::PackageUIDProperty>(0x4401, "06.0e.2b.34.01.01.01.01.01.01.15.10.00.00.00.00"_ul),
    row<GenericPackage::NameProperty>(0x4402, "06.0e.2b.34.01.01.01.01.01.03.03.02.01.00.00.00"_ul),
    row<GenericPackage::PackageCreationDateProperty>(0x4405, "06.0e.2b.34.01.01.01.02.07.02.01.10.01.03.00.00"_ul),
    row<GenericPackage::PackageModifiedDateProperty>(0x4404, "06.0e.2b.34.01.01.01.02.07.02.01.10.02.05.00.00"_ul),
    row<GenericPackage::TrackProperty>(0x4403, "06.0e.2b.34.01.01.01.02.06.01.01.04.06.05.00.00"_ul),
};

constexpr std::array sourcePackageTable{
    row<SourcePackage::DescriptorProperty>(0x4701, "06.0e.2b.34.01.01.01.02.06.01.01.04.02.03.00.00"_ul),
};

} // namespace

GenericPackageFactory::GenericPackageFactory()
    : AbstractSetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.34.00"_ul, genericPackageTable) {}

std::shared_ptr<MaterialPackage> MaterialPackage::create() {
    return std::shared_ptr<MaterialPackage>(new MaterialPackage);
}

MaterialPackageFactory::MaterialPackageFactory() : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.36.00"_ul) {}

std::shared_ptr<SourcePackage> SourcePackage::create() {
    return std::shared_ptr<SourcePackage>(new SourcePackage);
}

SourcePackageFactory::SourcePackageFactory(bool descriptorFirst)
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.37.00"_ul, sourcePackageTable),
      descriptorFirst_(descriptorFirst) {}

// By default the order is the base's properties, package UID to tracks among them, then the
// descriptor. With descriptorFirst_ the descriptor precedes them all, including what the levels
// above the generic package add.
void SourcePackageFactory::codeProperties(std::shared_ptr<const MetadataRoot> object, MXFPropertyMap& properties,
                                          MetadataChildren& children) {
    if (!descriptorFirst_)
        return SetFactory::codeProperties(object, properties, children);
    // The short path above leaves the check to SetFactory; this one dereferences the object itself
    // and so checks it first.
    checkObject(object.get());
    for (const PropertyRow& property : sourcePackageTable)
        property.code(property, *object, properties, children);
    // The base's properties after this level's table, not before it.
    GenericPackageFactory::codeProperties(object, properties, children); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace vexa
