#pragma once

#include "vexa/util/export.h"
#include "vexa/util/locator.h"
#include "vexa/util/uuid.h"

#include <string>

namespace vexa {

/// Receives the findings of a read. An exception thrown here ends the read and reaches its caller.
class VEXA_API ErrorHandler {
public:
    virtual ~ErrorHandler();

    /// Gives the locator of the pass that is about to begin. It is valid only until the read call returns.
    virtual void setLocator(const Locator& locator) = 0;

    /// A reading pass begins. Passes may nest.
    virtual void startStream() = 0;

    /// The pass that began last has ended.
    virtual void endStream() = 0;

    /// The input deviates from what the kit itself would write; reading goes on.
    virtual void warning(const util::uuid& id, const std::string& text) = 0;

    /// The input is damaged or contradicts itself; reading goes on.
    virtual void error(const util::uuid& id, const std::string& text) = 0;

    /// Reading cannot go on; an exception with the same text follows.
    virtual void fatalError(const util::uuid& id, const std::string& text) = 0;
};

} // namespace vexa
