/*
 * Sorts the partitions by body SID once, then passes on a copy of each segment whose stream
 * offsets have become file positions, looked up among that stream's partitions alone.
 */
#include "mxf/access/index_offsetter.h"

#include <utility>

namespace vexa {

MXFIndexOffsetter::MXFIndexOffsetter(MXFIndexHandler& next, const MXFPartitionList& partitions) : next_(next) {
    for (const MXFPartitionRecord& record : partitions.records) {
        MXFPartitionList& stream = partitionsByBodySID_[record.pack.bodySID];
        stream.runIn = partitions.runIn;
        stream.records.push_back(record);
    }
}

void MXFIndexOffsetter::indexTableSegment(const MXFIndexTableSegment& segment) {
    const MXFPartitionList* partitions = &partitionsByBodySID_[segment.bodySID];
    // Map nodes stay in place when others are inserted, so comparing addresses tells whether the
    // calculator needs a new list.
    if (std::exchange(current_, partitions) != partitions)
        calculator_.setPartitions(partitions);
    MXFIndexTableSegment located = segment;
    for (MXFIndexEntry& entry : located.indexEntryArray)
        entry.streamOffset = calculator_.getFileOffset(segment.bodySID, entry.streamOffset);
    next_.indexTableSegment(located);
}

} // namespace vexa
