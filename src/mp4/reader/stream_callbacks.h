#pragma once

#include "mp4/box/interface/common.h"

namespace vexa::mp4 {

/// The services that the box library needs, for files that are pointers to `std::istream`.
qz9_init streamCallbacks();

} // namespace vexa::mp4
