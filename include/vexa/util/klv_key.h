#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/export.h"
#include "vexa/util/hex_literal.h"

#include <array>
#include <bit>
#include <compare>
#include <iosfwd>
#include <string>
#include <utility>

namespace vexa {

/// An SMPTE universal label or KLV key (SMPTE ST 336).
/// Comparisons ignore the registry version; compare `bytes` to tell versions apart.
struct KLVKey {
    /// The index of the registry version byte.
    static constexpr std::size_t versionByte = 7;

    std::array<std::uint8_t, 16> bytes{}; ///< In file order.

    /// Sixteen zero bytes.
    constexpr KLVKey() = default;

    /// The key with these bytes.
    constexpr explicit KLVKey(const std::array<std::uint8_t, 16>& source) : bytes(source) {}

    /// The key with these sixteen bytes, in order.
    template <std::integral... Byte>
    requires(sizeof...(Byte) == 16) constexpr KLVKey(Byte... source) : bytes{static_cast<std::uint8_t>(source)...} {}

    /// The byte at `index`.
    constexpr std::uint8_t operator[](std::size_t index) const { return bytes[index]; }
    /// The byte at `index`.
    constexpr std::uint8_t& operator[](std::size_t index) { return bytes[index]; }

    /// A copy with the byte at `index` replaced.
    [[nodiscard]] constexpr KLVKey with(std::size_t index, std::uint8_t value) const {
        KLVKey copy = *this;
        copy[index] = value;
        return copy;
    }

    /// Whether all bytes but the version are equal.
    constexpr bool operator==(const KLVKey& other) const {
        // Whole words in the machine's order, which are cheap enough to be compared wherever keys are.
        const auto [first, second] = std::bit_cast<std::array<std::uint64_t, 2>>(bytes);
        const auto [otherFirst, otherSecond] = std::bit_cast<std::array<std::uint64_t, 2>>(other.bytes);
        return ((first ^ otherFirst) & ~versionMask) == 0 && second == otherSecond;
    }
    /// Orders by all bytes but the version.
    constexpr std::weak_ordering operator<=>(const KLVKey& other) const { return words() <=> other.words(); }

private:
    /// The version byte within the first word of the key in the machine's order.
    static constexpr std::uint64_t versionMask = std::uint64_t{0xFF}
                                                 << (std::endian::native == std::endian::little ? 56 : 0);

    constexpr std::pair<std::uint64_t, std::uint64_t> words() const {
        return {util::loadBigEndian<std::uint64_t>(&bytes[0]) >> 8, util::loadBigEndian<std::uint64_t>(&bytes[8])};
    }
};

/// A label in the dotted form of the SMPTE registers: `"06.0e.2b.34.01.01.01.01.03.01.02.10.01.00.00.00"_ul`.
consteval KLVKey operator""_ul(const char* text, std::size_t size) {
    return KLVKey(util::parseHexLiteral({text, size}));
}

/// The sixteen bytes in upper-case hexadecimal, separated by dots.
VEXA_API std::string toString(const KLVKey& key);

/// Writes `toString(key)`, whatever the stream's format flags.
VEXA_API std::ostream& operator<<(std::ostream& stream, const KLVKey& key);

} // namespace vexa
