#pragma once

#include "mxf/access/read_attempt.h"
#include "mxf/index/indexed_segment.h"
#include "vexa/mxf/index/partition_list.h"

#include <optional>
#include <vector>

namespace vexa {

/// What was found at the offset of a partition.
struct PartitionRead : ReadAttempt {
    std::optional<MXFPartitionRecord> record; ///< Present when the pack was read, whatever happened after it.
    std::vector<IndexedSegment> segments;

    bool isWhole() const { return record && succeeded(); }
};

/// Reads only the pack of the partition at `offset`. Throws as `attemptRead` does.
PartitionRead readPartitionPack(std::istream& input, std::uint64_t runIn, std::uint64_t offset);

/// Reads the pack and the index table segments, unless those belong to the non-zero `skippedIndexSID`.
PartitionRead readPartitionIndex(std::istream& input, std::uint64_t runIn, std::uint64_t offset,
                                 std::uint32_t skippedIndexSID);

} // namespace vexa
