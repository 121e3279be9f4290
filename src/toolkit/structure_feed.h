#pragma once

#include "vexa/mxf/index/index_handler.h"
#include "vexa/mxf/structure/structure_handler.h"

namespace vexa {

/// Takes the structure and index of a file from a reader. A recorder starts afresh at each index run, while a
/// sequential reader sends one run for each partition, so the runs within one structure stream are joined.
class StructureFeed : public MXFStructureFilter, public MXFIndexHandler {
public:
    StructureFeed(MXFStructureHandler& partitionRecorder, MXFIndexHandler& indexRecorder)
        : MXFStructureFilter(partitionRecorder), indexRecorder_(indexRecorder) {}

    /// Whether a structure stream or an index run has ever begun.
    bool wasFed() const { return fed_; }

    void startStream() override {
        MXFStructureFilter::startStream();
        fed_ = true;
        inStream_ = true;
        indexBegun_ = false;
    }

    void endStream(bool stopped) override {
        inStream_ = false;
        MXFStructureFilter::endStream(stopped);
    }

    void startIndex() override {
        if (!inStream_ || !indexBegun_)
            indexRecorder_.startIndex();
        fed_ = true;
        indexBegun_ = true;
    }

    void endIndex() override { indexRecorder_.endIndex(); }

    void indexTableSegment(const MXFIndexTableSegment& segment) override { indexRecorder_.indexTableSegment(segment); }

private:
    MXFIndexHandler& indexRecorder_;
    bool fed_ = false;
    bool inStream_ = false;
    bool indexBegun_ = false;
};

} // namespace vexa
