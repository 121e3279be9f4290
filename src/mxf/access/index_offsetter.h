#pragma once

#include "vexa/mxf/index/index_calculator.h"

#include <map>

namespace vexa {

/// Passes segments on with positions in the file in place of the stream offsets of their entries.
class MXFIndexOffsetter : public MXFIndexHandler {
public:
    /// Both must outlive the offsetter.
    MXFIndexOffsetter(MXFIndexHandler& next, const MXFPartitionList& partitions);

    void startIndex() override { next_.startIndex(); }
    void endIndex() override { next_.endIndex(); }
    void indexTableSegment(const MXFIndexTableSegment& segment) override;

private:
    MXFIndexHandler& next_;
    /// Index partitions and other streams between them would force a linear search for every entry.
    std::map<std::uint32_t, MXFPartitionList> partitionsByBodySID_;
    MXFIndexCalculator calculator_{nullptr, nullptr, true};
    const MXFPartitionList* current_ = nullptr;
};

} // namespace vexa
