#pragma once

#include "vexa/util/error_handler.h"

#include <stdexcept>

namespace vexa {

/// Reports a fatal error, when there is a handler, and throws its text as a `std::runtime_error`.
[[noreturn]] inline void failFatally(ErrorHandler* handler, const util::uuid& id, const std::string& text) {
    if (handler)
        handler->fatalError(id, text);
    throw std::runtime_error(text);
}

} // namespace vexa
