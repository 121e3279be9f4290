#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexa {

/// Bytes that are owned.
using Bytes = std::vector<std::uint8_t>;

/// Bytes that are only looked at.
using ByteSpan = std::span<const std::uint8_t>;

namespace util {

/// The integer stored at `bytes`, most significant byte first.
template <std::integral T>
constexpr T loadBigEndian(const std::uint8_t* bytes) {
    // Unrolled here so that compilers see one load and a byte swap.
    return [bytes]<std::size_t... i>(std::index_sequence<i...>) {
        return static_cast<T>((... | (std::uint64_t{bytes[i]} << 8 * (sizeof(T) - 1 - i))));
    }
    (std::make_index_sequence<sizeof(T)>{});
}

/// Stores the low `size` bytes of `value` at `bytes`, most significant first.
template <std::integral T>
constexpr void storeBigEndian(std::uint8_t* bytes, T value, std::size_t size = sizeof(T)) {
    auto rest = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
    for (; size > 0; rest >>= 8)
        bytes[--size] = static_cast<std::uint8_t>(rest);
}

/// The same bytes as the characters that streams and handlers take.
inline const char* asChars(const std::uint8_t* bytes) {
    return reinterpret_cast<const char*>(bytes);
}

/// The same bytes as the characters that streams and handlers fill.
inline char* asChars(std::uint8_t* bytes) {
    return reinterpret_cast<char*>(bytes);
}

/// The same characters as bytes.
inline ByteSpan asBytes(const char* chars, std::size_t size) {
    return {reinterpret_cast<const std::uint8_t*>(chars), size};
}

} // namespace util
} // namespace vexa
