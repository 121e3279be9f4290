#include "nrt/values/numbers.h"

#include "nrt/values/text_cursor.h"

#include <array>
#include <limits>

namespace vexa {
namespace {

template <std::unsigned_integral T>
T textToUnsigned(std::string_view text, std::string_view expectation, int base = 10) {
    TextCursor cursor(text, expectation);
    cursor.skipWhiteSpace();
    const T value = cursor.readInteger<T>(base);
    cursor.expectEnd();
    return value;
}

} // namespace

std::uint8_t textToUInt8(std::string_view text) {
    return textToUnsigned<std::uint8_t>(text, "valid UInt8");
}

std::uint16_t textToUInt16(std::string_view text) {
    return textToUnsigned<std::uint16_t>(text, "valid UInt16");
}

std::uint32_t textToUInt32(std::string_view text) {
    return textToUnsigned<std::uint32_t>(text, "valid UInt32");
}

std::uint64_t textToUInt64(std::string_view text) {
    return textToUnsigned<std::uint64_t>(text, "valid UInt64");
}

std::uint32_t textToUInt32OrUnknown(std::string_view text) {
    return text.empty() || text == "unknown" ? 0 : textToUInt32(text);
}

std::uint32_t hexTextToUInt32(std::string_view text, std::string_view expectation) {
    return textToUnsigned<std::uint32_t>(text, expectation, 16);
}

bool textToBoolean(std::string_view text) {
    util::check(text == "true" || text == "false", "valid Boolean");
    return text == "true";
}

std::string significantDigitsText(double value, int precision) {
    std::array<char, 32> text{};
    char* const first = text.data();
    return {first, std::to_chars(first, first + text.size(), value, std::chars_format::general, precision).ptr};
}

std::uint64_t powerOfTen(std::int64_t exponent) {
    util::check(exponent >= 0 && exponent <= std::numeric_limits<std::uint64_t>::digits10, "valid power of 10");
    std::uint64_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

} // namespace vexa
