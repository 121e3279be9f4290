#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>

namespace vexa {

/// The schema version in the scheme key of a NonRealTimeMeta document: the inverse of `privateKey`. Throws
/// `util::assertion_failure` for any other key.
VEXA_API std::uint8_t nrtDMSchemeVersion(const KLVKey& label);

} // namespace vexa
