#include "nrt/values/text_cursor.h"

#include <algorithm>

namespace vexa {

bool TextCursor::skip(std::string_view prefix) {
    const bool found = rest_.starts_with(prefix);
    if (found)
        rest_.remove_prefix(prefix.size());
    return found;
}

void TextCursor::skipAnyCharacter() {
    expect(!rest_.empty());
    rest_.remove_prefix(1);
}

void TextCursor::skipWhiteSpace() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\n\v\f\r"), rest_.size()));
}

void TextCursor::skipIntegerPrefix(int base) {
    if (skip("+"))
        expect(!rest_.starts_with('-'));
    if (base == 16 && !skip("0x"))
        skip("0X");
}

float TextCursor::readFloat() {
    const bool negative = !skip("+") && skip("-");
    expect(rest_.find_first_of("0123456789.") == 0);
    const char* const end = rest_.data() + rest_.size();
    float value = 0;
    const auto result = std::from_chars(rest_.data(), end, value);
    if (result.ec != std::errc{}) {
        // A number too small for a float is zero, and only one too large is an error.
        double wide = 1;
        std::from_chars(rest_.data(), end, wide);
        expect(wide < 1);
    }
    advanceTo(result.ptr);
    return negative ? -value : value;
}

} // namespace vexa
