#pragma once

#include "vexa/formats/essence/elements.h"
#include "vexa/mxf/index/index_table_segment.h"
#include "vexa/mxf/structure/partition_pack.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// Makes `segment` the empty first segment of content packages with these elements: it gets a delta entry for the
/// system item and for each element, and an `editUnitByteCount` when all elements have a constant size.
VEXA_API void initialiseIndexSegment(const std::vector<EssenceElement>& elements, MXFRational editRate,
                                     std::uint32_t indexSID, std::uint32_t bodySID, std::uint32_t systemItemByteCount,
                                     MXFIndexTableSegment& segment);

/// Where the footer begins when the header partition of `pack` holds all edit units; 0 for a duration with all bits
/// set. A `packByteCount` of 0 stands for the pack aligned to the KAG. Throws `util::assertion_failure` for an
/// `editUnitByteCount` of 0.
VEXA_API std::uint64_t footerPartitionOffset(const MXFPartitionPack& pack, std::uint64_t packByteCount,
                                             std::uint32_t editUnitByteCount, std::uint64_t duration,
                                             std::uint32_t kagSize);

} // namespace vexa
