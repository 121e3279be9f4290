/*
 * Answers questions about a file from the lists in FileMap. The segment search relies on
 * segmentsSorted, so examineSegments has to run again whenever the segments change.
 */
#include "mxf/index/file_map.h"

#include "mxf/index/segment_search.h"
#include "vexa/util/check.h"

#include <utility>

namespace vexa {

std::uint32_t FileMap::resolveBodySID(std::uint32_t bodySID) const {
    return bodySID != 0 ? bodySID : getEssenceBodySID(partitions);
}

std::uint64_t FileMap::streamOffset(std::uint32_t bodySID, std::uint64_t editUnit) const {
    // The search takes signed edit units. One of 2^63 or more would turn negative in the cast
    // below, so it fails here instead.
    util::check(std::in_range<std::int64_t>(editUnit), segment_search::foundEditUnit);
    return segment_search::streamOffset(segments, segmentsSorted, bodySID, static_cast<std::int64_t>(editUnit));
}

void FileMap::examineSegments() {
    segmentsSorted = segment_search::isSorted(segments);
}

} // namespace vexa
