#pragma once

#include "mxf/index/indexed_segment.h"
#include "vexa/mxf/index/index_calculator.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// What the random reader and the rewriter know of a file: its partitions and segments, the calculator over the
/// partitions, and the handlers through which a caller can fill them.
struct FileMap {
    /// Refills the segments from each index run, and then examines their order.
    class SegmentInput : public MXFIndexHandler {
    public:
        explicit SegmentInput(FileMap& map) : map_(map) {}

        void startIndex() override { map_.segments.clear(); }
        void endIndex() override { map_.examineSegments(); }
        void indexTableSegment(const MXFIndexTableSegment& segment) override { map_.segments.emplace_back(segment); }

    private:
        FileMap& map_;
    };

    FileMap() = default;
    FileMap(const FileMap&) = delete;
    FileMap& operator=(const FileMap&) = delete;

    /// The body SID itself, or for 0 the first that has essence.
    std::uint32_t resolveBodySID(std::uint32_t bodySID) const;

    /// The stream offset of an edit unit; throws as the calculator does.
    std::uint64_t streamOffset(std::uint32_t bodySID, std::uint64_t editUnit) const;

    /// Finds out whether the segments can be searched by bisection, as the calculator does for a list it is given.
    void examineSegments();

    MXFPartitionList partitions;
    std::vector<IndexedSegment> segments;
    bool segmentsSorted = true;
    MXFIndexCalculator calculator{&partitions, nullptr, true};
    MXFIndexCalculator::InitializingStructureHandler structureInput{partitions, &calculator};
    SegmentInput indexInput{*this};
};

} // namespace vexa
