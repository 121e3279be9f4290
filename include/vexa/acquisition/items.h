#pragma once

#include "vexa/util/bytes.h"

#include <utility>
#include <vector>

namespace vexa {

/// Coded acquisition metadata: the type and the bytes of each item, as the metadata of a system item has them.
using AcquisitionMetadataItems = std::vector<std::pair<unsigned int, Bytes>>;

/// The type of an item that holds KLV (SMPTE ST 331).
inline constexpr unsigned int klvMetadataItemType = 0x88;

} // namespace vexa
