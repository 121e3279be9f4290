#pragma once

#include "support/clip_source.h"

namespace vexa::test {

/// A sample clip with all that the detailed validation mode asks of an application.
std::shared_ptr<ClipSource> conformingClip(VEXAEssenceFormat::Enum format);

/// A conforming clip of AVC-Intra 100.
std::shared_ptr<ClipSource> conformingAVCIntraClip(VEXAEssenceFormat::Enum format);

/// A conforming clip of the MPEG-4 studio profile, in colour-difference components or in RGB.
std::shared_ptr<ClipSource> conformingStudioClip(bool rgb);

} // namespace vexa::test
