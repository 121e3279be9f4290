#pragma once

#include "vexa/toolkit/handlers.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace vexa {

/// Changes partition packs, header metadata, index and edit units of an existing MXF file in place. No byte moves, and
/// none outside the extent being replaced is written; content that does not fit throws `util::assertion_failure`.
///
/// First let a reader send the file's structure and index to the two initializing handlers. The handlers live as long
/// as the rewriter and are used by one thread at a time. A `direct` rewrite checks its place in the file when it starts
/// rather than when it ends. Each rewrite is flushed; the stream is not closed.
class VEXA_API VEXARewriter {
public:
    virtual ~VEXARewriter() = default;

    /// Sets the registry that codes header-metadata objects; an empty pointer stands for a new default one.
    virtual void setMetadataFactory(std::shared_ptr<MXFMetadataFactory> factory) = 0;

    /// Makes further element keys known, from the next edit unit on.
    virtual void setEssenceKeyClassifier(std::shared_ptr<VEXAGCEssenceKeyClassifier> classifier) = 0;

    /// Takes the structure of the file as it is.
    virtual MXFStructureHandler& getInitializingStructureHandler() = 0;

    /// Takes the index of the file as it is.
    virtual MXFIndexHandler& getInitializingIndexHandler() = 0;

    /// Writes each partition pack over the one at its `thisPartition`.
    virtual MXFStructureHandler& getStructureHandler() = 0;

    /// Takes the new header metadata of the selected partition. A block in which a call has thrown is not written.
    virtual VEXAMetadataHandler& getMetadataHandler() = 0;

    /// Chooses, by its index, the partition whose header metadata is replaced.
    virtual void selectMetadataPartition(std::uint32_t partition, bool direct) = 0;

    /// Takes the new index table segments of the selected partition.
    virtual MXFIndexHandler& getIndexHandler() = 0;

    /// Chooses, by its index, the partition whose index table segments are replaced.
    virtual void selectIndexPartition(std::uint32_t partition, bool direct) = 0;

    /// Sets the multiple to which index table segments are padded, 512 at first.
    virtual void setIndexKAGSize(std::uint32_t kagSize) = 0;

    /// Takes the boundaries of the content packages that are rewritten.
    virtual MXFGCStructureHandler& getGCStructureHandler() = 0;

    /// Takes the new system item of the current content package.
    virtual MXFSDTICPSystemHandler& getSDTICPSystemHandler() = 0;

    /// Takes the new essence elements of the current content package.
    virtual MXFGCEssenceHandler& getEssenceHandler() = 0;

    /// Chooses the edit unit that the next content package replaces. Body SID 0 stands for the first with essence.
    virtual void setEditUnit(std::uint32_t bodySID, std::uint64_t editUnit, bool direct) = 0;
};

/// A rewriter over a stream that is open for reading and writing. Throws `util::assertion_failure` for an empty
/// pointer.
VEXA_API std::shared_ptr<VEXARewriter> createVEXARewriter(std::shared_ptr<std::iostream> stream);

} // namespace vexa
