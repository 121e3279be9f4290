#pragma once

#include "validation/metadata/reporter.h"
#include "vexa/metadata/descriptors/mpeg_video_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mpeg4_video_sub_descriptor.h"

/// \file
/// Checks of the properties of the sets that describe a bitstream. `report` is about the picture descriptor.

namespace vexa {

/// Expects all the bitstream properties, or none when the descriptor only stands in for AVC-Intra.
void validateMPEGVideoProperties(const MPEGVideoDescriptor& mpeg, bool describesAVC, const Reporter& report);

/// Expects all the properties.
void validateMPEG4Properties(const MPEG4VideoSubDescriptor& mpeg4, const Reporter& report);

/// What decides the values of an AVC or HEVC sub-descriptor, beside its own profile constraint.
struct NALStreamRules {
    bool detailed;
    bool interlaced;
    bool isAVCIntra;
};

/// Expect all the properties, with the values of an intra or of a long-GOP stream.
void validateAVCProperties(const AVCVideoSubDescriptor& avc, const NALStreamRules& rules, const Reporter& report);
void validateHEVCProperties(const HEVCVideoSubDescriptor& hevc, const NALStreamRules& rules, const Reporter& report);

} // namespace vexa
