#pragma once

#include "formats/picture/field_lines.h"
#include "validation/metadata/reporter.h"
#include "vexa/formats/picture/geometry.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"

namespace vexa {

/// One field of a standard-definition picture with the lines of its vertical blanking interval.
struct FieldLines {
    std::uint32_t stored;
    std::uint32_t displayed;
    VideoLineMap firstLines;
};

inline constexpr FieldLines fieldOf525Lines{linesOf525Field.stored, linesOf525Field.displayed, {7, 270}};
inline constexpr FieldLines fieldOf625Lines{linesOf625Field.stored, linesOf625Field.displayed, {7, 320}};

/// Judges the stored, sampled and display sizes by the rules of an essence container. Throws
/// `util::assertion_failure` when a rule needs a sampled or display size that is absent.
void validateRaster(const PictureDescriptor& picture, const KLVKey& container, const CheckContext& context);

/// Judges all that is fixed for uncompressed pictures, which are 10-bit 4:2:2 in standard definition.
void validateUncompressedPicture(const PictureDescriptor& picture, const KLVKey& container,
                                 const CheckContext& context);

/// Judges the subsampling and the alpha channel by the ProRes profile.
void validateProResPicture(const PictureDescriptor& picture, const CheckContext& context);

} // namespace vexa
