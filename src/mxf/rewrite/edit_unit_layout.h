#pragma once

#include "mxf/rewrite/rewritten_file.h"
#include "vexa/mxf/container/splitter.h"

#include <cstdint>
#include <map>

namespace vexa {

/// The place of an essence element in the file, together with a fill item that directly follows it.
struct ElementSlot {
    std::uint64_t position = 0;
    std::uint64_t size = 0;
    std::uint8_t berForm = 0;
};

/// Where the parts of one edit unit lie.
struct EditUnitLayout {
    std::uint64_t position = 0;
    std::uint64_t systemSize = 0; ///< Of the system item with its fill, at `position`; 0 when there is none.
    std::map<KLVKey, ElementSlot> elements;
};

/// Finds an edit unit through the index and reads its keys and lengths, but not its essence, with a fresh `splitter`.
EditUnitLayout scanEditUnit(RewrittenFile& file, std::uint32_t bodySID, std::uint64_t editUnit,
                            MXFGCSplitter& splitter);

} // namespace vexa
