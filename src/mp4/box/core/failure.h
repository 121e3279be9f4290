#pragma once

#include "mp4/box/interface/types.h"

#include <optional>

namespace vexa::box {

using enum qz9_retcode;

/// Carries a result code up to the interface function that returns it.
struct Failure {
    qz9_retcode code;
};

/// Ends the current interface call with `code`.
[[noreturn]] inline void fail(qz9_retcode code) {
    throw Failure{code};
}

/// Fails with `otherwise` unless the condition holds.
inline void require(bool condition, qz9_retcode otherwise = malformed) {
    if (!condition) {
        fail(otherwise);
    }
}

/// What an optional or a pointer holds; fails with `otherwise` when it is empty.
template <class Optional>
auto& present(Optional&& optional, qz9_retcode otherwise = notFound) {
    require(static_cast<bool>(optional), otherwise);
    return *optional;
}

/// The optional that `attempt` returns, or an empty one when it fails with `code`.
template <class Attempt>
auto unless(qz9_retcode code, Attempt attempt) -> decltype(attempt()) {
    try {
        return attempt();
    } catch (const Failure& failure) {
        require(failure.code == code, failure.code);
        return std::nullopt;
    }
}

/// Element number `n` of a list, counted from 1; `notFound` when there is none.
template <class Container>
auto& nth(Container& list, std::uint32_t n) {
    require(n >= 1 && n <= list.size(), notFound);
    return list[n - 1];
}

/// The size of a list, which its memory block keeps within 32 bits.
template <class Container>
std::uint32_t countOf(const Container& list) {
    return static_cast<std::uint32_t>(list.size());
}

} // namespace vexa::box
