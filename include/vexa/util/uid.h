#pragma once

#include "vexa/util/export.h"

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace vexa {

/// A 16-byte identifier: an instance UID, a reference to a set, or a material number.
struct VEXA_API MXFUID {
    std::array<std::uint8_t, 16> bytes{}; ///< In file order, which is that of the text form (RFC 4122).

    /// A fresh random UUID; see `generateUUID`. Use `zero()` for a value that is about to be overwritten.
    MXFUID();

    /// The identifier with these bytes.
    constexpr explicit MXFUID(const std::array<std::uint8_t, 16>& source) : bytes(source) {}

    /// The value that means that no UID is set.
    static constexpr MXFUID zero() { return MXFUID(std::array<std::uint8_t, 16>{}); }

    /// Whether no UID is set.
    constexpr bool isZero() const { return bytes == zero().bytes; }

    /// Compares bytewise.
    // The 0 that clang-tidy 14 sees here is that of the rewritten comparisons, not a null pointer.
    constexpr auto operator<=>(const MXFUID&) const = default; // NOLINT(modernize-use-nullptr)
};

/// A fresh random UUID. Throws `util::assertion_failure` when the platform cannot supply one.
VEXA_API MXFUID generateUUID();

/// The UUID with these fields.
VEXA_API MXFUID makeUUID(std::uint32_t first, std::uint16_t second, std::uint16_t third,
                         const std::array<std::uint8_t, 8>& rest);

/// Lower-case hexadecimal digits, grouped 8-4-4-4-12.
VEXA_API std::string toString(const MXFUID& uid);

/// Writes `toString(uid)`.
VEXA_API std::ostream& operator<<(std::ostream& stream, const MXFUID& uid);

} // namespace vexa
