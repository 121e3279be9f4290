#pragma once

#include "vexa/util/value_coder.h"

#include <string>
#include <vector>

/// Short spellings of typed values, which keep a property to one line of a table.
namespace vexa::test::samples {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;
using std::string;
using std::vector;
using std::wstring;

inline constexpr MXFTimestamp timestamp{2011, 3, 4, 5, 6, 7, 8};

/// Sixteen bytes in hexadecimal: `first`, then zeros. This is the form of the three values below.
inline string sixteen(u8 first) {
    constexpr char digits[] = "0123456789abcdef";
    return string{digits[first / 16], digits[first % 16]} + string(30, '0');
}

inline KLVKey label(u8 first) {
    return KLVKey().with(0, first);
}

inline MXFUID uid(u8 first) {
    return MXFUID(label(first).bytes);
}

inline RGBALayout layout(u8 first) {
    return {{{{first, 0}}}};
}

} // namespace vexa::test::samples
