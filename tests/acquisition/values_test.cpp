/*
 * Checks the packed 16-bit decimal and floating-point values, the reader for batches of floats,
 * and the mapping between a dark metadata key and its tag.
 */
#include "support/bytes.h"
#include "support/failure.h"
#include "vexa/acquisition/dark_key.h"
#include "vexa/acquisition/value_coders.h"

#include <sstream>

namespace vexa::test {
namespace {

TEST(Decimal16, RefusesValuesOutOfRangeAndStaysUnchanged) {
    Decimal16 number;
    EXPECT_CHECK_FAILS(number.setMantissa(4096), "valid Decimal16 mantissa");
    EXPECT_CHECK_FAILS(number.setExponent(8), "valid Decimal16 exponent");
    EXPECT_CHECK_FAILS(number.setExponent(-9), "valid Decimal16 exponent");
    // The refused setters changed nothing, so this is the initial value: exponent -8 in the top
    // four bits and mantissa 0.
    EXPECT_EQ(externalize(number), hex("8000"));

    internalizeDecimal16(hex("7FFF"), number);
    EXPECT_EQ(number.getExponent(), 7);
    EXPECT_EQ(number.getMantissa(), 4095);
}

TEST(Binary16, UnpacksItsFieldsAndDropsSurplusBits) {
    // 0xC601 splits into sign 1, exponent 10001 (17) and mantissa 1000000001 (0x201).
    Binary16 number(0xC601);
    EXPECT_EQ(number.sign, 1);
    EXPECT_EQ(number.exponent, 17);
    EXPECT_EQ(number.mantissa, 0x201);

    // A nonzero sign sets the sign bit, even 2. The exponent keeps five bits (0xE2 becomes 2) and
    // the mantissa ten (0xFC03 becomes 3).
    number.sign = 2;
    number.exponent = 0xE2;
    number.mantissa = 0xFC03;
    EXPECT_EQ(number.toBits(), 0x8803);
}

TEST(Binary16, BatchSkipsPaddingAndDistrustsItsCount) {
    std::vector<Binary16> numbers;
    // The element size is 4, so two bytes follow each two-byte number and are skipped.
    std::istringstream padded(asString(hex("00000002 00000004 3C000000 FC000000")));
    readBinary16Batch(padded, numbers);
    EXPECT_EQ(numbers, (std::vector{Binary16(0x3C00), Binary16(0xFC00)}));

    std::istringstream huge(asString(hex("FFFFFFFF 00000002 3C00")));
    EXPECT_CHECK_FAILS(readBinary16Batch(huge, numbers), "successful get()");
}

TEST(DarkAcquisitionMetadataKey, HoldsTheTag) {
    constexpr KLVKey key = "9c.ef.38.e7.d8.04.25.c1.c3.d1.e0.05.9c.ad.11.e0"_ul;
    EXPECT_EQ(darkAcquisitionMetadataKey(0xE005).bytes, key.bytes);
    // The tag is in bytes 10 and 11. Byte 7 may differ, but another value in byte 9 is refused.
    EXPECT_EQ(darkAcquisitionMetadataTag(key.with(7, 0)), 0xE005);
    EXPECT_CHECK_FAILS(darkAcquisitionMetadataTag(key.with(9, 0xD2)), "is dark acquisition metadata key");
}

} // namespace
} // namespace vexa::test
