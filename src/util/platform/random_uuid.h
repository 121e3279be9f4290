#pragma once

#include "vexa/util/uid.h"

#include <optional>

namespace vexa::platform {

/// A version 4 UUID from the operating system, or nothing when it cannot supply one.
std::optional<MXFUID> randomUUID();

} // namespace vexa::platform
