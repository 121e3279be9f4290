#pragma once

#include "vexa/klv/filter.h"
#include "vexa/klv/input_stream.h"
#include "vexa/util/export.h"

#include <iosfwd>

namespace vexa {

/// Gives the handlers behind it the position of an input stream, which it asks at every event.
class VEXA_API KLVTeller : public ActionKLVFilter {
public:
    /// Neither the stream nor the next handler is owned.
    explicit KLVTeller(std::istream& input, KLVHandler* next = nullptr) : ActionKLVFilter(next), input_(input) {}

    /// Ignored: the teller is the source of positions.
    void setLocator(const Locator&) override {}
    /// Hands locator() to the next handler before the event.
    void startStream(bool accurateLengths) override;

    /// Answers the position of the latest event.
    virtual const Locator& locator();

private:
    void beforeEvent() override;
    void afterEvent() override {}

    std::istream& input_;
    InputLocator locator_;
};

} // namespace vexa
