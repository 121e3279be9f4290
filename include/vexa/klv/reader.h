#pragma once

#include "vexa/klv/handler.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <ios>

namespace vexa {

/// Turns a stream of KLV bytes into events. It owns neither of its handlers.
class VEXA_API KLVReader {
public:
    virtual ~KLVReader() = default;

    /// Sets the handler that receives the events; it may be null between reads.
    virtual void setHandler(KLVHandler* handler) = 0;
    /// The handler. Throws util::assertion_failure when there is none.
    virtual KLVHandler& handler() = 0;
    /// Sets where malformed input is reported before it is thrown; it may be null.
    virtual void setErrorHandler(ErrorHandler* errorHandler) = 0;
    /// The error handler. Throws util::assertion_failure when there is none.
    virtual ErrorHandler& errorHandler() = 0;

    /// Reads to the end of the stream from its current position, which is `start`. Throws klvutil::parse_error for
    /// malformed or short input. Whatever ends the read early, the handler gets endStream(true) first.
    virtual void read(std::istream& input, const std::streampos& start) = 0;
};

/// The KLV reader, for seekable streams and pipes alike. It reads in constant memory and seeks over large declined
/// values. Positions are counted rather than asked for, so a handler that moves the stream must move it back.
class VEXA_API GenericKLVReader : public KLVReader {
public:
    /// `handler` is not owned, and may be set later.
    explicit GenericKLVReader(KLVHandler* handler = nullptr) : handler_(handler) {}

    void setHandler(KLVHandler* handler) override;
    KLVHandler& handler() override;
    void setErrorHandler(ErrorHandler* errorHandler) override;
    ErrorHandler& errorHandler() override;
    void read(std::istream& input, const std::streampos& start) override;

    /// Also ends after the element that reaches `end` (-1: none), and as soon as `stop` is true, which is tested before
    /// the first element and after each.
    virtual void read(std::istream& input, const std::streampos& start, const std::streampos& end, const bool& stop);
    /// As above, without a stop flag.
    virtual void read(std::istream& input, const std::streampos& start, const std::streampos& end);

private:
    KLVHandler* handler_;
    ErrorHandler* errorHandler_ = nullptr;
};

} // namespace vexa
