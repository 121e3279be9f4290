#pragma once

#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <iosfwd>

namespace vexa {

/// The longest run-in that a file may have (SMPTE ST 377-1, 6.5).
inline constexpr std::uint32_t maximumRunIn = 65535;

/// Finds the header partition pack behind the bytes that may precede it.
class VEXA_API MXFRunInSkipper {
public:
    virtual ~MXFRunInSkipper() = default;

    /// Sets where a failure is reported before it is thrown; it may be null and is not owned.
    virtual void setErrorHandler(ErrorHandler* errorHandler);

    /// Moves the stream to the next partition pack key and returns the number of bytes passed. Throws
    /// `std::runtime_error` when they would be more than `maximum`, or when the stream ends or fails.
    virtual std::uint32_t skipRunIn(std::istream& input, std::uint32_t maximum);

private:
    ErrorHandler* errorHandler_ = nullptr;
};

} // namespace vexa
