/*
 * Converts between hexadecimal text, strings and byte runs, and joins or searches such runs, so
 * that tests can spell binary data readably.
 */
#include "support/bytes.h"

#include "vexa/util/hex_literal.h"

#include <algorithm>

namespace vexa::test {

Bytes hex(std::string_view text) {
    Bytes bytes;
    // Separators are skipped only between pairs: "01.02" gives two bytes, while "0.1" fails the
    // check. After an odd last digit, `at` throws std::out_of_range instead of reading past the
    // end.
    for (std::size_t i = 0; (i = text.find_first_not_of(" .-\n", i)) != std::string_view::npos; i += 2) {
        const int high = util::hexDigitValue(text[i]);
        const int low = util::hexDigitValue(text.at(i + 1));
        util::check(high >= 0 && low >= 0, "pairs of hexadecimal digits");
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

Bytes join(std::initializer_list<ByteSpan> runs) {
    Bytes bytes;
    for (const ByteSpan run : runs)
        bytes.insert(bytes.end(), run.begin(), run.end());
    return bytes;
}

std::ptrdiff_t offsetOf(ByteSpan part, ByteSpan bytes) {
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) - bytes.begin();
}

std::string asString(ByteSpan bytes) {
    return std::string(std::string_view(util::asChars(bytes.data()), bytes.size()));
}

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace vexa::test
