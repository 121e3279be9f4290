#pragma once

#include "vexa/util/klv_key.h"

#include <vector>

namespace vexa {

/// The dark keys of the items that a user-defined set of this kind writes first, in order; none for an unknown kind.
std::vector<KLVKey> userItemOrder(const KLVKey& setIdentifier);

} // namespace vexa
