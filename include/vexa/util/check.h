#pragma once

#include "vexa/util/export.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vexa::util {

/// A broken precondition, invariant or expectation.
class VEXA_API assertion_failure : public std::runtime_error {
public:
    /// `condition` states what should have held; `what()` is "assertion failure: " followed by it.
    explicit assertion_failure(const std::string& condition);
    ~assertion_failure() override;
};

/// Throws `assertion_failure`; `condition` states what should have held.
[[noreturn]] VEXA_API void fail(std::string_view condition);

/// Throws `assertion_failure` with `condition` unless it `holds`.
constexpr void check(bool holds, std::string_view condition) {
    if (!holds) [[unlikely]]
        fail(condition);
}

/// Throws `assertion_failure` with `condition` when a pointer or an optional is empty.
template <typename Pointer>
constexpr void checkPresent(const Pointer& pointer, std::string_view condition) {
    check(static_cast<bool>(pointer), condition);
}

/// The object behind a pointer or an optional; throws `assertion_failure` with `condition` when there is none.
template <typename Pointer>
constexpr auto& present(Pointer&& pointer, std::string_view condition) {
    checkPresent(pointer, condition);
    return *pointer;
}

} // namespace vexa::util
