/*
 * Converts numbers and bytes to hexadecimal, and wide text to and from UTF-16 and UTF-8. The UTF-8
 * functions go by way of UTF-16, so the differing width of `wchar_t` is handled only in `toUTF16`
 * and `fromUTF16`.
 */
#include "vexa/util/text.h"

#include "util/utf16.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace vexa {

std::wstring truncateAtNull(const std::wstring& text) {
    // Without a null, `find` gives `npos` and the whole text is returned.
    return text.substr(0, text.find(L'\0'));
}

namespace util {
namespace {

constexpr std::string_view hexDigits = "0123456789ABCDEF";
constexpr bool wideTextIsUTF16 = sizeof(wchar_t) == sizeof(char16_t);

} // namespace

std::string toHex(std::uint64_t value, std::size_t minimumDigits) {
    std::string text;
    // The lowest digit comes first, hence the reversal below. The value 0x1F with a minimum of 4
    // gives "001F"; 0 with a minimum of 0 gives empty text.
    for (; value != 0 || text.size() < minimumDigits; value >>= 4)
        text += hexDigits[value & 0xF];
    std::reverse(text.begin(), text.end());
    return text;
}

std::string toHex(ByteSpan bytes, std::string_view separator) {
    std::string text;
    text.reserve(bytes.size() * (2 + separator.size()));
    for (const std::size_t byte : bytes) {
        // The separator goes between bytes, so the first byte gets none in front of it.
        if (!text.empty())
            text += separator;
        text += {hexDigits[byte >> 4], hexDigits[byte & 0xF]};
    }
    return text;
}

std::u16string toUTF16(std::wstring_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (const wchar_t character : text) {
        // Where `wchar_t` is signed, a negative value becomes a huge code point here and ends up
        // as the replacement character.
        const auto codePoint = static_cast<char32_t>(character);
        // Where `wchar_t` has 16 bits, the text is UTF-16 already, and its surrogates pass through
        // here one by one.
        if (codePoint < utf16::firstSupplementary)
            units += static_cast<char16_t>(codePoint);
        else if (codePoint <= utf16::lastCodePoint)
            units += {utf16::leadingSurrogate(codePoint), utf16::trailingSurrogate(codePoint)};
        else
            units += utf16::replacementCharacter;
    }
    return units;
}

std::wstring fromUTF16(std::u16string_view units) {
    std::wstring text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // Pairs are joined only where `wchar_t` can hold the result. A surrogate without its
        // partner is copied as it is.
        if (!wideTextIsUTF16 && utf16::isLeading(units[i]) && i + 1 < units.size() && utf16::isTrailing(units[i + 1])) {
            codePoint = utf16::join(units[i], units[i + 1]);
            ++i;
        }
        text += static_cast<wchar_t>(codePoint);
    }
    return text;
}

std::string toUTF8(std::wstring_view text) {
    const std::u16string units = toUTF16(text);
    std::string result;
    // Throws when a surrogate is unpaired, as `toUTF16` lets those through.
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    return result;
}

std::wstring fromUTF8(std::string_view text) {
    std::u16string units;
    // Throws on malformed UTF-8 instead of replacing it.
    utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    return fromUTF16(units);
}

} // namespace util
} // namespace vexa
