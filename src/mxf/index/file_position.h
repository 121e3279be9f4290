#pragma once

#include "vexa/mxf/index/partition_list.h"

#include <cstdint>
#include <initializer_list>

namespace vexa {

/// Stands for every position that no stream can reach. It compares as beyond the end of any file.
inline constexpr std::uint64_t unreachablePosition = std::uint64_t{1} << 63;

/// The sum of offsets and byte counts from a file, or `unreachablePosition` when it would be that or more.
constexpr std::uint64_t addPositions(std::initializer_list<std::uint64_t> terms) {
    std::uint64_t sum = 0;
    for (const std::uint64_t term : terms)
        sum = term < unreachablePosition - sum ? sum + term : unreachablePosition;
    return sum;
}

/// Where the parts of a partition start in the file.
struct PartitionPositions {
    PartitionPositions(std::uint64_t runIn, const MXFPartitionRecord& record)
        : pack(addPositions({runIn, record.offset})), metadata(addPositions({pack, record.packByteCount})),
          index(addPositions({metadata, record.pack.headerByteCount})),
          essence(addPositions({index, record.pack.indexByteCount})) {}

    std::uint64_t pack;
    std::uint64_t metadata;
    std::uint64_t index;
    std::uint64_t essence;
};

} // namespace vexa
