#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

// The converters from text take the whole text: white space may lead, but nothing may follow the number. They throw
// `util::assertion_failure` for anything else, and for a number that does not fit.

std::uint8_t textToUInt8(std::string_view text);
std::uint16_t textToUInt16(std::string_view text);
std::uint32_t textToUInt32(std::string_view text);
std::uint64_t textToUInt64(std::string_view text);

/// 0 for "unknown" and for the empty text.
std::uint32_t textToUInt32OrUnknown(std::string_view text);

std::uint32_t hexTextToUInt32(std::string_view text, std::string_view expectation = "valid UInt32 (hex)");

/// Exactly "true" or "false".
bool textToBoolean(std::string_view text);

/// A number with at most `precision` significant digits, and no trailing zeros.
std::string significantDigitsText(double value, int precision);

/// Throws `util::assertion_failure` unless the exponent is 0 to 19.
std::uint64_t powerOfTen(std::int64_t exponent);

} // namespace vexa
