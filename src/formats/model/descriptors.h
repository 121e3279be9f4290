#pragma once

#include "formats/model/model_context.h"
#include "vexa/metadata/descriptors/file_descriptor.h"
#include "vexa/metadata/sub_descriptors/sub_descriptor.h"

#include <memory>

namespace vexa {

/// The descriptors of the source package.
struct SourceDescriptors {
    std::shared_ptr<FileDescriptor>
        root; ///< A multiple descriptor, or the picture descriptor when that is all there is
    std::shared_ptr<SubDescriptor> lookControl; ///< Empty without look-up tables
};

/// Makes and links every descriptor and sub-descriptor.
SourceDescriptors makeDescriptors(const ModelContext& context);

} // namespace vexa
