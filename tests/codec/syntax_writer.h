#pragma once

#include "support/bytes.h"

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>

namespace vexa::test {

/// The low `width` bits of `value` as binary digits.
inline std::string binary(std::uint64_t value, std::uint64_t width) {
    std::string digits;
    while (width-- > 0)
        digits += (value >> width & 1) != 0 ? '1' : '0';
    return digits;
}

/// The binary digits of one syntax element: "101" as it stands, "u8:66", "ue:3" or "se:-2".
inline std::string digitsOf(const std::string& element) {
    const std::size_t colon = element.find(':');
    if (colon == std::string::npos)
        return element;
    std::int64_t value = std::stoll(element.substr(colon + 1));
    if (element[1] != 'e')
        return binary(static_cast<std::uint64_t>(value), std::stoull(element.substr(1)));
    if (element[0] == 's')
        value = value > 0 ? 2 * value - 1 : -2 * value;
    const auto code = static_cast<std::uint64_t>(value) + 1;
    return binary(code, 127U - 2U * static_cast<unsigned>(std::countl_zero(code)));
}

/// The bytes of blank-separated elements, padded with zero bits; "ue:3*4" repeats an element.
inline Bytes bits(const std::string& syntax) {
    std::string digits;
    std::istringstream elements(syntax);
    for (std::string element; elements >> element;) {
        const std::size_t star = element.find('*');
        for (int count = star == std::string::npos ? 1 : std::stoi(element.substr(star + 1)); count > 0; --count)
            digits += digitsOf(element.substr(0, star));
    }
    Bytes bytes((digits.size() + 7) / 8);
    for (std::size_t i = 0; i < digits.size(); ++i)
        bytes[i / 8] |= static_cast<std::uint8_t>((digits[i] - '0') << (7 - i % 8));
    return bytes;
}

/// A start code, then the elements and a stop bit, with emulation prevention.
inline Bytes nalUnit(const std::string& syntax) {
    Bytes unit{0, 0, 1};
    for (const std::uint8_t byte : bits(syntax + " 1")) {
        if (byte <= 3 && unit.back() == 0 && unit[unit.size() - 2] == 0)
            unit.push_back(3);
        unit.push_back(byte);
    }
    return unit;
}

/// The bytes without their last `count`.
inline Bytes cut(Bytes bytes, std::size_t count) {
    bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end());
    return bytes;
}

/// A field of `width` bits, with a blank on either side.
inline std::string field(int width, std::int64_t value) {
    return " u" + std::to_string(width) + ':' + std::to_string(value) + ' ';
}

} // namespace vexa::test
