/*
 * Gathers the partitions and index segments that a parser reports, and gives the calculator a
 * pointer to each list when the stream or the index ends. Both lists are emptied at the next
 * start.
 */
#include "vexa/mxf/index/index_calculator.h"

#include <utility>

namespace vexa {

void MXFIndexCalculator::InitializingStructureHandler::runIn(std::uint64_t length) {
    partitions_.runIn = length;
    runInSeen_ = true;
}

void MXFIndexCalculator::InitializingStructureHandler::startStream() {
    // A run-in is reported before startStream, so its length is kept here; resetting the flag
    // makes a later stream without one start from 0.
    if (!std::exchange(runInSeen_, false))
        partitions_.runIn = 0;
    partitions_.records.clear();
}

void MXFIndexCalculator::InitializingStructureHandler::endStream(bool) {
    if (calculator_)
        calculator_->setPartitions(&partitions_);
}

void MXFIndexCalculator::InitializingStructureHandler::partitionPack(const KLVKey& key, const MXFPartitionPack& pack,
                                                                     std::uint64_t packByteCount) {
    partitions_.records.push_back({key, pack.thisPartition, pack, packByteCount});
}

void MXFIndexCalculator::InitializingIndexHandler::startIndex() {
    segments_.clear();
}

void MXFIndexCalculator::InitializingIndexHandler::endIndex() {
    if (calculator_)
        calculator_->setSegments(&segments_);
}

void MXFIndexCalculator::InitializingIndexHandler::indexTableSegment(const MXFIndexTableSegment& segment) {
    // Stores a copy, since MXFIndexParser reuses its segment.
    segments_.push_back(segment);
}

} // namespace vexa
