#pragma once

#include "vexa/metadata/structure/content_storage.h"

#include <memory>

namespace vexa {

/// The first material package. Fails when there is none.
const MaterialPackage& materialPackage(const ContentStorage& storage);
MaterialPackage& materialPackage(ContentStorage& storage);

/// The source package that the first essence container is linked to, else the first one; may be empty.
std::shared_ptr<const SourcePackage> findFileSourcePackage(const ContentStorage& storage);
std::shared_ptr<SourcePackage> findFileSourcePackage(ContentStorage& storage);

} // namespace vexa
