#pragma once

#include "vexa/acquisition/binary16.h"
#include "vexa/acquisition/metadata_object.h"
#include "vexa/util/rational.h"

#include <string>
#include <vector>

namespace vexa {

/// The settings of a camera head for one frame (SMPTE RDD 18). No value's range is tested.
class VEXA_API CameraUnitMetadata : public AcquisitionMetadataObject {
public:
    VEXA_SET(CameraUnitMetadata)

    /// A new object with a fresh instance UID and no property present.
    static std::shared_ptr<CameraUnitMetadata> create();

    /// The label of the exposure mode.
    VEXA_OPTIONAL(KLVKey, AutoExposureMode, autoExposureMode)

    /// The exposure index that the light meter is set to.
    VEXA_OPTIONAL(std::uint16_t, ExposureIndexOfPhotoMeter, exposureIndexOfPhotoMeter)

    /// The exposure index, for values that need more than 16 bits.
    VEXA_OPTIONAL(std::uint32_t, ExposureIndexOfPhotoMeterInLongInteger, exposureIndexOfPhotoMeterInLongInteger)

    /// The area in which the automatic focus measures.
    VEXA_OPTIONAL(std::uint8_t, AutoFocusSensingAreaSetting, autoFocusSensingAreaSetting)

    /// The colour correction filter in use.
    VEXA_OPTIONAL(std::uint8_t, ColourCorrectionFilterWheelSetting, colourCorrectionFilterWheelSetting)

    /// The attenuation of the neutral density filter in use.
    VEXA_OPTIONAL(std::uint16_t, NeutralDensityFilterWheelSetting, neutralDensityFilterWheelSetting)

    /// Whether a rotary shutter is in use.
    VEXA_OPTIONAL(bool, RotaryShutter, rotaryShutter)

    /// The optical low-pass filter in use.
    VEXA_OPTIONAL(std::uint8_t, OpticalAntiAliasingFilter, opticalAntiAliasingFilter)

    /// The width of the sensor area in use.
    VEXA_OPTIONAL(std::uint16_t, ImageSensorEffectiveWidth, imageSensorEffectiveWidth)

    /// The height of the sensor area in use.
    VEXA_OPTIONAL(std::uint16_t, ImageSensorEffectiveHeight, imageSensorEffectiveHeight)

    /// Frames captured in a second.
    VEXA_OPTIONAL(MXFRational, CaptureFrameRate, captureFrameRate)

    /// How the sensor is read: by field, by frame or progressively.
    VEXA_OPTIONAL(std::uint8_t, ImageSensorReadoutMode, imageSensorReadoutMode)

    /// How far the sensor's samples are thinned out.
    VEXA_OPTIONAL(std::uint8_t, ImageSensorDecimationRatio, imageSensorDecimationRatio)

    /// The direction in which the image is scanned.
    VEXA_OPTIONAL(std::uint8_t, ImageScanDirection, imageScanDirection)

    /// The exposure time as a shutter angle.
    VEXA_OPTIONAL(std::uint32_t, ShutterSpeedAngle, shutterSpeedAngle)

    /// The exposure time in seconds.
    VEXA_OPTIONAL(MXFRational, ShutterSpeedTime, shutterSpeedTime)

    /// The master gain.
    VEXA_OPTIONAL(std::int16_t, CameraMasterGainAdjustment, cameraMasterGainAdjustment)

    /// The sensitivity to light (ISO 12232).
    VEXA_OPTIONAL(std::uint16_t, ISOSensitivity, isoSensitivity)

    /// The sensitivity, for values that need more than 16 bits.
    VEXA_OPTIONAL(std::uint32_t, ISOSensitivityInLongInteger, isoSensitivityInLongInteger)

    /// The coefficients of the colour matrix.
    VEXA_OPTIONAL(std::vector<MXFRational>, ColourMatrix, colourMatrix)

    /// The magnification of the digital extender.
    VEXA_OPTIONAL(std::uint16_t, ElectricalExtenderMagnification, electricalExtenderMagnification)

    /// How the white balance is found.
    VEXA_OPTIONAL(std::uint8_t, AutoWhiteBalanceMode, autoWhiteBalanceMode)

    /// The colour temperature of white.
    VEXA_OPTIONAL(std::uint16_t, WhiteBalance, whiteBalance)

    /// The correction of white between green and magenta.
    VEXA_OPTIONAL(std::int16_t, TintCorrection, tintCorrection)

    /// The master black level.
    VEXA_OPTIONAL(std::int16_t, CameraMasterBlackLevel, cameraMasterBlackLevel)

    /// The level at which highlights begin to be compressed.
    VEXA_OPTIONAL(std::uint16_t, CameraKneePoint, cameraKneePoint)

    /// The slope of the transfer curve above the knee point.
    VEXA_OPTIONAL(MXFRational, CameraKneeSlope, cameraKneeSlope)

    /// The range of luminance that the camera captures.
    VEXA_OPTIONAL(std::uint16_t, CameraLuminanceDynamicRange, cameraLuminanceDynamicRange)

    /// The label of the transfer characteristic.
    VEXA_OPTIONAL(KLVKey, CaptureGammaEquation, captureGammaEquation)

    /// The label of the colour primaries.
    VEXA_OPTIONAL(KLVKey, CaptureColourPrimaries, captureColourPrimaries)

    /// The label of the equations that turn RGB into luma and colour differences.
    VEXA_OPTIONAL(KLVKey, CodingEquations, codingEquations)

    /// The range of code values that luminance uses.
    VEXA_OPTIONAL(std::uint8_t, LuminanceCodeRange, luminanceCodeRange)

    /// The transfer curve to which the colour decision list applies.
    VEXA_OPTIONAL(std::uint8_t, GammaForCDL, gammaForCDL)

    /// The colour space to which the colour decision list applies.
    VEXA_OPTIONAL(std::uint8_t, ColourForCDL, colourForCDL)

    /// The values of the ASC colour decision list.
    VEXA_OPTIONAL(std::vector<Binary16>, ASCCDL, ascCDL)

    /// Free text on how the settings were arrived at.
    VEXA_OPTIONAL(std::string, AcquisitionSettingProcedure, acquisitionSettingProcedure)

    /// Where the camera's setup file is.
    VEXA_OPTIONAL(std::string, CameraSettingFileURI, cameraSettingFileURI)

    /// Free text about the camera.
    VEXA_OPTIONAL(std::string, CameraAttributes, cameraAttributes)

protected:
    CameraUnitMetadata() = default;
};

} // namespace vexa
