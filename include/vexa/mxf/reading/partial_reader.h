#pragma once

#include "vexa/klv/handler.h"
#include "vexa/mxf/index/index_handler.h"
#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <iosfwd>

namespace vexa {

/// Reads what the last four bytes of a seekable stream point to, and answers whether `handler` thereby received a
/// random index pack. The stream's state is cleared afterwards. Throws `util::assertion_failure` only when those four
/// bytes cannot be read.
VEXA_API bool readRandomIndexPack(std::istream& input, MXFStructureHandler& handler);

/// Reads single pieces of a seekable MXF file, and never its essence. It owns neither the stream nor any handler, and
/// throws `util::assertion_failure` when asked to read without a stream.
class VEXA_API MXFPartialReader {
public:
    virtual ~MXFPartialReader() = default;

    /// Sets the receiver of the run-in, partition packs and the random index pack.
    virtual void setStructureHandler(MXFStructureHandler* handler) { structureHandler_ = handler; }
    /// Forgets the structure handler.
    virtual void clearStructureHandler() { structureHandler_ = nullptr; }

    /// Sets the receiver of header metadata.
    virtual void setMetadataHandler(KLVHandler* handler) { metadataHandler_ = handler; }
    /// Forgets the metadata handler.
    virtual void clearMetadataHandler() { metadataHandler_ = nullptr; }

    /// Sets the receiver of index table segments.
    virtual void setIndexHandler(MXFIndexHandler* handler) { indexHandler_ = handler; }
    /// Forgets the index handler.
    virtual void clearIndexHandler() { indexHandler_ = nullptr; }

    /// Sets where findings about the run-in and the structure go.
    virtual void setErrorHandler(ErrorHandler* handler) { errorHandler_ = handler; }
    /// Forgets the error handler.
    virtual void clearErrorHandler() { errorHandler_ = nullptr; }

    /// Sets the file.
    virtual void setStream(std::istream* stream) { stream_ = stream; }
    /// Forgets the file.
    virtual void clearStream() { stream_ = nullptr; }

    /// Measures the run-in, tells the structure handler and leaves the stream behind it. Throws as
    /// `MXFRunInSkipper::skipRunIn` does.
    virtual std::uint32_t skipRunIn();

    /// Delivers the pack, header metadata and index of the partition at `offset`, which includes the run-in. Answers
    /// false when there is none or when anything throws during the read. The stream's state is cleared afterwards.
    virtual bool readPartition(std::uint64_t offset);

    /// As the free function, for the structure handler, which must be set.
    virtual bool readRandomIndexPack();

private:
    MXFStructureHandler* structureHandler_ = nullptr;
    KLVHandler* metadataHandler_ = nullptr;
    MXFIndexHandler* indexHandler_ = nullptr;
    ErrorHandler* errorHandler_ = nullptr;
    std::istream* stream_ = nullptr;
};

} // namespace vexa
