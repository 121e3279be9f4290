#pragma once

#include "vexa/acquisition/items.h"
#include "vexa/acquisition/metadata_object.h"
#include "vexa/util/error_handler.h"

namespace vexa {

/// Turns acquisition metadata into items. Keep one for all frames; it is not to be used from two threads at once.
class VEXA_API MXFAcquisitionMetadataModelCoder {
public:
    virtual ~MXFAcquisitionMetadataModelCoder() = default;

    /// Where dark properties that cannot be written are reported. The coder keeps the handler alive; it may be empty.
    virtual void setErrorHandler(std::shared_ptr<ErrorHandler> handler) = 0;

    /// One item with one local set for each object, in order. A zero instance UID is left out.
    /// Throws `std::bad_typeid` for an empty pointer, and `util::assertion_failure` for an object that is not exactly
    /// of one of the kit's four classes, a value of 64 KiB or more, or a set of 16 MiB or more.
    virtual AcquisitionMetadataItems code(const AcquisitionMetadataObjects& objects) = 0;
};

/// A new coder without an error handler.
VEXA_API std::shared_ptr<MXFAcquisitionMetadataModelCoder> createMXFAcquisitionMetadataModelCoder();

} // namespace vexa
