#pragma once

#include "vexa/mxf/header/primed_set_parser.h"
#include "vexa/mxf/index/index_table_segment.h"

namespace vexa {

/// Decodes and checks a segment as `MXFIndexParser` does, and notes where its set stands.
MXFIndexTableSegment readIndexTableSegment(const MXFPrimedSet& set, ErrorHandler* errorHandler);

/// As above, into `segment`, whose index entries from before are decoded over so that their memory serves again.
void readIndexTableSegment(const MXFPrimedSet& set, ErrorHandler* errorHandler, MXFIndexTableSegment& segment);

/// Decodes every property but the index entries, as `parseIndexTableSegment` does, for a caller that keeps the entries
/// in a form of its own.
void parseIndexTableSegmentFields(const MXFPrimedSet& set, MXFIndexTableSegment& segment, ErrorHandler* errorHandler);

} // namespace vexa
