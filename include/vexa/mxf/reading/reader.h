#pragma once

#include "vexa/klv/filter.h"
#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <iosfwd>

namespace vexa {

/// Reads a whole MXF file from front to back, from a file or a pipe, and validates its structure on the way.
/// No handler is owned, and each may be null.
class VEXA_API MXFReader {
public:
    virtual ~MXFReader() = default;

    /// Sets whether a run-in is looked for, as it is by default.
    virtual void setSkipRunIn(bool skip) { skipRunIn_ = skip; }

    /// Sets the receiver of the partition structure.
    virtual void setStructureHandler(MXFStructureHandler* handler) { structureHandler_ = handler; }

    /// Sets the receiver of each partition's header metadata.
    virtual void setMetadataHandler(KLVHandler* handler) { metadataHandler_ = handler; }

    /// Sets the receiver of each partition's index bytes.
    virtual void setIndexHandler(KLVHandler* handler) { indexHandler_ = handler; }

    /// Sets the receiver of each partition's essence.
    virtual void setEssenceHandler(KLVHandler* handler) { essenceHandler_ = handler; }

    /// Sets a filter that sees all KLV before it is split. Each read sets the filter's next handler for its own use.
    virtual void setKLVFilter(KLVFilter* filter) { filter_ = filter; }

    /// Sets where findings go.
    virtual void setErrorHandler(ErrorHandler* handler) { errorHandler_ = handler; }

    /// Reads the stream from where it stands, which is where the run-in is looked for; positions are the stream's
    /// own, or on a stream that cannot tell them, count from there. Input that cannot be followed is reported as
    /// fatal and thrown as a `std::runtime_error`; the exceptions of the handlers pass through.
    virtual void read(std::istream& input);

private:
    bool skipRunIn_ = true;
    MXFStructureHandler* structureHandler_ = nullptr;
    KLVHandler* metadataHandler_ = nullptr;
    KLVHandler* indexHandler_ = nullptr;
    KLVHandler* essenceHandler_ = nullptr;
    KLVFilter* filter_ = nullptr;
    ErrorHandler* errorHandler_ = nullptr;
};

} // namespace vexa
