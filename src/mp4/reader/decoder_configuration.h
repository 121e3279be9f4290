#pragma once

#include "mp4/reader/library.h"
#include "vexa/formats/default_metadata.h"
#include "vexa/metadata/sub_descriptors/mp4_video_sub_descriptor.h"

namespace vexa::mp4 {

/// Names one entry of a track's sample descriptions.
struct SampleEntry {
    qz9_play_t play;
    void* descriptions;
    std::uint32_t number;
};

/// Puts the profile, depth and subsampling of an entry's decoder configuration (ISO/IEC 14496-15) into `metadata`, and
/// returns its parameter sets. Does nothing and returns an empty pointer when the entry has no configuration.
std::shared_ptr<MP4VideoSubDescriptor> readAVCConfiguration(const SampleEntry& entry, VEXADefaultMetadata& metadata);

/// The same for HEVC.
std::shared_ptr<MP4VideoSubDescriptor> readHEVCConfiguration(const SampleEntry& entry, VEXADefaultMetadata& metadata);

} // namespace vexa::mp4
