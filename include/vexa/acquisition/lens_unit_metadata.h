#pragma once

#include "vexa/acquisition/decimal16.h"
#include "vexa/acquisition/metadata_object.h"

#include <string>

namespace vexa {

/// The state of a lens for one frame (SMPTE RDD 18). No value's range is tested.
class VEXA_API LensUnitMetadata : public AcquisitionMetadataObject {
public:
    VEXA_SET(LensUnitMetadata)

    /// A new object with a fresh instance UID and no property present.
    static std::shared_ptr<LensUnitMetadata> create();

    /// The aperture on the scale of F numbers.
    VEXA_OPTIONAL(std::uint16_t, IrisInFNumber, irisInFNumber)

    /// The aperture on the scale of T numbers.
    VEXA_OPTIONAL(std::uint16_t, IrisInTNumber, irisInTNumber)

    /// How far the iris ring is turned.
    VEXA_OPTIONAL(std::uint16_t, IrisRingPosition, irisRingPosition)

    /// The distance in focus, measured from the image plane.
    VEXA_OPTIONAL(Decimal16, FocusPositionFromImagePlane, focusPositionFromImagePlane)

    /// The distance in focus, measured from the front of the lens.
    VEXA_OPTIONAL(Decimal16, FocusPositionFromFrontLensVertex, focusPositionFromFrontLensVertex)

    /// How far the focus ring is turned.
    VEXA_OPTIONAL(std::uint16_t, FocusRingPosition, focusRingPosition)

    /// Whether the lens is set for close-ups.
    VEXA_OPTIONAL(bool, MacroSetting, macroSetting)

    /// The focal length that gives the same view on a 35 mm still camera.
    VEXA_OPTIONAL(Decimal16, LensZoom35mmStillCameraEquivalent, lensZoom35mmStillCameraEquivalent)

    /// The focal length.
    VEXA_OPTIONAL(Decimal16, LensZoomActualFocalLength, lensZoomActualFocalLength)

    /// How far the zoom ring is turned.
    VEXA_OPTIONAL(std::uint16_t, ZoomRingPosition, zoomRingPosition)

    /// How much an anamorphic lens squeezes the image.
    VEXA_OPTIONAL(std::uint8_t, AnamorphicLensSqueezeRatio, anamorphicLensSqueezeRatio)

    /// How the optics flip the image.
    VEXA_OPTIONAL(std::uint8_t, OpticalInversion, opticalInversion)

    /// The magnification of the optical extender.
    VEXA_OPTIONAL(std::uint16_t, OpticalExtenderMagnification, opticalExtenderMagnification)

    /// Free text about the lens.
    VEXA_OPTIONAL(std::string, LensAttributes, lensAttributes)

protected:
    LensUnitMetadata() = default;
};

} // namespace vexa
