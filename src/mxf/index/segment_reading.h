#pragma once

#include "vexa/mxf/header/primed_set_parser.h"
#include "vexa/mxf/index/index_table_segment.h"

namespace vexa {

/// Decodes and checks a segment as `MXFIndexParser` does, and notes where its set stands.
MXFIndexTableSegment readIndexTableSegment(const MXFPrimedSet& set, ErrorHandler* errorHandler);

/// Decodes every property but the index entries, as `parseIndexTableSegment` does, for a caller that keeps the entries
/// in a form of its own.
void parseIndexTableSegmentFields(const MXFPrimedSet& set, MXFIndexTableSegment& segment, ErrorHandler* errorHandler);

} // namespace vexa
