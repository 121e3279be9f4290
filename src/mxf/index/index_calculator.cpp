/*
 * Translates between edit units, stream offsets and file offsets by searching borrowed lists of
 * index segments and partitions. An edit unit leads to a stream offset through the segments, and a
 * stream offset to a file offset through the partition that holds it. The setters record whether
 * each list is sorted, and the searches choose their method by that flag. The lists are not
 * copied: they must outlive their use here and be set again after a change, or the flags may no
 * longer fit them.
 */
#include "vexa/mxf/index/index_calculator.h"

#include "mxf/index/file_position.h"
#include "mxf/index/segment_search.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/check.h"

#include <algorithm>

namespace vexa {
namespace {

using Segment = MXFIndexTableSegment;

// Shared by both partition searches and by getFileOffset, so a stream offset without a place in
// the file gives the same message in each case.
constexpr std::string_view foundStreamOffset = "found partition for streamOffset";

} // namespace

bool isSorted(const std::vector<Segment>& segments) {
    return segment_search::isSorted(segments);
}

// The first segment with the body SID decides; later ones are not compared with it. Fails if there
// is none.
std::uint32_t getIndexSID(const std::vector<Segment>& segments, std::uint32_t bodySID) {
    for (const Segment& segment : segments) {
        if (segment.bodySID == bodySID)
            return segment.indexSID;
    }
    util::fail("found bodySID in index");
}

MXFIndexCalculator::MXFIndexCalculator(const MXFPartitionList* partitions, const std::vector<Segment>* segments,
                                       bool sortedSearch)
    : partitions_(partitions), segments_(segments) {
    setSortedSearch(sortedSearch);
}

MXFIndexCalculator::~MXFIndexCalculator() = default;

void MXFIndexCalculator::setSortedSearch(bool sortedSearch) {
    sortedSearch_ = sortedSearch;
    // Both flags depend on sortedSearch_, so both lists are examined again.
    setSegments(segments_);
    setPartitions(partitions_);
}

void MXFIndexCalculator::setPartitions(const MXFPartitionList* partitions) {
    partitions_ = partitions;
    partitionsSorted_ = false; // Stays so when a foreign key makes the examination throw.
    partitionsSorted_ = sortedSearch_ && partitions && isSorted(*partitions);
}

void MXFIndexCalculator::setSegments(const std::vector<Segment>* segments) {
    segments_ = segments;
    segmentsSorted_ = sortedSearch_ && segments && isSorted(*segments);
}

const Segment& MXFIndexCalculator::findIndexSegment(std::uint32_t bodySID, std::int64_t editUnit) const {
    return segment_search::find(util::present(segments_, "index segments set"), segmentsSorted_, bodySID, editUnit);
}

std::uint64_t MXFIndexCalculator::getStreamOffset(std::uint32_t bodySID, std::int64_t editUnit) const {
    return segment_search::streamOffset(util::present(segments_, "index segments set"), segmentsSorted_, bodySID,
                                        editUnit);
}

const MXFPartitionRecord& MXFIndexCalculator::findPartitionByStreamOffset(std::uint32_t bodySID,
                                                                          std::uint64_t streamOffset) const {
    const auto& records = util::present(partitions_, "partitions set").records;
    const auto holdsOffset = [&](const MXFPartitionRecord& record) {
        return record.pack.bodySID == bodySID && record.pack.bodyOffset <= streamOffset;
    };
    if (!partitionsSorted_) {
        // Searching from the back finds the last match in the list, so among partitions with an
        // equal body offset the later one wins.
        const auto found = std::find_if(records.rbegin(), records.rend(), holdsOffset);
        util::check(found != records.rend(), foundStreamOffset);
        return *found;
    }
    // Partitions of lower body SIDs count as lying before the target, so that the condition can
    // hold from the start of the sorted list up to the candidate. Footers are excluded because one
    // with body SID 0 would pass that comparison despite standing at the end.
    const MXFPartitionRecord* candidate = findLast(records, [&](const MXFPartitionRecord& record) {
        return !isFooterPartitionKey(record.key) && (record.pack.bodySID < bodySID || holdsOffset(record));
    });
    // The candidate may belong to a lower body SID: if the list has body SID 1 and 2 is wanted,
    // the last partition of 1 is found and has to be rejected.
    util::check(candidate && holdsOffset(*candidate), foundStreamOffset);
    return *candidate;
}

// With the essence at 1000 and a body offset of 500, stream offset 620 gives 1000 + 120 = 1120.
// The subtraction cannot wrap, because the partition found starts at or before the stream offset.
// The search has also checked that partitions_ is set.
std::uint64_t MXFIndexCalculator::getFileOffset(std::uint32_t bodySID, std::uint64_t streamOffset) const {
    const MXFPartitionRecord& record = findPartitionByStreamOffset(bodySID, streamOffset);
    const std::uint64_t position =
        addPositions({PartitionPositions(partitions_->runIn, record).essence, streamOffset - record.pack.bodyOffset});
    util::check(position != unreachablePosition, foundStreamOffset);
    return position;
}

// The comparison is strict: with partitions at 0 and 1000, offset 1000 still gives the first and
// 1001 the second. The end of a partition's essence thus maps to that partition.
const MXFPartitionRecord& MXFIndexCalculator::findPartitionByFileOffset(std::uint64_t fileOffset) const {
    const MXFPartitionList& partitions = util::present(partitions_, "partitions set");
    const MXFPartitionRecord* found = findLast(partitions.records, [&](const MXFPartitionRecord& record) {
        return addPositions({partitions.runIn, record.offset}) < fileOffset;
    });
    return util::present(found, "found partition for fileOffset");
}

// Reverses getFileOffset for a position in the essence: 500 + 1120 - 1000 = 620.
std::uint64_t MXFIndexCalculator::getStreamOffset(std::uint64_t fileOffset) const {
    const MXFPartitionRecord& record = findPartitionByFileOffset(fileOffset);
    return record.pack.bodyOffset + fileOffset - PartitionPositions(partitions_->runIn, record).essence;
}

} // namespace vexa
