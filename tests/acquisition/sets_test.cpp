/*
 * Checks how acquisition metadata sets are written as local sets and read back. Tables of
 * properties pair a setter, a getter and a value with the item bytes expected for them, and one
 * shared function runs each table in both directions. The remaining tests cover what the tables
 * can't show: how a user-defined set's identifier changes the item order, what the property order
 * hint contains, and that a factory refuses an object of another class.
 */
#include "local_sets.h"
#include "support/failure.h"
#include "vexa/acquisition/set_factories.h"

#include <functional>
#include <type_traits>

namespace vexa::test {
namespace {

/// A value of one property, and the item that it is written as.
template <typename Set>
struct Property {
    // The type_identity_t keeps the value out of template deduction, so Value comes from the
    // setter and getter alone. That lets a table row pass a plain int or a braced list, which is
    // then converted to the property's own type.
    template <typename Value>
    Property(void (Set::*setter)(const Value&), const Value& (Set::*getter)() const, std::type_identity_t<Value> value,
             const char* bytes)
        : set([=](Set& object) { (object.*setter)(value); }),
          isIn([=](const Set& object) { return (object.*getter)() == value; }), item(bytes) {}

    // Both functions hold their own copies of the member pointers and the value, so they stay
    // usable after the constructor returns.
    std::function<void(Set&)> set;
    std::function<bool(const Set&)> isIn;
    // The pointer is kept without copying the text, so it has to outlive the table; the rows pass
    // string literals.
    const char* item;
};

// The macro relies on an alias named Set in the scope where it is used, which is why each table
// test declares one before its table.
#define ACCESSORS(Stem) &Set::set##Stem, &Set::get##Stem

/// Expects that the values give exactly these items, in this order, and that the items give the values.
template <typename Set>
void expectCoding(const std::string& kind, const std::vector<Property<Set>>& properties) {
    // The row order matters: items are appended as the table lists them, and the coded set must
    // match byte for byte. This isn't plain tag order; in the camera table, for example, 811A
    // stands between 8103 and 8104.
    const auto object = Set::create();
    // A fixed instance UID makes the leading 3C0A item predictable.
    object->setInstanceUID(internalize<MXFUID>(hex("00112233445566778899AABBCCDDEEFF")));
    std::string items = "3C0A 0010 00112233445566778899AABBCCDDEEFF";
    for (const auto& property : properties) {
        property.set(*object);
        items += property.item;
    }
    const auto expected = klvItem(localSet(kind, items));
    EXPECT_EQ(code({object}), expected);

    const auto parsed = parse(expected);
    // A fatal assertion, because the loop below indexes the first object.
    ASSERT_EQ(parsed.size(), 1U);
    for (const auto& property : properties)
        EXPECT_TRUE(property.isIn(dynamic_cast<const Set&>(*parsed[0]))) << property.item;
    // Coding the parsed object again shows that parsing neither lost nor reordered an item.
    EXPECT_EQ(code(parsed), expected);
}

// Labels differ in their last byte, so label(29) ends in 1D and can't be mistaken for the label of
// another row.
KLVKey label(std::uint8_t last) {
    return "06.0e.2b.34.04.01.01.01.00.00.00.00.00.00.00.00"_ul.with(15, last);
}

// The exponent takes the top four bits in two's complement and the mantissa the lower twelve. For
// decimal(1234, -3) these are D and 4D2, which gives the item value D4D2.
Decimal16 decimal(std::uint16_t mantissa, std::int8_t exponent) {
    Decimal16 number;
    number.setMantissa(mantissa);
    number.setExponent(exponent);
    return number;
}

TEST(CameraUnitMetadata, CodesAndParsesEveryProperty) {
    using Set = CameraUnitMetadata;
    // Most values carry their row number, so an item wired to the wrong property shows up: row 18
    // holds 0xA112, and 0x12 is 18. Batches start with a count and an element size of four bytes
    // each. The colour matrix is therefore 8 + 2 * 8 = 24 bytes, or 0x18, and the ASC CDL batch 8
    // + 2 * 2 = 12 bytes, or 0x0C.
    const std::vector<Property<Set>> properties{
        {ACCESSORS(AutoExposureMode), label(1), "8100 0010 060E2B34040101010000000000000001"},
        {ACCESSORS(ExposureIndexOfPhotoMeter), 0xA102, "8115 0002 A102"},
        {ACCESSORS(ExposureIndexOfPhotoMeterInLongInteger), 0xA1B2C303, "8119 0004 A1B2C303"},
        {ACCESSORS(AutoFocusSensingAreaSetting), 4, "8101 0001 04"},
        {ACCESSORS(ColourCorrectionFilterWheelSetting), 5, "8102 0001 05"},
        {ACCESSORS(NeutralDensityFilterWheelSetting), 0xA106, "8103 0002 A106"},
        {ACCESSORS(RotaryShutter), true, "811A 0001 01"},
        {ACCESSORS(OpticalAntiAliasingFilter), 8, "811B 0001 08"},
        {ACCESSORS(ImageSensorEffectiveWidth), 0xA109, "8104 0002 A109"},
        {ACCESSORS(ImageSensorEffectiveHeight), 0xA10A, "8105 0002 A10A"},
        {ACCESSORS(CaptureFrameRate), {11, 1001}, "8106 0008 0000000B000003E9"},
        {ACCESSORS(ImageSensorReadoutMode), 12, "8107 0001 0C"},
        {ACCESSORS(ImageSensorDecimationRatio), 13, "811C 0001 0D"},
        {ACCESSORS(ImageScanDirection), 14, "811D 0001 0E"},
        {ACCESSORS(ShutterSpeedAngle), 0xA1B2C30F, "8108 0004 A1B2C30F"},
        {ACCESSORS(ShutterSpeedTime), {16, 1001}, "8109 0008 00000010000003E9"},
        {ACCESSORS(CameraMasterGainAdjustment), -17, "810A 0002 FFEF"},
        {ACCESSORS(ISOSensitivity), 0xA112, "810B 0002 A112"},
        {ACCESSORS(ISOSensitivityInLongInteger), 0xA1B2C313, "811E 0004 A1B2C313"},
        {ACCESSORS(ColourMatrix), {{1, 2}, {-3, 4}}, "8118 0018 00000002 00000008 0000000100000002 FFFFFFFD00000004"},
        {ACCESSORS(ElectricalExtenderMagnification), 0xA115, "810C 0002 A115"},
        {ACCESSORS(AutoWhiteBalanceMode), 22, "810D 0001 16"},
        {ACCESSORS(WhiteBalance), 0xA117, "810E 0002 A117"},
        {ACCESSORS(TintCorrection), -24, "811F 0002 FFE8"},
        {ACCESSORS(CameraMasterBlackLevel), -25, "810F 0002 FFE7"},
        {ACCESSORS(CameraKneePoint), 0xA11A, "8110 0002 A11A"},
        {ACCESSORS(CameraKneeSlope), {27, 1001}, "8111 0008 0000001B000003E9"},
        {ACCESSORS(CameraLuminanceDynamicRange), 0xA11C, "8112 0002 A11C"},
        {ACCESSORS(CaptureGammaEquation), label(29), "3210 0010 060E2B3404010101000000000000001D"},
        {ACCESSORS(CaptureColourPrimaries), label(30), "3219 0010 060E2B3404010101000000000000001E"},
        {ACCESSORS(CodingEquations), label(31), "321A 0010 060E2B3404010101000000000000001F"},
        {ACCESSORS(LuminanceCodeRange), 32, "8120 0001 20"},
        {ACCESSORS(GammaForCDL), 33, "8116 0001 21"},
        {ACCESSORS(ColourForCDL), 34, "8121 0001 22"},
        {ACCESSORS(ASCCDL), {Binary16(0x3C00), Binary16(0xFC01)}, "8117 000C 00000002 00000002 3C00 FC01"},
        {ACCESSORS(AcquisitionSettingProcedure), "t36", "8122 0003 743336"},
        {ACCESSORS(CameraSettingFileURI), "t37", "8113 0003 743337"},
        {ACCESSORS(CameraAttributes), "t38", "8114 0003 743338"},
    };
    expectCoding(camera, properties);
}

TEST(LensUnitMetadata, CodesAndParsesEveryProperty) {
    using Set = LensUnitMetadata;
    // The decimals include both ends of the exponent range: 7 gives a leading 7 and -8 a leading
    // 8.
    const std::vector<Property<Set>> properties{
        {ACCESSORS(IrisInFNumber), 0xA101, "8000 0002 A101"},
        {ACCESSORS(IrisInTNumber), 0xA102, "8008 0002 A102"},
        {ACCESSORS(IrisRingPosition), 0xA103, "8009 0002 A103"},
        {ACCESSORS(FocusPositionFromImagePlane), decimal(1234, -3), "8001 0002 D4D2"},
        {ACCESSORS(FocusPositionFromFrontLensVertex), decimal(1235, 7), "8002 0002 74D3"},
        {ACCESSORS(FocusRingPosition), 0xA106, "800A 0002 A106"},
        {ACCESSORS(MacroSetting), true, "8003 0001 01"},
        {ACCESSORS(LensZoom35mmStillCameraEquivalent), decimal(1238, -8), "8004 0002 84D6"},
        {ACCESSORS(LensZoomActualFocalLength), decimal(1239, 0), "8005 0002 04D7"},
        {ACCESSORS(ZoomRingPosition), 0xA10A, "800B 0002 A10A"},
        {ACCESSORS(AnamorphicLensSqueezeRatio), 11, "800C 0001 0B"},
        {ACCESSORS(OpticalInversion), 12, "800D 0001 0C"},
        {ACCESSORS(OpticalExtenderMagnification), 0xA10D, "8006 0002 A10D"},
        {ACCESSORS(LensAttributes), "t14", "8007 0003 743134"},
    };
    expectCoding(lens, properties);
}

TEST(ExifGPSMetadata, CodesAndParsesEveryProperty) {
    using Set = ExifGPSMetadata;
    // Latitude, longitude and time are three rationals with no count or size in front, so they
    // take 3 * 8 = 24 bytes, or 0x18. Fractions are kept as given: 42/2 is written as 2A over 2
    // and not reduced to 21/1. The freshness item E021 is written before the 85xx tags.
    const std::vector<Property<Set>> properties{
        {ACCESSORS(FreshnessOfGPSData), 0xA101, "E021 0002 A101"},
        {ACCESSORS(GPSVersionID), 0xA1B2C302, "8500 0004 A1B2C302"},
        {ACCESSORS(GPSLatitudeRef), 3, "8501 0001 03"},
        {ACCESSORS(GPSLatitude),
         {{4, 1}, {42, 2}, {3100, 100}},
         "8502 0018 0000000400000001 0000002A00000002 00000C1C00000064"},
        {ACCESSORS(GPSLongitudeRef), 5, "8503 0001 05"},
        {ACCESSORS(GPSLongitude),
         {{6, 1}, {42, 2}, {3100, 100}},
         "8504 0018 0000000600000001 0000002A00000002 00000C1C00000064"},
        {ACCESSORS(GPSAltitudeRef), 7, "8505 0001 07"},
        {ACCESSORS(GPSAltitude), {8, 1001}, "8506 0008 00000008000003E9"},
        {ACCESSORS(GPSTimeStamp),
         {{9, 1}, {42, 2}, {3100, 100}},
         "8507 0018 0000000900000001 0000002A00000002 00000C1C00000064"},
        {ACCESSORS(GPSSatellites), "t10", "8508 0003 743130"},
        {ACCESSORS(GPSStatus), 11, "8509 0001 0B"},
        {ACCESSORS(GPSMeasureMode), 12, "850A 0001 0C"},
        {ACCESSORS(GPSDOP), {13, 1001}, "850B 0008 0000000D000003E9"},
        {ACCESSORS(GPSSpeedRef), 14, "850C 0001 0E"},
        {ACCESSORS(GPSSpeed), {15, 1001}, "850D 0008 0000000F000003E9"},
        {ACCESSORS(GPSTrackRef), 16, "850E 0001 10"},
        {ACCESSORS(GPSTrack), {17, 1001}, "850F 0008 00000011000003E9"},
        {ACCESSORS(GPSImageDirectionRef), 18, "8510 0001 12"},
        {ACCESSORS(GPSImageDirection), {19, 1001}, "8511 0008 00000013000003E9"},
        {ACCESSORS(GPSMapDatum), "t20", "8512 0003 743230"},
        {ACCESSORS(GPSDateStamp), "t21", "851D 0003 743231"},
        {ACCESSORS(GPSDifferential), 0xA116, "851E 0002 A116"},
    };
    expectCoding(gps, properties);
}

TEST(UserDefinedAcquisitionMetadata, CodesAndParsesEveryProperty) {
    using Set = UserDefinedAcquisitionMetadata;
    const std::vector<Property<Set>> properties{
        {ACCESSORS(UDAMSetIdentifier), label(1), "E000 0010 060E2B34040101010000000000000001"},
        {ACCESSORS(UDAMSetVersion), 0x0102, "E010 0002 0102"},
    };
    expectCoding(userDefined, properties);
}

// Some identifiers select an item order of their own. The tags listed for such an identifier come
// first, in the listed order, and the remaining ones follow by ascending tag. With an unlisted
// identifier all of the items follow by tag.
TEST(UserDefinedAcquisitionMetadata, IdentifierOrdersTheUserItems) {
    const std::string byTag = "8007 0000 E001 0000 E005 0000 E201 0000 E20A 0000 E20D 0000";
    const std::string listedFirst = "E001 0000 E005 0000 8007 0000 E201 0000 E20A 0000 E20D 0000";
    // The second row differs from the first in one byte, 00 for 1C, and still selects the same
    // order. The same change in the last row loses the order that the fourth row selects.
    const std::pair<std::string, std::string> cases[]{
        {"85100800 4678031C 57EAE03D 33F911E0", listedFirst},
        {"85100800 46780300 57EAE03D 33F911E0", listedFirst},
        {"85100801 4678031C 57EAE03D 33F911E0", byTag}, // A zero byte is no wildcard.
        {"96690800 4678031C 204F1234 F0C01181", "E20A 0000 E20D 0000 E201 0000 8007 0000 E001 0000 E005 0000"},
        {"96690800 46780300 204F1234 F0C01181", byTag}, // A family has one version.
    };
    for (const auto& [identifier, items] : cases) {
        // The anonymous object writes no instance UID, so the expected set starts at E000.
        const auto object = createAnonymous<UserDefinedAcquisitionMetadata>();
        object->setUDAMSetIdentifier(internalize<KLVKey>(hex(identifier)));
        // The tags are added in an order that matches none of the expected ones, so insertion
        // order can't make a case pass. The values are empty, which gives each item a length of
        // 0000.
        for (const int tag : {0xE20D, 0xE005, 0x8007, 0xE201, 0xE001, 0xE20A})
            object->setDarkProperty(darkAcquisitionMetadataKey(static_cast<std::uint16_t>(tag)), {});
        EXPECT_EQ(code({object}),
                  klvItem(localSet(userDefined, std::string("E000 0010").append(identifier).append(items))))
            << identifier;
    }
}

TEST(AcquisitionSetFactory, HintListsAbsentPropertiesToo) {
    // A new camera set codes to two properties, one of which is the order hint.
    const auto properties = CameraUnitMetadataFactory().code(CameraUnitMetadata::create()).first.properties;
    const auto order = internalize<std::vector<KLVKey>>(properties.at(propertyOrderHintKey));
    EXPECT_EQ(properties.size(), 2U);
    // The order has 39 keys: the instance UID and the 38 properties of the camera table above. The
    // assertion is fatal because the next line reads the first key.
    ASSERT_EQ(order.size(), 39U);
    EXPECT_EQ(order[0], instanceUIDLabel);
}

TEST(AcquisitionSetFactory, RefusesAnotherClass) {
    // The check names the class the factory expects, not the one it was given.
    EXPECT_CHECK_FAILS(UserDefinedAcquisitionMetadataFactory().code(LensUnitMetadata::create()),
                       "object is a UserDefinedAcquisitionMetadata");
}

} // namespace
} // namespace vexa::test
