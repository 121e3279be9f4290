#pragma once

#include "vexa/formats/master_metadata.h"
#include "vexa/metadata/descriptors/file_descriptor.h"
#include "vexa/metadata/structure/preface.h"
#include "vexa/util/export.h"

#include <memory>
#include <vector>

namespace vexa {

/// The master metadata from which `createVEXAMetadataModel` would build this model again; a new
/// `VEXADefaultMetadata`. Throws `util::assertion_failure`, naming the first expectation that fails, for a model of
/// another shape.
VEXA_API std::shared_ptr<VEXAMasterMetadata> createVEXAMasterMetadata(const std::shared_ptr<const Preface>& preface);

/// The format of a file with this picture container and these sound descriptors, of which only the first counts.
/// Throws `util::assertion_failure` for a container that it does not know.
VEXA_API VEXAEssenceFormat::Enum
essenceFormatForEssenceContainer(const KLVKey& pictureContainer,
                                 const std::vector<std::shared_ptr<const FileDescriptor>>& soundDescriptors);

} // namespace vexa
