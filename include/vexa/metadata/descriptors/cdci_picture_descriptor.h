#pragma once

#include "vexa/metadata/descriptors/picture_descriptor.h"

namespace vexa {

/// Describes pictures made of luma and colour-difference components (SMPTE ST 377-1).
class VEXA_API CDCIPictureDescriptor : public PictureDescriptor {
public:
    VEXA_SET(CDCIPictureDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<CDCIPictureDescriptor> create();

    /// Significant bits in each sample.
    VEXA_REQUIRED(std::uint32_t, ComponentDepth, componentDepth)

    /// Luma samples for each colour-difference sample along a row: 2 for 4:2:2 and 4:2:0.
    VEXA_REQUIRED(std::uint32_t, HorizontalSubsampling, horizontalSubsampling)

    /// Luma rows for each colour-difference row: 2 for 4:2:0.
    VEXA_OPTIONAL(std::uint32_t, VerticalSubsampling, verticalSubsampling)

    /// Where colour-difference samples lie relative to luma samples; 0 is co-sited.
    VEXA_OPTIONAL(std::uint8_t, ColourSiting, colourSiting)

    /// Whether luma precedes colour difference, the reverse of the order of ITU-R BT.601.
    VEXA_OPTIONAL(bool, ReversedByteOrder, reversedByteOrder)

    /// Bits that round each pixel up to its stored size.
    VEXA_OPTIONAL(std::int16_t, PaddingBits, paddingBits)

    /// Bits in each alpha sample.
    VEXA_OPTIONAL(std::uint32_t, AlphaSamplingDepth, alphaSamplingDepth)

    /// The luma value of reference black.
    VEXA_OPTIONAL(std::uint32_t, BlackReferenceLevel, blackReferenceLevel)

    /// The luma value of reference white.
    VEXA_OPTIONAL(std::uint32_t, WhiteReferenceLevel, whiteReferenceLevel)

    /// The number of values that colour-difference samples nominally span.
    VEXA_OPTIONAL(std::uint32_t, ColourRange, colourRange)

protected:
    CDCIPictureDescriptor() = default;
};

} // namespace vexa
