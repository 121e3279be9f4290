/*
 * Finds the packages that the rest of the code works on within a content storage. Each lookup is
 * written once for const storage, and the overload for mutable storage calls it and casts the
 * result back.
 */
#include "formats/packages.h"

#include "vexa/metadata/model/queries.h"
#include "vexa/metadata/structure/essence_container_data.h"
#include "vexa/util/check.h"

#include <utility>

namespace vexa {

const MaterialPackage& materialPackage(const ContentStorage& storage) {
    return util::present(
        findFirstOfType<MaterialPackage>(storage, &ContentStorage::getPackageCount, &ContentStorage::getPackageAt),
        "model has a MaterialPackage");
}

MaterialPackage& materialPackage(ContentStorage& storage) {
    // The cast is sound because the caller's storage is mutable. Without as_const the call would
    // pick this overload again and recurse without end.
    return const_cast<MaterialPackage&>(materialPackage(std::as_const(storage)));
}

std::shared_ptr<const SourcePackage> findFileSourcePackage(const ContentStorage& storage) {
    const bool hasContainer = storage.hasEssenceContainerData() && storage.getEssenceContainerDataCount() > 0;
    const auto container = hasContainer ? storage.getEssenceContainerDataAt(0) : nullptr;
    // A zero UID links to nothing, so it must not be compared with the packages.
    if (container && container->getLinkedPackageUID() != UMID::zero()) {
        for (std::size_t i = 0; i < storage.getPackageCount(); ++i) {
            auto package = std::dynamic_pointer_cast<const SourcePackage>(storage.getPackageAt(i));
            if (package && package->getPackageUID() == container->getLinkedPackageUID())
                return package;
        }
    }
    // Also reached when the linked UID belongs to no source package here.
    return findFirstOfType<SourcePackage>(storage, &ContentStorage::getPackageCount, &ContentStorage::getPackageAt);
}

std::shared_ptr<SourcePackage> findFileSourcePackage(ContentStorage& storage) {
    return std::const_pointer_cast<SourcePackage>(findFileSourcePackage(std::as_const(storage)));
}

} // namespace vexa
