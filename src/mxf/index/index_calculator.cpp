#include "vexa/mxf/index/index_calculator.h"

#include "mxf/index/file_position.h"
#include "util/wrapping_math.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/check.h"
#include "vexa/util/checked_math.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace vexa {
namespace {

using Segment = MXFIndexTableSegment;

constexpr std::string_view foundEditUnit = "found edit unit in index";
constexpr std::string_view foundStreamOffset = "found partition for streamOffset";

bool isOutOfOrder(const Segment& previous, const Segment& current) {
    if (current.bodySID != previous.bodySID)
        return current.bodySID < previous.bodySID;
    if (current.indexStartPosition >= previous.indexStartPosition)
        return false;
    return current.indexDuration <= previous.indexDuration ||
           util::wrappingDistance(previous.indexDuration, current.indexDuration) <
               util::wrappingDistance(current.indexStartPosition, previous.indexStartPosition);
}

bool hasConstantSize(const Segment& segment) {
    return segment.editUnitByteCount != 0;
}

/// A constant-size stream whose first edit unit differs from the rest has one such segment, and one from edit unit 1.
bool holdsOnlyFirstEditUnit(const Segment& segment) {
    return segment.indexStartPosition == 0 && segment.indexDuration == 1;
}

bool covers(const Segment& segment, std::uint32_t bodySID, std::int64_t editUnit) {
    if (segment.bodySID != bodySID)
        return false;
    if (hasConstantSize(segment))
        return editUnit == 0 ? segment.indexStartPosition != 1 : editUnit > 0 && !holdsOnlyFirstEditUnit(segment);
    return segment.indexStartPosition <= editUnit &&
           std::cmp_less(util::wrappingDistance(segment.indexStartPosition, editUnit), segment.indexDuration);
}

/// The last element for which `isAtOrBefore` holds, in a list where all such come first; null when there is none.
template <typename T, typename Predicate>
const T* findLast(const std::vector<T>& list, Predicate isAtOrBefore) {
    const auto after = std::partition_point(list.begin(), list.end(), isAtOrBefore);
    return after == list.begin() ? nullptr : &after[-1];
}

} // namespace

bool isSorted(const std::vector<Segment>& segments) {
    return std::adjacent_find(segments.begin(), segments.end(), isOutOfOrder) == segments.end();
}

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
    const auto& segments = util::present(segments_, "index segments set");
    if (segmentsSorted_) {
        const Segment* candidate = findLast(segments, [&](const Segment& segment) {
            return std::tie(segment.bodySID, segment.indexStartPosition) <= std::tie(bodySID, editUnit);
        });
        if (candidate && covers(*candidate, bodySID, editUnit))
            return *candidate;
    }
    // Even in a sorted list, variable-size segments may overlap and so hide one another from the bisection.
    for (const Segment& segment : segments) {
        if (covers(segment, bodySID, editUnit) && !(segmentsSorted_ && hasConstantSize(segment)))
            return segment;
    }
    util::fail(foundEditUnit);
}

std::uint64_t MXFIndexCalculator::getStreamOffset(std::uint32_t bodySID, std::int64_t editUnit) const {
    const Segment& segment = findIndexSegment(bodySID, editUnit);
    const std::uint64_t entry = util::wrappingDistance(segment.indexStartPosition, editUnit);
    if (!hasConstantSize(segment)) {
        util::check(entry < segment.indexEntryArray.size(), foundEditUnit);
        return segment.indexEntryArray[entry].streamOffset;
    }
    std::uint64_t segmentOffset = 0;
    if (segment.indexStartPosition != 0) {
        util::check(segment.indexStartPosition == 1, "valid CBE index start position");
        const Segment& first = findIndexSegment(bodySID, 0);
        util::check(holdsOnlyFirstEditUnit(first), "valid CBE index segment");
        segmentOffset = first.editUnitByteCount;
    }
    const auto withinSegment = util::checkedMultiply(entry, segment.editUnitByteCount);
    const auto offset = util::checkedAdd(segmentOffset, util::present(withinSegment, foundEditUnit));
    return util::present(offset, foundEditUnit);
}

const MXFPartitionRecord& MXFIndexCalculator::findPartitionByStreamOffset(std::uint32_t bodySID,
                                                                          std::uint64_t streamOffset) const {
    const auto& records = util::present(partitions_, "partitions set").records;
    const auto holdsOffset = [&](const MXFPartitionRecord& record) {
        return record.pack.bodySID == bodySID && record.pack.bodyOffset <= streamOffset;
    };
    if (!partitionsSorted_) {
        const auto found = std::find_if(records.rbegin(), records.rend(), holdsOffset);
        util::check(found != records.rend(), foundStreamOffset);
        return *found;
    }
    const MXFPartitionRecord* candidate = findLast(records, [&](const MXFPartitionRecord& record) {
        return !isFooterPartitionKey(record.key) && (record.pack.bodySID < bodySID || holdsOffset(record));
    });
    util::check(candidate && holdsOffset(*candidate), foundStreamOffset);
    return *candidate;
}

std::uint64_t MXFIndexCalculator::getFileOffset(std::uint32_t bodySID, std::uint64_t streamOffset) const {
    const MXFPartitionRecord& record = findPartitionByStreamOffset(bodySID, streamOffset);
    const std::uint64_t position =
        addPositions({PartitionPositions(partitions_->runIn, record).essence, streamOffset - record.pack.bodyOffset});
    util::check(position != unreachablePosition, foundStreamOffset);
    return position;
}

const MXFPartitionRecord& MXFIndexCalculator::findPartitionByFileOffset(std::uint64_t fileOffset) const {
    const MXFPartitionList& partitions = util::present(partitions_, "partitions set");
    const MXFPartitionRecord* found = findLast(partitions.records, [&](const MXFPartitionRecord& record) {
        return addPositions({partitions.runIn, record.offset}) < fileOffset;
    });
    return util::present(found, "found partition for fileOffset");
}

std::uint64_t MXFIndexCalculator::getStreamOffset(std::uint64_t fileOffset) const {
    const MXFPartitionRecord& record = findPartitionByFileOffset(fileOffset);
    return record.pack.bodyOffset + fileOffset - PartitionPositions(partitions_->runIn, record).essence;
}

} // namespace vexa
