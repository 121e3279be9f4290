/*
 * Tells whether the partitions of a file stand in order, which body SID its essence has and which
 * partition to take the metadata from. The last two fail when the list holds no answer.
 */
#include "vexa/mxf/index/partition_list.h"

#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/check.h"

#include <algorithm>
#include <tuple>

namespace vexa {
namespace {

// A footer may follow anything, but nothing except another footer may follow it. Other partitions
// go by body SID, then by offset: (1, 500) may precede (2, 0) but not (1, 0).
bool isOutOfOrder(const MXFPartitionRecord& previous, const MXFPartitionRecord& current) {
    if (isFooterPartitionKey(current.key))
        return false;
    return isFooterPartitionKey(previous.key) || std::tie(current.pack.bodySID, current.pack.bodyOffset) <
                                                     std::tie(previous.pack.bodySID, previous.pack.bodyOffset);
}

bool hasMetadata(const MXFPartitionRecord& record) {
    return record.pack.headerByteCount != 0;
}

} // namespace

bool isSorted(const MXFPartitionList& partitions) {
    const auto& records = partitions.records;
    return std::adjacent_find(records.begin(), records.end(), isOutOfOrder) == records.end();
}

std::uint32_t getEssenceBodySID(const MXFPartitionList& partitions) {
    for (const MXFPartitionRecord& record : partitions.records) {
        if (record.pack.bodySID != 0)
            return record.pack.bodySID;
    }
    util::fail("found partition with essence (non-zero bodySID)");
}

std::uint32_t getMetadataPartitionIndex(const MXFPartitionList& partitions) {
    util::check(!partitions.empty(), "found partitions");
    const auto& records = partitions.records;
    // Metadata in a closed first partition is preferred, then that of a footer at the end; a first
    // partition that is not closed is the last resort.
    if (isClosedPartitionKey(records.front().key) && hasMetadata(records.front()))
        return 0;
    if (isFooterPartitionKey(records.back().key) && hasMetadata(records.back()))
        return static_cast<std::uint32_t>(records.size() - 1);
    util::check(hasMetadata(records.front()), "found partition");
    return 0;
}

} // namespace vexa
