#pragma once

#include "vexa/toolkit/handler_slots.h"
#include "vexa/validation/validation_mode.h"

#include <iosfwd>

namespace vexa {

/// Reads an MXF stream from front to back, in constant memory. It is used by one thread at a time.
class VEXA_API VEXAReader : public VEXAHandlerSlots {
public:
    /// Delivers the whole stream to the handlers, in file order, from where it stands: the run-in is looked for there,
    /// and the positions that the handlers see are the stream's own. The stream is not rewound, before or after.
    /// Malformed or short input throws `std::runtime_error`, often as `klvutil::parse_error` or
    /// `util::assertion_failure`; of a recording that was cut off, every whole element has been delivered by then.
    /// A handler's exception passes through.
    virtual void read() = 0;

    /// Sets a filter that sees every KLV event before the stream is split into partitions.
    virtual void setKLVFilter(std::shared_ptr<KLVFilter> filter) = 0;
};

/// A reader over a stream, which need not be seekable.
VEXA_API std::shared_ptr<VEXAReader> createVEXAReader(std::shared_ptr<std::istream> stream,
                                                      VEXAValidationMode::Enum mode = VEXAValidationMode::none);

} // namespace vexa
