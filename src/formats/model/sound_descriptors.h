#pragma once

#include "formats/model/model_context.h"
#include "vexa/metadata/descriptors/sound_descriptor.h"

#include <memory>
#include <vector>

namespace vexa {

/// One descriptor for each sound track; none when the format's sound carriage does not go with its family.
std::vector<std::shared_ptr<SoundDescriptor>> makeSoundDescriptors(const ModelContext& context);

} // namespace vexa
