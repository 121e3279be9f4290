#pragma once

#include "validation/metadata/file_descriptor.h"
#include "validation/metadata/timeline.h"
#include "vexa/metadata/descriptors/rgba_picture_descriptor.h"

namespace vexa {

/// What a picture descriptor is held against.
struct PictureExpectation {
    std::uint16_t version; ///< Of the Preface.
    Timeline timeline;
    KLVKey container;
};

/// Judges a picture descriptor as a file descriptor and, in the detailed mode, its optional properties, colour values
/// and raster. Throws as `validateRaster` does.
void validatePictureDescriptor(const PictureDescriptor& picture, const PictureExpectation& expected, TrackList& tracks,
                               const CheckContext& context);

/// Judges a pixel layout, which must be GBR or its counterpart in CIE XYZ, and what goes with XYZ.
void validateRGBAPictureDescriptor(const RGBAPictureDescriptor& rgba, const CheckContext& context);

} // namespace vexa
