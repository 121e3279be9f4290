/*
 * Turns a failed condition into an `assertion_failure` whose message names that condition.
 */
#include "vexa/util/check.h"

namespace vexa::util {

assertion_failure::assertion_failure(const std::string& condition)
    : std::runtime_error("assertion failure: " + condition) {}

assertion_failure::~assertion_failure() = default;

void fail(std::string_view condition) {
    throw assertion_failure(std::string(condition));
}

} // namespace vexa::util
