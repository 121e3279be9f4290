#pragma once

#include "vexa/mxf/container/indexer.h"
#include "vexa/mxf/index/index_table_segment.h"
#include "vexa/util/export.h"

namespace vexa {

/// Indexes essence whose edit units can each be decoded alone: every entry is a random access point.
class VEXA_API MXFGCIntraIndexer : public MXFGCIndexer {
public:
    /// Appends to `segment`. All three must outlive the indexer.
    MXFGCIntraIndexer(MXFGCStructureHandler& downstream, const Locator& locator, MXFIndexTableSegment& segment);

    void indexEditUnit(std::uint64_t editUnitOffset, const std::vector<std::uint32_t>& elementOffsets) override;

private:
    MXFIndexTableSegment& segment_;
};

} // namespace vexa
