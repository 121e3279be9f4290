#pragma once

#include "vexa/util/bytes.h"

#include <algorithm>

namespace vexa {

/// Empties `value` and makes room for `length` bytes, as far as a length from a file can be trusted.
inline void startCollectingValue(Bytes& value, std::uint64_t length) {
    constexpr std::uint64_t maximumAhead = 65536;
    value.clear();
    value.reserve(static_cast<std::size_t>(std::min(length, maximumAhead)));
}

/// Appends the bytes of one value event.
inline void collectValue(Bytes& value, const char* data, std::uint64_t size) {
    const ByteSpan piece = util::asBytes(data, static_cast<std::size_t>(size));
    value.insert(value.end(), piece.begin(), piece.end());
}

} // namespace vexa
