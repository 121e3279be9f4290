#pragma once

#include "vexa/klv/handler.h"
#include "vexa/util/export.h"

namespace vexa::mxfutil {

/// Raises a reader's stop flag when a stream starts. As a handler of a splitter, it ends the read at the first element
/// of its section.
class VEXA_API StartStreamStopper : public DullKLVHandler {
public:
    /// `stop` must outlive the stopper.
    explicit StartStreamStopper(bool& stop) : stop_(stop) {}

    void startStream(bool) override { stop_ = true; }

private:
    bool& stop_;
};

} // namespace vexa::mxfutil
