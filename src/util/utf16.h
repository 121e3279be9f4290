#pragma once

/// The surrogate arithmetic of UTF-16 (RFC 2781).
namespace vexa::utf16 {

inline constexpr char16_t firstLeading = 0xD800;
inline constexpr char16_t firstTrailing = 0xDC00;
inline constexpr char16_t replacementCharacter = 0xFFFD;
inline constexpr char32_t firstSupplementary = 0x10000;
inline constexpr char32_t lastCodePoint = 0x10FFFF;
inline constexpr unsigned payloadBits = 10;
inline constexpr char32_t payloadMask = (1U << payloadBits) - 1;

constexpr bool isLeading(char16_t unit) {
    return (unit & ~payloadMask) == firstLeading;
}

constexpr bool isTrailing(char16_t unit) {
    return (unit & ~payloadMask) == firstTrailing;
}

constexpr char16_t leadingSurrogate(char32_t codePoint) {
    return static_cast<char16_t>(firstLeading + ((codePoint - firstSupplementary) >> payloadBits));
}

constexpr char16_t trailingSurrogate(char32_t codePoint) {
    return static_cast<char16_t>(firstTrailing + (codePoint & payloadMask));
}

constexpr char32_t join(char16_t leading, char16_t trailing) {
    return firstSupplementary + ((leading & payloadMask) << payloadBits | (trailing & payloadMask));
}

} // namespace vexa::utf16
