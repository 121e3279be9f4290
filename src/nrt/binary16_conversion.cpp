/*
 * Converts between `float` and a 16-bit floating-point form, and writes that form as decimal text.
 * `toBinary16` rounds the magnitude's bits to the shorter mantissa, `fromBinary16` rebuilds the
 * magnitude from exponent and mantissa, and both put the sign on last. `binary16ToText` goes
 * through `fromBinary16`, scales the magnitude to a whole number, rounds that to the wanted digits
 * and then places the point or the exponent. Both roundings use `divideToNearest`.
 */
#include "vexa/nrt/binary16_conversion.h"

#include "nrt/values/numbers.h"
#include "vexa/util/check.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vexa {
namespace {

constexpr int mantissaBits = 10;
constexpr int floatFractionBits = 23;
constexpr int extraFloatBits = floatFractionBits - mantissaBits;
constexpr std::uint32_t floatHiddenBit = 1U << floatFractionBits;
constexpr std::uint32_t floatInfinityBits = 0x7F800000;

constexpr int exponentBias = 15;
constexpr int minNormalExponent = -14;
constexpr int minSubnormalExponent = minNormalExponent - mantissaBits;
constexpr std::uint8_t nonFiniteExponent = 31;
constexpr std::uint32_t infinityBits = nonFiniteExponent << mantissaBits;
constexpr std::uint32_t largestFiniteBits = infinityBits - 1;
/// The least magnitude whose exponent would be that of infinity and NaN.
constexpr auto magnitudeLimit = static_cast<float>(1U << (nonFiniteExponent - exponentBias));

/// `value / divisor` to the nearest whole number, ties to even.
std::uint64_t divideToNearest(std::uint64_t value, std::uint64_t divisor) {
    const std::uint64_t quotient = value / divisor;
    // Twice the remainder against the divisor finds the half without fractions: 5 / 2 is a tie
    // that stays at the even 2, and 7 / 2 is a tie that moves from 3 to 4.
    const std::uint64_t twiceRemainder = value % divisor * 2;
    return twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0) ? quotient + 1 : quotient;
}

/// The coded form without its sign.
std::uint64_t magnitudeBits(float value) {
    const std::uint32_t fraction = std::bit_cast<std::uint32_t>(value) % floatHiddenBit;
    // A NaN whose payload lies wholly in the 13 dropped bits would turn into infinity, so its
    // mantissa is kept at 1 or more.
    if (!std::isfinite(value))
        return infinityBits | std::max(fraction >> extraFloatBits, std::isnan(value) ? 1U : 0U);
    const int exponent = std::ilogb(value);
    // Zero ends here too, because `ilogb` gives it a hugely negative exponent.
    if (exponent < minSubnormalExponent)
        return 0;
    // Subnormal results count units of 2^-24: 2^-15 has the significand 2^23, is divided by 2^14
    // and gives 512. One that rounds up to 1024 is already the code of the smallest normal number.
    if (exponent < minNormalExponent)
        return divideToNearest(fraction | floatHiddenBit, 1U << (extraFloatBits + minNormalExponent - exponent));
    // With the exponent in front of the fraction, a mantissa that rounds up carries into it.
    const std::uint32_t bits = static_cast<std::uint32_t>(exponent + exponentBias) << floatFractionBits | fraction;
    // Magnitudes from 65520 up to the limit would round to the code of infinity, so they stop at
    // the largest finite number, 65504.
    return std::min<std::uint64_t>(divideToNearest(bits, 1U << extraFloatBits), largestFiniteBits);
}

float magnitude(Binary16 value) {
    if (value.exponent == nonFiniteExponent)
        return std::bit_cast<float>(floatInfinityBits | std::uint32_t{value.mantissa} << extraFloatBits);
    if (value.exponent == 0)
        return std::ldexp(static_cast<float>(value.mantissa), minSubnormalExponent);
    // With the hidden bit the significand is 1024 to 2047, hence the extra 10 in the scale:
    // exponent 15 with mantissa 0 is 1024 * 2^-10 = 1.
    const auto significand = static_cast<float>(value.mantissa | 1 << mantissaBits);
    return std::ldexp(significand, value.exponent - exponentBias - mantissaBits);
}

/// Significant digits, and the power of ten of the first.
struct Decimal {
    std::string digits;
    int exponent;
};

Decimal toDecimal(float value, int precision) {
    constexpr int scaleExponent = 14; // Gives the smallest subnormal number seven digits, and the largest nineteen
    const auto size = static_cast<std::size_t>(precision);
    const auto scaled = static_cast<std::uint64_t>(double{value} * static_cast<double>(powerOfTen(scaleExponent)));
    if (scaled == 0)
        return {std::string(size, '0'), 0};
    const auto digitCount = static_cast<int>(std::to_string(scaled).size());
    const std::string rounded = std::to_string(divideToNearest(scaled, powerOfTen(digitCount - precision)));
    // Rounding can add a digit: 999.5 to three digits gives 1000, which is cut to "100" while the
    // exponent goes from 2 to 3.
    const int carry = rounded.size() > size ? 1 : 0;
    return {rounded.substr(0, size), digitCount - 1 + carry - scaleExponent};
}

std::string toText(Decimal decimal) {
    auto& [digits, exponent] = decimal;
    if (exponent < -3)
        return digits.insert(1, 1, '.') + 'e' + std::to_string(exponent);
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // 65504 to three digits is "655" with exponent 4 and is filled up to "65500"; zero arrives as
    // "000" and becomes "0.00".
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    return digits.size() <= wholeDigits ? digits.append(wholeDigits - digits.size(), '0')
                                        : digits.insert(wholeDigits, 1, '.');
}

} // namespace

bool isBinary16Range(float value) {
    return !std::isfinite(value) || std::abs(value) < magnitudeLimit;
}

Binary16 toBinary16(float value) {
    util::check(isBinary16Range(value), "valid Binary16 value");
    Binary16 result(static_cast<std::uint16_t>(magnitudeBits(value)));
    // `signbit` also sees the sign of negative zero and of NaN, which a comparison with 0 would
    // miss.
    result.sign = std::signbit(value) ? 1 : 0;
    return result;
}

float fromBinary16(Binary16 value) {
    return std::copysign(magnitude(Binary16(value.toBits())), value.sign != 0 ? -1.0F : 1.0F);
}

std::string binary16ToText(Binary16 value, int precision) {
    // A nonzero magnitude has at least seven scaled digits, so up to six leave `toDecimal` a
    // positive power of ten to divide by.
    util::check(precision >= 1 && precision <= 6, "valid Binary16 precision");
    const float number = fromBinary16(value);
    util::check(std::isfinite(number), "Binary16 is finite");
    return (value.sign != 0 ? "-" : "") + toText(toDecimal(std::abs(number), precision));
}

} // namespace vexa
