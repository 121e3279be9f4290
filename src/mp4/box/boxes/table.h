#pragma once

#include "mp4/box/core/arithmetic.h"
#include "mp4/box/core/walk.h"

namespace vexa::box {

/// Where entries of equal size lie in the file.
struct Table {
    std::uint64_t offset = 0;
    std::uint32_t width = 1;
    std::uint32_t count = 0;
};

/// The table at the start of `entries`, with no more entries than they hold.
inline Table tableIn(Span entries, std::uint32_t width, std::uint32_t declaredCount) {
    return {entries.offset, width, clampCount(declaredCount, entries.size, width)};
}

/// A full box that is an entry count and the entries.
struct CountedBox {
    std::uint8_t version;
    std::uint32_t declaredCount;
    Span entries;

    Table table(std::uint32_t width) const { return tableIn(entries, width, declaredCount); }
};

/// Reads the head of such a box.
inline CountedBox readCountedBox(const File& file, Span payload, std::uint8_t highestVersion = 0) {
    Head<8> in(file, payload);
    return {in.fullBox(highestVersion).version, in.u32(), in.tail()};
}

} // namespace vexa::box
