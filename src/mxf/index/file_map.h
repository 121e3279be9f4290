#pragma once

#include "vexa/mxf/index/index_calculator.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// What the random reader and the rewriter know of a file: its partitions and segments, the calculator over them, and
/// the handlers through which a caller can fill them.
struct FileMap {
    FileMap() = default;
    FileMap(const FileMap&) = delete;
    FileMap& operator=(const FileMap&) = delete;

    /// The body SID itself, or for 0 the first that has essence.
    std::uint32_t resolveBodySID(std::uint32_t bodySID) const;

    /// The stream offset of an edit unit; throws as the calculator does.
    std::uint64_t streamOffset(std::uint32_t bodySID, std::uint64_t editUnit) const;

    MXFPartitionList partitions;
    std::vector<MXFIndexTableSegment> segments;
    MXFIndexCalculator calculator{&partitions, &segments, true};
    MXFIndexCalculator::InitializingStructureHandler structureInput{partitions, &calculator};
    MXFIndexCalculator::InitializingIndexHandler indexInput{segments, &calculator};
};

} // namespace vexa
