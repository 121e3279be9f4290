#pragma once

#include "support/bytes.h"
#include "vexa/klv/fill_item.h"
#include "vexa/util/klv_key.h"

#include <string>
#include <vector>

namespace vexa::test::gc {

using Lines = std::vector<std::string>;

inline constexpr KLVKey systemPackKey = "06.0e.2b.34.02.05.01.01.0d.01.03.01.04.01.01.00"_ul;
inline constexpr KLVKey packageSetKey = "06.0e.2b.34.02.43.01.01.0d.01.03.01.04.01.02.01"_ul;
inline constexpr KLVKey pictureKey = "06.0e.2b.34.01.02.01.01.0d.01.03.01.15.01.05.00"_ul;
inline constexpr KLVKey soundKey = "06.0e.2b.34.01.02.01.01.0d.01.03.01.16.01.01.00"_ul;

/// An element with a four-byte length.
inline Bytes element(const KLVKey& key, ByteSpan value) {
    Bytes length{0x83, 0, 0, 0};
    util::storeBigEndian(&length[1], value.size(), 3);
    return join({key.bytes, length, value});
}

/// A fill item of `size` bytes in all.
inline Bytes fill(std::size_t size) {
    return element(fillItemKey, Bytes(size - 20));
}

} // namespace vexa::test::gc
