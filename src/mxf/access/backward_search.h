#pragma once

#include "mxf/access/structure_reporter.h"

#include <cstdint>
#include <iosfwd>

namespace vexa {

/// The position of the last partition pack of a file, or 0 when there is none. The file is searched from its end in
/// chunks, down to the partition at `lastKnown`; each chunk without a pack is reported.
std::uint64_t findLastPartitionPack(std::istream& input, std::uint64_t lastKnown, StructureReporter& reporter);

} // namespace vexa
