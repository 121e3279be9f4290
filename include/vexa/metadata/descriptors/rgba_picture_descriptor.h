#pragma once

#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/util/rgba_layout.h"

namespace vexa {

/// Describes pictures made of red, green, blue and alpha components (SMPTE ST 377-1).
class VEXA_API RGBAPictureDescriptor : public PictureDescriptor {
public:
    VEXA_SET(RGBAPictureDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<RGBAPictureDescriptor> create();

    /// The value of a colour component at reference white.
    VEXA_OPTIONAL(std::uint32_t, ComponentMaxReferenceLevel, componentMaxReferenceLevel)

    /// The value of a colour component at reference black.
    VEXA_OPTIONAL(std::uint32_t, ComponentMinReferenceLevel, componentMinReferenceLevel)

    /// The highest nominal alpha value.
    VEXA_OPTIONAL(std::uint32_t, AlphaMaxReferenceLevel, alphaMaxReferenceLevel)

    /// The lowest nominal alpha value.
    VEXA_OPTIONAL(std::uint32_t, AlphaMinReferenceLevel, alphaMinReferenceLevel)

    /// The order of the stored pixels; 0 is left to right, top to bottom.
    VEXA_OPTIONAL(std::uint8_t, ScanningDirection, scanningDirection)

    /// The components of a pixel with their depths, in stored order.
    VEXA_REQUIRED(RGBALayout, PixelLayout, pixelLayout)

    /// The colours that palette indices stand for; coded as a batch of bytes.
    VEXA_OPTIONAL(Bytes, Palette, palette)

    /// The components of a palette entry with their depths.
    VEXA_OPTIONAL(RGBALayout, PaletteLayout, paletteLayout)

protected:
    RGBAPictureDescriptor() = default;
};

} // namespace vexa
