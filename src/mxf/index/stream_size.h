#pragma once

#include "vexa/klv/input_stream.h"
#include "vexa/util/check.h"

#include <cstdint>

namespace vexa {

/// The size of a seekable stream, which is left at its end. Throws `util::assertion_failure` when it cannot be told.
inline std::uint64_t streamSize(std::istream& input) {
    seekInputFromEnd(input, 0);
    const std::streampos end = tellPosition(input);
    util::check(end != std::streampos(noPosition), "successful tellg()");
    return toOffset(end);
}

} // namespace vexa
