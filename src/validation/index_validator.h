#pragma once

#include "validation/cross_validator.h"
#include "vexa/mxf/index/index_handler.h"
#include "vexa/mxf/index/index_table_segment.h"

namespace vexa {

/// Has the edit rate and the stream identifiers of each index table segment compared with the rest of the file, and
/// passes every event on.
class VEXAIndexValidator final : public MXFIndexHandler {
public:
    /// Neither is owned. All findings are those of `cross`, and go to its error handler.
    VEXAIndexValidator(MXFIndexHandler& next, VEXACrossValidator& cross) : next_(next), cross_(cross) {}

    void startIndex() override { next_.startIndex(); }
    void endIndex() override { next_.endIndex(); }

    void indexTableSegment(const MXFIndexTableSegment& segment) override {
        cross_.indexEditRate(segment.indexEditRate);
        cross_.bodySID(segment.bodySID);
        cross_.indexSID(segment.indexSID);
        next_.indexTableSegment(segment);
    }

private:
    MXFIndexHandler& next_;
    VEXACrossValidator& cross_;
};

} // namespace vexa
