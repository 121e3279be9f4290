/*
 * Ties the properties of one metadata set to the two-byte tag and sixteen-byte label that identify
 * each of them, and makes the set and its factory. The table is the single place where a property,
 * its tag and its label meet; the factory's constructor hands it to the base class together with
 * the set's key and adds no logic of its own. Row order is part of the output, so rows must not be
 * sorted by tag: 0x8119 stands before 0x8101. The table is a compile-time constant, complete
 * before a factory can be constructed during static initialisation.
 */
#include "vexa/acquisition/camera_unit_metadata.h"

#include "vexa/acquisition/set_factories.h"
#include "vexa/acquisition/value_coders.h"

namespace vexa {
namespace {

using Set = CameraUnitMetadata;

// The items are written in this order.
constexpr std::array cameraUnitTable{
    row<Set::AutoExposureModeProperty>(0x8100, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.01.00.00"_ul),
    row<Set::ExposureIndexOfPhotoMeterProperty>(0x8115, "06.0e.2b.34.01.01.01.0e.04.20.01.03.01.0c.00.00"_ul),
    row<Set::ExposureIndexOfPhotoMeterInLongIntegerProperty>(0x8119,
                                                             "06.0e.2b.34.01.01.01.0e.04.20.01.03.01.0c.01.00"_ul),
    row<Set::AutoFocusSensingAreaSettingProperty>(0x8101, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.02.00.00"_ul),
    row<Set::ColourCorrectionFilterWheelSettingProperty>(0x8102, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.03.00.00"_ul),
    row<Set::NeutralDensityFilterWheelSettingProperty>(0x8103, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.04.00.00"_ul),
    row<Set::RotaryShutterProperty>(0x811A, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.0e.00.00"_ul),
    row<Set::OpticalAntiAliasingFilterProperty>(0x811B, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.0f.00.00"_ul),
    row<Set::ImageSensorEffectiveWidthProperty>(0x8104, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.05.00.00"_ul),
    row<Set::ImageSensorEffectiveHeightProperty>(0x8105, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.06.00.00"_ul),
    row<Set::CaptureFrameRateProperty>(0x8106, "06.0e.2b.34.01.01.01.0d.04.01.03.01.03.01.00.00"_ul),
    row<Set::ImageSensorReadoutModeProperty>(0x8107, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.07.00.00"_ul),
    row<Set::ImageSensorDecimationRatioProperty>(0x811C, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.10.00.00"_ul),
    row<Set::ImageScanDirectionProperty>(0x811D, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.11.00.00"_ul),
    row<Set::ShutterSpeedAngleProperty>(0x8108, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.08.00.00"_ul),
    row<Set::ShutterSpeedTimeProperty>(0x8109, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.08.01.00"_ul),
    row<Set::CameraMasterGainAdjustmentProperty>(0x810A, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.09.00.00"_ul),
    row<Set::ISOSensitivityProperty>(0x810B, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.0a.00.00"_ul),
    row<Set::ISOSensitivityInLongIntegerProperty>(0x811E, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.0a.01.00"_ul),
    row<Set::ColourMatrixProperty>(0x8118, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.0d.00.00"_ul),
    row<Set::ElectricalExtenderMagnificationProperty>(0x810C, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.0b.00.00"_ul),
    row<Set::AutoWhiteBalanceModeProperty>(0x810D, "06.0e.2b.34.01.01.01.0d.04.20.01.03.02.01.00.00"_ul),
    row<Set::WhiteBalanceProperty>(0x810E, "06.0e.2b.34.01.01.01.0d.04.20.01.03.02.02.00.00"_ul),
    row<Set::TintCorrectionProperty>(0x811F, "06.0e.2b.34.01.01.01.0d.04.20.01.03.02.09.00.00"_ul),
    row<Set::CameraMasterBlackLevelProperty>(0x810F, "06.0e.2b.34.01.01.01.0d.04.20.01.03.02.03.00.00"_ul),
    row<Set::CameraKneePointProperty>(0x8110, "06.0e.2b.34.01.01.01.0d.04.20.01.03.02.04.00.00"_ul),
    row<Set::CameraKneeSlopeProperty>(0x8111, "06.0e.2b.34.01.01.01.0d.04.20.01.03.02.05.00.00"_ul),
    row<Set::CameraLuminanceDynamicRangeProperty>(0x8112, "06.0e.2b.34.01.01.01.0d.04.20.01.03.02.06.00.00"_ul),
    row<Set::CaptureGammaEquationProperty>(0x3210, "06.0e.2b.34.01.01.01.02.04.01.02.01.01.01.02.00"_ul),
    row<Set::CaptureColourPrimariesProperty>(0x3219, "06.0e.2b.34.01.01.01.09.04.01.02.01.01.06.01.00"_ul),
    row<Set::CodingEquationsProperty>(0x321A, "06.0e.2b.34.01.01.01.02.04.01.02.01.01.03.01.00"_ul),
    row<Set::LuminanceCodeRangeProperty>(0x8120, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.12.00.00"_ul),
    row<Set::GammaForCDLProperty>(0x8116, "06.0e.2b.34.01.01.01.0d.04.20.01.03.02.07.00.00"_ul),
    row<Set::ColourForCDLProperty>(0x8121, "06.0e.2b.34.01.01.01.0d.04.20.01.03.02.0a.00.00"_ul),
    row<Set::ASCCDLProperty>(0x8117, "06.0e.2b.34.01.01.01.0d.04.20.01.03.02.08.00.00"_ul),
    row<Set::AcquisitionSettingProcedureProperty>(0x8122, "06.0e.2b.34.01.01.01.0d.04.20.01.03.01.13.00.00"_ul),
    row<Set::CameraSettingFileURIProperty>(0x8113, "06.0e.2b.34.01.01.01.0d.01.02.01.08.02.00.00.00"_ul),
    row<Set::CameraAttributesProperty>(0x8114, "06.0e.2b.34.01.01.01.0d.03.02.03.02.02.10.02.00"_ul),
};

} // namespace

// Each call allocates a separate object, and the caller receives its first shared owner. Nothing
// is registered or kept here, so the set lives just as long as the pointers copied from this one.
std::shared_ptr<CameraUnitMetadata> CameraUnitMetadata::create() {
    // The `new` stands inside a member, which may call a constructor that is not public;
    // `std::make_shared` would call it from library code, without that access. Should allocating
    // the reference count fail, `shared_ptr` deletes the object before the exception leaves.
    return std::shared_ptr<CameraUnitMetadata>(new CameraUnitMetadata);
}

// The base learns of a property through its row alone, so a new property needs a row at the place
// where it is to be written. Tag and label must both be unused in the table, even for two forms of
// one quantity: the exposure index has 0x8115 with a label ending 0c.00.00, its long integer form
// 0x8119 with one ending 0c.01.00. The array's length follows from the rows, but they must all
// have one type, whatever property `row` is given.
CameraUnitMetadataFactory::CameraUnitMetadataFactory() : AcquisitionSetFactory(cameraUnitSetKey, cameraUnitTable) {}

} // namespace vexa
