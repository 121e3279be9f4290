#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/export.h"

#include <string>
#include <string_view>

namespace vexa {

/// The characters before the first zero character, or all of them.
VEXA_API std::wstring truncateAtNull(const std::wstring& text);

namespace util {

/// `value` in upper-case hexadecimal, filled with zeros to `minimumDigits`, without a prefix.
VEXA_API std::string toHex(std::uint64_t value, std::size_t minimumDigits = 1);

/// Two upper-case hexadecimal digits for each byte, with `separator` between bytes.
VEXA_API std::string toHex(ByteSpan bytes, std::string_view separator = {});

/// The UTF-16 code units of the platform's wide text. A lone surrogate passes through; a value that is no code point
/// becomes U+FFFD.
VEXA_API std::u16string toUTF16(std::wstring_view text);

/// The platform's wide text for UTF-16 code units. A lone surrogate passes through.
VEXA_API std::wstring fromUTF16(std::u16string_view units);

/// Converts wide text to UTF-8. Throws `utf8::invalid_utf16`, a `std::exception`, for a lone surrogate.
VEXA_API std::string toUTF8(std::wstring_view text);

/// Converts UTF-8 to wide text. Throws a `utf8::exception`, which is a `std::exception`, for malformed input.
VEXA_API std::wstring fromUTF8(std::string_view text);

} // namespace util
} // namespace vexa
