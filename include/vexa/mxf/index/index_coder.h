#pragma once

#include "vexa/klv/filler.h"
#include "vexa/klv/monitor.h"
#include "vexa/klv/write_element.h"
#include "vexa/mxf/index/index_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// Replaces `items` by the segment's properties in their order in a file; a zero `instanceUID` is coded as a fresh one.
/// `codesDefaultValues` keeps `editUnitByteCount`, `indexSID`, `sliceCount` and `indexEntryArray` even when they are
/// zero or empty. Throws `util::assertion_failure` when the index entries differ in size.
VEXA_API void codeIndexTableSegment(KLVLocalItems& items, const MXFIndexTableSegment& segment, bool codesDefaultValues);

/// Turns each run of index table segments into a KLV stream, with fill between the segments but none after the last.
/// Events out of order throw `util::assertion_failure`.
class VEXA_API MXFIndexCoder : public MXFIndexHandler {
public:
    /// `output` must outlive the coder.
    explicit MXFIndexCoder(KLVHandler& output) : monitor_(&output) {}
    MXFIndexCoder(const MXFIndexCoder&) = delete;
    MXFIndexCoder& operator=(const MXFIndexCoder&) = delete;

    void startIndex() override;
    void endIndex() override;
    void indexTableSegment(const MXFIndexTableSegment& segment) override;

    /// Sets the multiple to which segments are padded from the next run on: 512 until then, 0 for no fill.
    void setAlignment(std::uint32_t alignment) { alignment_ = alignment; }

    /// Whether properties are written even with their default value; see `codeIndexTableSegment`.
    virtual bool codesDefaultValues() const { return true; }

private:
    std::uint32_t alignment_ = 512;
    KLVMonitor monitor_;
    KLVFiller filler_{&monitor_};
    bool inRun_ = false;
};

} // namespace vexa
