#pragma once

#include "vexa/klv/handler.h"

#include <cstdint>
#include <exception>
#include <iosfwd>

namespace vexa {

/// How a read ended that may have met the end of the file, or bytes that are not what was hoped for.
struct ReadAttempt {
    bool cutShort = false;     ///< The file ended first.
    std::exception_ptr damage; ///< What was thrown although the bytes were there.

    bool succeeded() const { return !cutShort && !damage; }

    void throwDamage() const {
        if (damage)
            std::rethrow_exception(damage);
    }
};

/// Reads KLV from `start` until `stop` is raised or `end` (-1: none) is reached, and leaves the stream's state clear.
/// Only a failure of the device is thrown.
ReadAttempt attemptRead(std::istream& input, KLVHandler& handler, std::uint64_t start, const std::streampos& end,
                        const bool& stop);

} // namespace vexa
