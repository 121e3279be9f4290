#include "mxf/index/file_map.h"

#include "vexa/util/check.h"

#include <utility>

namespace vexa {

std::uint32_t FileMap::resolveBodySID(std::uint32_t bodySID) const {
    return bodySID != 0 ? bodySID : getEssenceBodySID(partitions);
}

std::uint64_t FileMap::streamOffset(std::uint32_t bodySID, std::uint64_t editUnit) const {
    util::check(std::in_range<std::int64_t>(editUnit), "found edit unit in index");
    return calculator.getStreamOffset(bodySID, static_cast<std::int64_t>(editUnit));
}

} // namespace vexa
