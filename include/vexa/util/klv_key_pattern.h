#pragma once

#include "vexa/util/klv_key.h"

#include <array>
#include <bit>
#include <cstdint>

namespace vexa {

/// A family of keys: those that agree with `label` in every bit of `mask`.
struct KLVKeyPattern {
    KLVKey label;                        ///< The values of the significant bits.
    std::array<std::uint8_t, 16> mask{}; ///< Which bits are significant.

    /// Matches `source` in its first `prefixLength` bytes; its version byte and its zero bytes are wildcards.
    constexpr explicit KLVKeyPattern(const KLVKey& source, std::uint8_t prefixLength = 16) : label(source) {
        for (std::size_t i = 0; i < mask.size() && i < prefixLength; ++i)
            mask[i] = i != KLVKey::versionByte && label[i] != 0 ? 0xFF : 0x00;
    }

    /// Matches the label with these sixteen bytes; its version byte and its zero bytes are wildcards.
    template <std::integral... Byte>
    requires(sizeof...(Byte) == 16) constexpr KLVKeyPattern(Byte... source) : KLVKeyPattern(KLVKey(source...)) {}

    /// As the prefix form, but reads only the first `prefixLength` bytes of `source`, and at most sixteen.
    constexpr KLVKeyPattern(const std::uint8_t* source, std::uint8_t prefixLength)
        : KLVKeyPattern(padded(source, prefixLength)) {}

    /// Matches `source` in the bits of `significant`, which can be written as a `_ul` literal too.
    constexpr KLVKeyPattern(const KLVKey& source, const KLVKey& significant) : label(source), mask(significant.bytes) {}

    /// Matches `source` in the bits of these sixteen mask bytes.
    template <std::integral... Byte>
    requires(sizeof...(Byte) == 16) constexpr KLVKeyPattern(const KLVKey& source, Byte... significant)
        : KLVKeyPattern(source, KLVKey(significant...)) {}

    /// Whether `key` belongs to the family.
    constexpr bool matches(const KLVKey& key) const {
        // Whole words, in which the order of the bytes does not matter.
        using Words = std::array<std::uint64_t, 2>;
        const auto [first, second] = std::bit_cast<Words>(key.bytes);
        const auto [labelFirst, labelSecond] = std::bit_cast<Words>(label.bytes);
        const auto [maskFirst, maskSecond] = std::bit_cast<Words>(mask);
        return (((first ^ labelFirst) & maskFirst) | ((second ^ labelSecond) & maskSecond)) == 0;
    }

private:
    static constexpr KLVKey padded(const std::uint8_t* source, std::size_t size) {
        KLVKey key;
        for (std::size_t i = 0; i < key.bytes.size() && i < size; ++i)
            key[i] = source[i];
        return key;
    }
};

/// A pattern in dotted form, whose version byte and zero bytes are wildcards.
consteval KLVKeyPattern operator""_pattern(const char* text, std::size_t size) {
    return KLVKeyPattern(operator""_ul(text, size));
}

/// Whether `key` belongs to the family of `pattern`.
constexpr bool matchesKLVKey(const KLVKey& key, const KLVKeyPattern& pattern) {
    return pattern.matches(key);
}

/// The kit's private keys, which have the form of a GUID and differ in one byte.
inline constexpr KLVKeyPattern privateKeyPattern("8a.39.08.00.46.78.03.1c.78.6d.4d.00.82.80.11.de"_ul,
                                                 "ff.ff.ff.ff.ff.ff.ff.ff.ff.ff.ff.00.ff.ff.ff.ff"_ul);

/// The byte in which the kit's private keys differ.
inline constexpr std::size_t privateKeyNumberByte = 11;

/// The private key with this number.
constexpr KLVKey privateKey(std::uint8_t number) {
    return privateKeyPattern.label.with(privateKeyNumberByte, number);
}

} // namespace vexa
