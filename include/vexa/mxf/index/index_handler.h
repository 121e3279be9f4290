#pragma once

#include "vexa/mxf/index/index_table_segment.h"
#include "vexa/util/export.h"

namespace vexa {

/// Receives index table segments in runs, one for the index bytes of each partition.
class VEXA_API MXFIndexHandler {
public:
    virtual ~MXFIndexHandler() = default;

    /// A run begins.
    virtual void startIndex() = 0;

    /// The run has ended.
    virtual void endIndex() = 0;

    /// One segment; the handler copies what it wants to keep.
    virtual void indexTableSegment(const MXFIndexTableSegment& segment) = 0;
};

/// Ignores every event.
class VEXA_API DullIndexHandler : public MXFIndexHandler {
public:
    void startIndex() override {}
    void endIndex() override {}
    void indexTableSegment(const MXFIndexTableSegment&) override {}
};

} // namespace vexa
