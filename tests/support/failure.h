#pragma once

#include "vexa/util/check.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::test {

/// The `what()` of the `Exception` that `action` throws, or "no exception". Other exceptions pass.
template <typename Exception, typename Action>
std::string messageOf(Action&& action) {
    try {
        action();
    } catch (const Exception& exception) {
        return exception.what();
    }
    return "no exception";
}

} // namespace vexa::test

/// Expects that `statement` throws an `Exception` whose `what()` is `text`.
#define EXPECT_THROWS_TEXT(statement, Exception, text)                                                                 \
    EXPECT_EQ(::vexa::test::messageOf<Exception>([&] { (void)(statement); }), std::string(text))

/// Expects that `statement` fails the check that states `condition`.
#define EXPECT_CHECK_FAILS(statement, condition)                                                                       \
    EXPECT_THROWS_TEXT(statement, ::vexa::util::assertion_failure, std::string("assertion failure: ") + (condition))
