#pragma once

#include "vexa/mxf/header/primed_set_parser.h"
#include "vexa/mxf/index/index_table_segment.h"

namespace vexa {

/// Decodes and checks a segment as `MXFIndexParser` does, and notes where its set stands.
MXFIndexTableSegment readIndexTableSegment(const MXFPrimedSet& set, ErrorHandler* errorHandler);

} // namespace vexa
