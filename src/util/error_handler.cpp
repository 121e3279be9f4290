/*
 * Holds the destructors of `Locator` and `ErrorHandler`, defined out of line.
 */
#include "vexa/util/error_handler.h"

namespace vexa {

Locator::~Locator() = default;

ErrorHandler::~ErrorHandler() = default;

} // namespace vexa
