#pragma once

#include "vexa/util/check.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vexa::util {

/// The value of a hexadecimal digit of either case, or -1 for any other character.
constexpr int hexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    const int lower = digit | 0x20;
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// The 16 bytes spelt by 32 hexadecimal digits, among which '.' and '-' are passed over. Other text does not compile.
consteval std::array<std::uint8_t, 16> parseHexLiteral(std::string_view text) {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t digits = 0;
    for (const char character : text) {
        if (character == '.' || character == '-')
            continue;
        check(hexDigitValue(character) >= 0, "hexadecimal digit");
        auto& byte = bytes.at(digits++ / 2);
        byte = static_cast<std::uint8_t>(byte << 4 | hexDigitValue(character));
    }
    check(digits == 2 * bytes.size(), "16 bytes");
    return bytes;
}

} // namespace vexa::util
