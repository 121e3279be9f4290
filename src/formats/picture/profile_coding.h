#pragma once

#include "vexa/util/klv_key.h"

#include <cstdint>

namespace vexa {

/// A row of a table that maps between profile numbers and picture coding labels.
struct ProfileCoding {
    std::uint16_t profile;
    KLVKey coding;
};

} // namespace vexa
