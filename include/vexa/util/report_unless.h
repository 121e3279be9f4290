#pragma once

#include "vexa/util/error_handler.h"

#include <string>
#include <string_view>

namespace vexa {

/// Reports an error to the handler, when there is one, unless ok holds. Returns ok.
inline bool errorUnless(bool ok, const util::uuid& id, std::string_view text, ErrorHandler* handler) {
    if (!ok && handler != nullptr)
        handler->error(id, std::string(text));
    return ok;
}

/// Reports a warning to the handler, when there is one, unless ok holds. Returns ok.
inline bool warningUnless(bool ok, const util::uuid& id, std::string_view text, ErrorHandler* handler) {
    if (!ok && handler != nullptr)
        handler->warning(id, std::string(text));
    return ok;
}

} // namespace vexa
