#include "vexa/mxf/container/intra_indexer.h"

namespace vexa {

MXFGCIntraIndexer::MXFGCIntraIndexer(MXFGCStructureHandler& downstream, const Locator& locator,
                                     MXFIndexTableSegment& segment)
    : MXFGCIndexer(downstream, locator), segment_(segment) {}

void MXFGCIntraIndexer::indexEditUnit(std::uint64_t editUnitOffset, const std::vector<std::uint32_t>& elementOffsets) {
    constexpr std::uint8_t randomAccess = 0x80;
    segment_.indexEntryArray.push_back(
        {.flags = randomAccess, .streamOffset = editUnitOffset, .sliceOffsets = elementOffsets});
    ++segment_.indexDuration;
}

} // namespace vexa
