/*
 * Declares functions that build picture descriptors and sub-descriptors from a `ModelContext`.
 * Their signatures match the function pointers of `PictureTemplate`, so `pictureTemplate` can pair
 * a descriptor maker with a sub-descriptor maker and return both without calling either.
 */
#pragma once

#include "formats/model/model_context.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/sub_descriptors/sub_descriptor.h"

#include <memory>

namespace vexa {

// The picture descriptors of MPEG, AVC and HEVC essence.

std::shared_ptr<PictureDescriptor> makeMPEGVideoDescriptor(const ModelContext& context);
std::shared_ptr<PictureDescriptor> makeMPEGCDCIDescriptor(const ModelContext& context);
std::shared_ptr<PictureDescriptor> makeMPEGRGBADescriptor(const ModelContext& context);

// Their sub-descriptors.

std::shared_ptr<SubDescriptor> makeMPEG4SubDescriptor(const ModelContext& context);
std::shared_ptr<SubDescriptor> makeAVCSubDescriptor(const ModelContext& context);
std::shared_ptr<SubDescriptor> makeHEVCSubDescriptor(const ModelContext& context);

} // namespace vexa
