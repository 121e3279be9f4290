#pragma once

#include "vexa/util/export.h"
#include "vexa/util/product_version.h"

#include <string>

namespace vexa {

/// The platform text that the kit writes into Identification sets. It is the same on every platform.
VEXA_API std::wstring getVEXAPlatform();

/// The version that the kit writes into Identification sets as the toolkit version.
VEXA_API MXFProductVersion getVEXAToolkitVersion();

} // namespace vexa
