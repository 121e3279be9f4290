/*
 * Reads KLV elements one after another and sends them to a handler, with the start and end of the
 * stream around them. A seekable input sends events straight to the handler, and the element
 * reader checks the fill keys; otherwise they pass through the monitor and then the fill key
 * filter. Parse errors go to the error handler as fatal and are thrown on as well. The error
 * handler's own start and end enclose those of the KLV handler.
 */
#include "vexa/klv/reader.h"

#include "klv/element_reader.h"
#include "klv/exact_io.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/monitor.h"

namespace vexa {
namespace {

/// One call of `GenericKLVReader::read`. On a seekable stream the positions are those that a `KLVTeller` would give;
/// on any other they come from a monitor.
class ReadingPass {
public:
    ReadingPass(std::istream& input, const std::streampos& start, KLVHandler& handler, ErrorHandler* errorHandler)
        : input_(input), errorHandler_(errorHandler), seekable_(isSeekable(input)),
          fillKeys_(&handler, getFillItemKeyVersion(input)), fillKeyCheck_(getFillItemKeyVersion(input), errorHandler),
          first_(seekable_ ? handler : monitor_), held_(ReadAhead::heldBytes(input)),
          elements_(input, first_, berForm_, toOffset(start), seekable_, held_) {
        // A stream that cannot seek cannot confirm `start`, so there the positions rest on the
        // caller's value.
        util::check(!seekable_ || tellPosition(input) == start, "correct currentPosition");
        fillKeys_.setErrorHandler(errorHandler);
        if (seekable_)
            elements_.checkFillKeys(fillKeyCheck_);
        monitor_.setStartPosition(start);
        elements_.locator().setStreampos(start);
    }

    const Locator& locator() { return seekable_ ? elements_.locator() : monitor_.locator(); }

    // Handlers may throw from `endStream`, which rules out sending it from a destructor.
    void run(std::streamoff end, const bool& stop) {
        try {
            readReportingErrors(end, stop);
        } catch (...) {
            // Brings the locator up to where the input stands, for handlers that ask during
            // `endStream`. It gives `noPosition` if the stream has failed.
            if (seekable_)
                elements_.locator().update(input_);
            first_.endStream(true);
            throw;
        }
        // Outside the `try`, so that an exception from this call does not send a second
        // `endStream`.
        first_.endStream(stop);
    }

private:
    void readReportingErrors(std::streamoff end, const bool& stop) {
        try {
            first_.setLocator(locator());
            first_.startStream(true);
            readElements(end, stop);
        } catch (const klvutil::parse_error& error) {
            // Other exceptions, such as those of a handler, pass through unreported.
            if (errorHandler_)
                errorHandler_->fatalError(error.code(), error.what());
            throw;
        }
    }

    void readElements(std::streamoff end, const bool& stop) {
        // The first element is read without a look at `end` or for the end of the file, so at
        // least one is attempted unless `stop` is already set.
        for (bool more = !stop; more;) {
            elements_.readElement();
            util::check(input_.good(), "successful parse() implies input stream is good");
            // `stop` is a reference, read again after each element, so a handler can set it during
            // the reading. An element that begins before `end` is read whole: with `end` 100, one
            // that spans 60 to 140 is still read, and then the loop ends.
            more = !stop && (end == noPosition || end > std::streamoff(locator().streampos())) && hasMoreBytes();
        }
    }

    bool hasMoreBytes() {
        // A held byte answers the question without a call through the stream.
        if (held_ && held_->held(1))
            return true;
        const bool more = input_.peek() != std::istream::traits_type::eof();
        // A device that fails between two elements must not pass for the end of the file.
        klvutil::checkParse(!input_.bad(), klvutil::streamFailed, "unsuccessful read()");
        return more;
    }

    std::istream& input_;
    ErrorHandler* errorHandler_;
    bool seekable_;
    KLVFillItemKeyFilter fillKeys_; ///< Behind the monitor; the elements check the keys themselves otherwise.
    FillKeyCheck fillKeyCheck_;
    KLVMonitor monitor_{&fillKeys_};
    // Members are initialized in the order of declaration, so this must follow `seekable_` and
    // `monitor_` and precede `elements_`, which is given it.
    KLVHandler& first_;
    std::uint8_t berForm_ = berNoForm;
    HeldBytes* held_;
    ElementReader elements_;
};

} // namespace

void GenericKLVReader::setHandler(KLVHandler* handler) {
    handler_ = handler;
}

KLVHandler& GenericKLVReader::handler() {
    return util::present(handler_, "handler is present");
}

void GenericKLVReader::setErrorHandler(ErrorHandler* errorHandler) {
    errorHandler_ = errorHandler;
}

ErrorHandler& GenericKLVReader::errorHandler() {
    return util::present(errorHandler_, "error handler is present");
}

void GenericKLVReader::read(std::istream& input, const std::streampos& start) {
    read(input, start, noPosition);
}

void GenericKLVReader::read(std::istream& input, const std::streampos& start, const std::streampos& end) {
    // The temporary lives until the call returns, so the reference to it stays valid, and it never
    // asks for a stop.
    read(input, start, end, false);
}

void GenericKLVReader::read(std::istream& input, const std::streampos& start, const std::streampos& end,
                            const bool& stop) {
    KLVHandler& receiver = handler();
    if (!input.good())
        failParseFatally(errorHandler_, klvutil::streamFailed, "input stream is not good()");
    ReadingPass pass(input, start, receiver, errorHandler_);
    if (!errorHandler_)
        return pass.run(end, stop);

    // The locator belongs to `pass` and ends with this call.
    errorHandler_->setLocator(pass.locator());
    try {
        // Inside the `try`, so that the error handler gets its `endStream` even when its
        // `startStream` throws.
        errorHandler_->startStream();
        pass.run(end, stop);
    } catch (...) {
        errorHandler_->endStream();
        throw;
    }
    errorHandler_->endStream();
}

} // namespace vexa
