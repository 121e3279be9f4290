/*
 * Binds the content storage properties to tags and labels, and codes them either in table order or
 * in reverse. The order is chosen when the factory is constructed and holds for its lifetime.
 */
#include "vexa/metadata/structure/content_storage.h"
#include "vexa/metadata/structure/content_storage_factory.h"

namespace vexa {
namespace {

// Row order matters in both modes: a row appended here would be coded last by default but first in
// reverse.
constexpr std::array contentStorageTable{
    row<ContentStorage::PackageProperty>(0x1901, "06.0e.2b.34.01.01.01.02.06.01.01.04.05.01.00.00"_ul),
    row<ContentStorage::EssenceContainerDataProperty>(0x1902, "06.0e.2b.34.01.01.01.02.06.01.01.04.05.02.00.00"_ul),
};

} // namespace

std::shared_ptr<ContentStorage> ContentStorage::create() {
    return std::shared_ptr<ContentStorage>(new ContentStorage);
}

ContentStorageFactory::ContentStorageFactory(bool essenceContainerDataFirst)
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.18.00"_ul, contentStorageTable),
      essenceContainerDataFirst_(essenceContainerDataFirst) {}

void ContentStorageFactory::codeProperties(std::shared_ptr<const MetadataRoot> object, MXFPropertyMap& properties,
                                           MetadataChildren& children) {
    if (!essenceContainerDataFirst_)
        return SetFactory::codeProperties(object, properties, children);
    // This path bypasses SetFactory::codeProperties, so the object is checked here before it is
    // dereferenced below. In both modes the base's properties come ahead of this table.
    checkObject(object.get());
    // The base's properties without this level's table, which follows in reverse.
    MetadataObjectFactory::codeProperties(object, properties, children); // NOLINT(bugprone-parent-virtual-call)
    for (auto property = contentStorageTable.rbegin(); property != contentStorageTable.rend(); ++property)
        property->code(*property, *object, properties, children);
}

} // namespace vexa
