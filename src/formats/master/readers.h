#pragma once

#include "vexa/formats/default_metadata.h"
#include "vexa/metadata/descriptors/generic_descriptor.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/descriptors/sound_descriptor.h"
#include "vexa/metadata/model/queries.h"
#include "vexa/metadata/structure/package.h"

#include <memory>
#include <vector>

namespace vexa {

/// The first sub-descriptor of a class, or an empty pointer.
template <typename Set>
std::shared_ptr<const Set> findSubDescriptor(const GenericDescriptor& descriptor) {
    return findFirstOfType<Set>(descriptor, &GenericDescriptor::getGenericSubDescriptorCount,
                                &GenericDescriptor::getGenericSubDescriptorAt,
                                &GenericDescriptor::hasGenericSubDescriptors);
}

// Each of these fills some fields of a record from one part of a model, and fails when that has an unknown shape.

/// Edit rate, duration and start timecode.
void readTimecodeTrack(VEXADefaultMetadata& record, const GenericPackage& material);

/// The NonRealTimeMeta document, when the first descriptive track with a text holds one.
void readTextTrack(VEXADefaultMetadata& record, const GenericPackage& material);

/// The picture fields. The record already has its essence format, edit rate, duration and origin.
void readPicture(VEXADefaultMetadata& record, const PictureDescriptor& picture);

/// The coding fields of MPEG and AVC pictures, after their geometry.
void readMPEGCoding(VEXADefaultMetadata& record, const PictureDescriptor& picture);

/// The coding fields of HEVC pictures, after their geometry.
void readHEVCCoding(VEXADefaultMetadata& record, const PictureDescriptor& picture);

/// Adds one sound track, unless the descriptor is not of the kind that the record's essence format has.
void readSound(VEXADefaultMetadata& record, const SoundDescriptor& sound);

} // namespace vexa
