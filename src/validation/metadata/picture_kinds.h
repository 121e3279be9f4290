#pragma once

#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/formats/picture/mpeg.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/util/klv_key_pattern.h"

/// \file
/// The kinds of pictures that the checks tell apart.

namespace vexa {

/// Matches the codings of a family that the high nibble of byte 13 names.
constexpr KLVKeyPattern compressedCodings(std::uint8_t family) {
    return {"06.0e.2b.34.04.01.01.01.04.01.02.02.01.00.00.00"_ul.with(13, family),
            "ff.ff.ff.ff.ff.ff.ff.00.ff.ff.ff.ff.ff.f0.00.00"_ul};
}

inline constexpr KLVKeyPattern avcCodings = compressedCodings(0x30);
inline constexpr KLVKeyPattern hevcCodings = compressedCodings(0x40);

/// The picture coding label; all zero when there is none.
inline KLVKey codingOf(const PictureDescriptor& picture) {
    return picture.hasPictureEssenceCoding() ? picture.getPictureEssenceCoding() : KLVKey();
}

/// The display size, with 0 for what is absent.
inline PictureSize displaySizeOf(const PictureDescriptor& picture) {
    return {picture.hasDisplayWidth() ? picture.getDisplayWidth() : 0,
            picture.hasDisplayHeight() ? picture.getDisplayHeight() : 0};
}

/// True for the studio profile from level 2 up; level 1 is in no profile of the kit.
inline bool isSupportedStudioCoding(const KLVKey& coding) {
    return isMPEG4StudioProfileCoding(coding) &&
           coding != mpegPictureEssenceCoding(true, MPEGProfileAndLevel::studioLevel1, false);
}

/// True for the frame layouts with fields or segments (SMPTE ST 377-1, G.2.1).
inline bool isInterlaced(const PictureDescriptor& picture) {
    constexpr std::uint8_t segmentedFrame = 4;
    return picture.getFrameLayout() >= FrameLayout::separateFields && picture.getFrameLayout() <= segmentedFrame;
}

} // namespace vexa
