#pragma once

#include "vexa/util/error_handler.h"

#include <string>

namespace vexa {

/// Reports an error to the handler, when there is one, unless ok holds. Returns ok.
inline bool errorUnless(bool ok, const util::uuid& id, const std::string& text, ErrorHandler* handler) {
    if (!ok && handler != nullptr)
        handler->error(id, text);
    return ok;
}

/// Reports a warning to the handler, when there is one, unless ok holds. Returns ok.
inline bool warningUnless(bool ok, const util::uuid& id, const std::string& text, ErrorHandler* handler) {
    if (!ok && handler != nullptr)
        handler->warning(id, text);
    return ok;
}

} // namespace vexa
