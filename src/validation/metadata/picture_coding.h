#pragma once

#include "validation/metadata/picture_descriptor.h"
#include "validation/metadata/xml_metadata_state.h"

namespace vexa {

/// Runs `validatePictureDescriptor` on MPEG, AVC or HEVC pictures, then judges the sets that describe their bitstream
/// and whether the coding label is the one that those call for. Pictures whose XML metadata must be text-based set
/// `xmlState`. Throws `util::assertion_failure` for a profile that has no coding label.
void validatePictureCoding(const PictureDescriptor& picture, const PictureExpectation& expected, TrackList& tracks,
                           XMLMetadataState& xmlState, const CheckContext& context);

} // namespace vexa
