#pragma once

#include "mxf/index/file_map.h"
#include "vexa/klv/handler.h"
#include "vexa/util/error_handler.h"

#include <cstdint>
#include <iosfwd>
#include <optional>

namespace vexa {

/// A run of edit units of one essence stream.
struct EditUnitRange {
    std::uint32_t bodySID = 0;
    std::uint64_t first = 0;
    std::optional<std::uint64_t> count; ///< Nothing for all the rest.
    bool countsContentPackages = false; ///< Whether the end is found by counting, and not through the index.
};

/// Sends the KLV of the range to `handler`, as one stream for each partition. `errorHandler` may be null.
void readEditUnits(std::istream& input, const FileMap& map, const EditUnitRange& range, KLVHandler& handler,
                   ErrorHandler* errorHandler);

} // namespace vexa
