#pragma once

#include "mxf/access/structure_reporter.h"
#include "mxf/index/file_map.h"

#include <iosfwd>

namespace vexa {

/// Adds to `map` the partitions and index table segments that it lacks, and reports the whole structure. Whatever is
/// thrown, the map holds only partitions that were read to the end of their index. Its calculator is not told.
void learnStructure(std::istream& input, FileMap& map, bool scanForPartitions, StructureReporter& reporter);

} // namespace vexa
