#pragma once

#include "vexa/toolkit/handlers.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace vexa {

/// Reads single parts of an MXF file, in any order, and never its essence. It shares the ownership of its handlers,
/// and is used by one thread at a time.
class VEXA_API VEXAPartialReader {
public:
    virtual ~VEXAPartialReader() = default;

    /// The registry that builds header-metadata objects, used as it is. Without one, each read makes the default
    /// registry and gives it the error handler.
    virtual void setMetadataFactory(std::shared_ptr<MXFMetadataFactory> factory) = 0;

    /// Receives the run-in, the partition packs and the random index pack.
    virtual void setStructureHandler(std::shared_ptr<MXFStructureHandler> handler) = 0;

    /// Receives each block of header metadata as a model, with its XML documents.
    virtual void setMetadataHandler(std::shared_ptr<VEXAMetadataHandler> handler) = 0;

    /// Receives the index table segments.
    virtual void setIndexHandler(std::shared_ptr<MXFIndexHandler> handler) = 0;

    /// Receives the findings. Without one nothing is reported.
    virtual void setErrorHandler(std::shared_ptr<ErrorHandler> handler) = 0;

    /// The number of bytes before the header partition pack. Throws `std::runtime_error` when there is no such pack.
    virtual std::uint32_t readRunIn() = 0;

    /// Delivers the pack, header metadata and index of the partition at this position of the stream (the run-in
    /// included). Any failure, also an exception of a handler, gives false.
    virtual bool readPartition(std::uint64_t offset) = 0;

    /// Delivers the random index pack and answers whether there is one. Throws `util::assertion_failure` without a
    /// structure handler, or when the stream cannot seek.
    virtual bool readRandomIndexPack() = 0;
};

/// A partial reader over a seekable stream.
VEXA_API std::shared_ptr<VEXAPartialReader> createVEXAPartialReader(std::shared_ptr<std::istream> stream);

} // namespace vexa
