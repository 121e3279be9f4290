#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/export.h"
#include "vexa/util/hex_literal.h"

#include <array>
#include <compare>
#include <iosfwd>
#include <string>

namespace vexa {
namespace util {

/// The identifier of a diagnostic: a component's base with a message number in bytes 2 and 3.
struct uuid {
    std::array<std::uint8_t, 16> bytes{}; ///< In the order of the text form.

    /// The identifier of message `number` of the component that has this base.
    [[nodiscard]] constexpr uuid message(std::uint16_t number) const {
        uuid id = *this;
        storeBigEndian(&id.bytes[2], number);
        return id;
    }

    /// Compares bytewise.
    constexpr auto operator<=>(const uuid&) const = default;
};

/// Upper-case hexadecimal digits, grouped 8-4-4-4-12.
VEXA_API std::string toString(const uuid& id);

/// Writes `toString(id)`.
VEXA_API std::ostream& operator<<(std::ostream& stream, const uuid& id);

} // namespace util

/// An identifier in its text form: `"4C4A0000-95D8-11E1-BBB2-109ADD4AC68C"_uuid`.
consteval util::uuid operator""_uuid(const char* text, std::size_t size) {
    return {util::parseHexLiteral({text, size})};
}

} // namespace vexa
