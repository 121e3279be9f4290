#pragma once

#include "vexa/metadata/descriptors/file_descriptor.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <vector>

namespace vexa {

/// Generic picture essence descriptor (SMPTE ST 377-1). Values are kept as given: none is checked against another.
class VEXA_API PictureDescriptor : public FileDescriptor {
public:
    VEXA_SET(PictureDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<PictureDescriptor> create();

    /// The standard of the source signal, such as 1 for ITU-R BT.601 or 4 for SMPTE ST 274.
    VEXA_OPTIONAL(std::uint8_t, SignalStandard, signalStandard)

    /// 0 full frame, 1 separate fields, 2 single field, 3 mixed fields, 4 segmented frame; initially 255, unknown.
    VEXA_REQUIRED(std::uint8_t, FrameLayout, frameLayout, 0xFF)

    /// Pixels in a row of the stored rectangle.
    VEXA_REQUIRED(std::uint32_t, StoredWidth, storedWidth)

    /// Rows of the stored rectangle; with separate fields, those of one field.
    VEXA_REQUIRED(std::uint32_t, StoredHeight, storedHeight)

    /// Where the second field's stored rectangle starts relative to the first field's, in rows.
    VEXA_OPTIONAL(std::int32_t, StoredF2Offset, storedF2Offset)

    /// Width of the sampled rectangle, the part of the stored one that came from the source signal.
    VEXA_OPTIONAL(std::uint32_t, SampledWidth, sampledWidth)

    /// Height of the sampled rectangle.
    VEXA_OPTIONAL(std::uint32_t, SampledHeight, sampledHeight)

    /// Left edge of the sampled rectangle within the stored one.
    VEXA_OPTIONAL(std::int32_t, SampledXOffset, sampledXOffset)

    /// Top edge of the sampled rectangle within the stored one.
    VEXA_OPTIONAL(std::int32_t, SampledYOffset, sampledYOffset)

    /// Height of the display rectangle, the part of the sampled one that is meant to be seen.
    VEXA_OPTIONAL(std::uint32_t, DisplayHeight, displayHeight)

    /// Width of the display rectangle.
    VEXA_OPTIONAL(std::uint32_t, DisplayWidth, displayWidth)

    /// Left edge of the display rectangle within the sampled one.
    VEXA_OPTIONAL(std::int32_t, DisplayXOffset, displayXOffset)

    /// Top edge of the display rectangle within the sampled one.
    VEXA_OPTIONAL(std::int32_t, DisplayYOffset, displayYOffset)

    /// Height of the active area, the display rectangle without its black bars (SMPTE ST 2067-2).
    VEXA_OPTIONAL(std::uint32_t, ActiveHeight, activeHeight)

    /// Width of the active area.
    VEXA_OPTIONAL(std::uint32_t, ActiveWidth, activeWidth)

    /// Left edge of the active area within the display rectangle.
    VEXA_OPTIONAL(std::int32_t, ActiveXOffset, activeXOffset)

    /// Top edge of the active area within the display rectangle.
    VEXA_OPTIONAL(std::int32_t, ActiveYOffset, activeYOffset)

    /// Where the second field's display rectangle starts relative to the first field's, in rows.
    VEXA_OPTIONAL(std::int32_t, DisplayF2Offset, displayF2Offset)

    /// Width to height of the whole picture as it is shown, such as 16/9.
    VEXA_REQUIRED(MXFRational, AspectRatio, aspectRatio)

    /// The framing of the content within the picture, as the AFD byte of SMPTE ST 2016-1.
    VEXA_OPTIONAL(std::uint8_t, ActiveFormatDescriptor, activeFormatDescriptor)

    /// The line of the source signal at which each field's sampled rectangle starts; initially two zeros.
    VEXA_REQUIRED(std::vector<std::int32_t>, VideoLineMap, videoLineMap, 0, 0)

    /// 0 when the lowest alpha value is transparent, 1 when the highest is.
    VEXA_OPTIONAL(std::uint8_t, AlphaTransparency, alphaTransparency)

    /// The label of the opto-electronic transfer characteristic.
    VEXA_OPTIONAL(KLVKey, CaptureGamma, captureGamma)

    /// The number of bytes to whose multiples stored pictures are aligned.
    VEXA_OPTIONAL(std::uint32_t, ImageAlignmentOffset, imageAlignmentOffset)

    /// Unused bytes before each stored picture.
    VEXA_OPTIONAL(std::uint32_t, ImageStartOffset, imageStartOffset)

    /// Unused bytes after each stored picture.
    VEXA_OPTIONAL(std::uint32_t, ImageEndOffset, imageEndOffset)

    /// Which field of an interlaced frame comes first in time: 1 or 2.
    VEXA_OPTIONAL(std::uint8_t, FieldDominance, fieldDominance)

    /// The label of the compression scheme.
    VEXA_OPTIONAL(KLVKey, PictureEssenceCoding, pictureEssenceCoding)

    /// The label of the equations that turn RGB into luma and colour differences.
    VEXA_OPTIONAL(KLVKey, CodingEquations, codingEquations)

    /// The label of the colour primaries.
    VEXA_OPTIONAL(KLVKey, ColourPrimaries, colourPrimaries)

protected:
    PictureDescriptor() = default;
};

} // namespace vexa
