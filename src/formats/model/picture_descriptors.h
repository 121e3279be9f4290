#pragma once

#include "formats/model/model_context.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/sub_descriptors/sub_descriptor.h"

#include <memory>

namespace vexa {

/// The sets that describe the pictures of one format.
struct PictureTemplate {
    std::shared_ptr<PictureDescriptor> (*makeDescriptor)(const ModelContext&);
    bool hasContainerConstraints = false;
    std::shared_ptr<SubDescriptor> (*makeSubDescriptor)(const ModelContext&) = nullptr;
};

/// The template of the context's format.
PictureTemplate pictureTemplate(const ModelContext& context);

} // namespace vexa
