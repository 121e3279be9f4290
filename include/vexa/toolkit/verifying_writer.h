#pragma once

#include "vexa/toolkit/writer.h"

namespace vexa {

/// A writer that can be switched, between any two elements, to checking that the stream already holds elements with
/// the same keys and lengths. Values are not compared. A difference throws `VerifyingKLVHandler::exception`.
class VEXA_API VerifyingVEXAWriter : public VEXAWriter {
public:
    /// Switches between verifying and writing, which is where a new writer starts.
    virtual void setVerifying(bool verifying) = 0;

    /// With false, a block of header metadata need only have the same total size. Do not call it within a block.
    virtual void setVerifyingMetadata(bool verifying) = 0;
};

/// A verifying writer over a stream with one position for reading and writing, such as `std::fstream`.
/// Throws `util::assertion_failure` for an empty pointer.
VEXA_API std::shared_ptr<VerifyingVEXAWriter> createVerifyingVEXAWriter(std::shared_ptr<std::iostream> stream);

} // namespace vexa
