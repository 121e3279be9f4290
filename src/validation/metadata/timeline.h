#pragma once

#include "vexa/formats/master_metadata.h"

namespace vexa {

/// The timing that all timeline tracks of a package share. The defaults stand for a package that states none.
struct Timeline {
    MXFRational editRate{0, 0};
    std::int64_t origin = 0;
    std::int64_t duration = unknownDuration;
};

} // namespace vexa
