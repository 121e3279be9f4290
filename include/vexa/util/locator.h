#pragma once

#include "vexa/util/export.h"

#include <ios>

namespace vexa {

/// Tells where in a stream the current event or finding lies.
class VEXA_API Locator {
public:
    virtual ~Locator();

    /// The position that belongs to the current event, or -1 when there is none.
    virtual const std::streampos& streampos() const = 0;
};

} // namespace vexa
