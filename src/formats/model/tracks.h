#pragma once

#include "formats/model/model_context.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/metadata/structure/package.h"

#include <memory>

namespace vexa {

/// Adds the timecode, picture, sound and data tracks of the material package, which play those of the source package.
void addMaterialTracks(const ModelContext& context, GenericPackage& package);

/// Adds the timecode, picture, sound and data tracks of the source package.
void addSourceTracks(const ModelContext& context, GenericPackage& package);

/// Adds a static descriptive track after the others and returns its segment, which has no framework yet.
std::shared_ptr<DMSegment> addDescriptiveTrack(const ModelContext& context, GenericPackage& package);

} // namespace vexa
