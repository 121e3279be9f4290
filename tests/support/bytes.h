#pragma once

#include "vexa/util/bytes.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace vexa::test {

/// The bytes spelt in hexadecimal; blanks, dots and dashes are passed over.
Bytes hex(std::string_view text);

/// The runs one after the other.
Bytes join(std::initializer_list<ByteSpan> runs);

/// Where `part` first occurs in `bytes`; their size when it does not.
std::ptrdiff_t offsetOf(ByteSpan part, ByteSpan bytes);

/// The same bytes as a string, for a string stream.
std::string asString(ByteSpan bytes);

/// The same characters as bytes.
Bytes bytesOf(std::string_view text);

} // namespace vexa::test
