#pragma once

#include "vexa/util/klv_key.h"

namespace vexa {

/// The key of an XML document that travels among the sets of header metadata.
inline constexpr KLVKey xmlMetadataKey = "06.0e.2b.34.01.01.01.05.03.01.02.20.01.00.00.00"_ul;

} // namespace vexa
