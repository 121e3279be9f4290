#pragma once

#include "vexa/util/check.h"

#include <charconv>
#include <concepts>
#include <string_view>

namespace vexa {

/// Reads a text from left to right, by one grammar on every platform and in every locale. Whatever does not read
/// throws `util::assertion_failure` with the expectation.
class TextCursor {
public:
    /// Both texts must outlive the cursor.
    TextCursor(std::string_view text, std::string_view expectation) : rest_(text), expectation_(expectation) {}

    /// What has not been read.
    std::string_view rest() const { return rest_; }

    void expect(bool holds) const { util::check(holds, expectation_); }
    void expectEnd() const { expect(rest_.empty()); }

    /// Skips `prefix` if it comes next, and tells whether it did.
    bool skip(std::string_view prefix);
    void skipAnyCharacter();
    void skipWhiteSpace();

    /// An optional sign, "-" only for a signed type, and digits. In base 16 "0x" may stand before the digits.
    template <std::integral T>
    T readInteger(int base = 10) {
        skipIntegerPrefix(base);
        T value{};
        const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value, base);
        expect(result.ec == std::errc{});
        advanceTo(result.ptr);
        return value;
    }

    /// An optional sign and a number in decimal or exponent notation.
    float readFloat();

private:
    void skipIntegerPrefix(int base);
    void advanceTo(const char* next) { rest_.remove_prefix(static_cast<std::size_t>(next - rest_.data())); }

    std::string_view rest_;
    std::string_view expectation_;
};

} // namespace vexa
