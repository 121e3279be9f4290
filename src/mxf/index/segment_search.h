#pragma once

#include "util/wrapping_math.h"
#include "vexa/mxf/index/index_table_segment.h"
#include "vexa/util/check.h"
#include "vexa/util/checked_math.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

/// \file
/// The search for the segment and the stream offset of an edit unit, over the segments that a caller gives the index
/// calculator and over those that the random reader keeps in its own form. A kind of segment offers `fieldsOf`,
/// `entryCountOf` and `streamOffsetOf`.

namespace vexa {

inline const MXFIndexTableSegment& fieldsOf(const MXFIndexTableSegment& segment) {
    return segment;
}

inline std::size_t entryCountOf(const MXFIndexTableSegment& segment) {
    return segment.indexEntryArray.size();
}

inline std::uint64_t streamOffsetOf(const MXFIndexTableSegment& segment, std::size_t entry) {
    return segment.indexEntryArray[entry].streamOffset;
}

/// The last element for which `isAtOrBefore` holds, in a list where all such come first; null when there is none.
template <typename T, typename Predicate>
const T* findLast(const std::vector<T>& list, Predicate isAtOrBefore) {
    const auto after = std::partition_point(list.begin(), list.end(), isAtOrBefore);
    return after == list.begin() ? nullptr : &after[-1];
}

namespace segment_search {

inline constexpr std::string_view foundEditUnit = "found edit unit in index";

inline bool isOutOfOrder(const MXFIndexTableSegment& previous, const MXFIndexTableSegment& current) {
    if (current.bodySID != previous.bodySID)
        return current.bodySID < previous.bodySID;
    if (current.indexStartPosition >= previous.indexStartPosition)
        return false;
    return current.indexDuration <= previous.indexDuration ||
           util::wrappingDistance(previous.indexDuration, current.indexDuration) <
               util::wrappingDistance(current.indexStartPosition, previous.indexStartPosition);
}

inline bool hasConstantSize(const MXFIndexTableSegment& segment) {
    return segment.editUnitByteCount != 0;
}

/// A constant-size stream whose first edit unit differs from the rest has one such segment, and one from edit unit 1.
inline bool holdsOnlyFirstEditUnit(const MXFIndexTableSegment& segment) {
    return segment.indexStartPosition == 0 && segment.indexDuration == 1;
}

inline bool covers(const MXFIndexTableSegment& segment, std::uint32_t bodySID, std::int64_t editUnit) {
    if (segment.bodySID != bodySID)
        return false;
    if (hasConstantSize(segment))
        return editUnit == 0 ? segment.indexStartPosition != 1 : editUnit > 0 && !holdsOnlyFirstEditUnit(segment);
    return segment.indexStartPosition <= editUnit &&
           std::cmp_less(util::wrappingDistance(segment.indexStartPosition, editUnit), segment.indexDuration);
}

/// Whether the segments stand by body SID, and none both starts and ends before its predecessor.
template <typename Segment>
bool isSorted(const std::vector<Segment>& segments) {
    return std::adjacent_find(segments.begin(), segments.end(), [](const Segment& previous, const Segment& current) {
               return isOutOfOrder(fieldsOf(previous), fieldsOf(current));
           }) == segments.end();
}

/// The segment that covers an edit unit, searched by bisection when the list is `sorted`.
template <typename Segment>
const Segment& find(const std::vector<Segment>& segments, bool sorted, std::uint32_t bodySID, std::int64_t editUnit) {
    if (sorted) {
        const Segment* candidate = findLast(segments, [&](const Segment& segment) {
            const MXFIndexTableSegment& fields = fieldsOf(segment);
            return std::tie(fields.bodySID, fields.indexStartPosition) <= std::tie(bodySID, editUnit);
        });
        if (candidate && covers(fieldsOf(*candidate), bodySID, editUnit))
            return *candidate;
    }
    // Even in a sorted list, variable-size segments may overlap and so hide one another from the bisection.
    for (const Segment& segment : segments) {
        const MXFIndexTableSegment& fields = fieldsOf(segment);
        if (covers(fields, bodySID, editUnit) && !(sorted && hasConstantSize(fields)))
            return segment;
    }
    util::fail(foundEditUnit);
}

/// The stream offset of an edit unit.
template <typename Segment>
std::uint64_t streamOffset(const std::vector<Segment>& segments, bool sorted, std::uint32_t bodySID,
                           std::int64_t editUnit) {
    const Segment& segment = find(segments, sorted, bodySID, editUnit);
    const MXFIndexTableSegment& fields = fieldsOf(segment);
    const std::uint64_t entry = util::wrappingDistance(fields.indexStartPosition, editUnit);
    if (!hasConstantSize(fields)) {
        util::check(entry < entryCountOf(segment), foundEditUnit);
        return streamOffsetOf(segment, static_cast<std::size_t>(entry));
    }
    std::uint64_t segmentOffset = 0;
    if (fields.indexStartPosition != 0) {
        util::check(fields.indexStartPosition == 1, "valid CBE index start position");
        const MXFIndexTableSegment& first = fieldsOf(find(segments, sorted, bodySID, 0));
        util::check(holdsOnlyFirstEditUnit(first), "valid CBE index segment");
        segmentOffset = first.editUnitByteCount;
    }
    const auto withinSegment = util::checkedMultiply(entry, fields.editUnitByteCount);
    const auto offset = util::checkedAdd(segmentOffset, util::present(withinSegment, foundEditUnit));
    return util::present(offset, foundEditUnit);
}

} // namespace segment_search
} // namespace vexa
