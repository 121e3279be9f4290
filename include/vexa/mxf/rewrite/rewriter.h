#pragma once

#include "vexa/klv/handler.h"
#include "vexa/mxf/container/splitter.h"
#include "vexa/mxf/index/index_handler.h"
#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace vexa {

/// Changes an existing MXF file in place. New content goes into the extent of the old and is completed with a fill
/// item; no byte moves, and none outside that extent is written.
///
/// Send the file's structure and index to the two initializing handlers first, then rewrite in any order. Content that
/// does not fit throws `util::assertion_failure` before any of it is written, and the next rewrite is not affected.
/// Header metadata, an index run or a system item that a failing reader has cut short is not written either.
/// A `direct` rewrite checks its place in the file when it starts rather than when it ends. The handlers that the
/// rewriter hands out live as long as it does.
class VEXA_API MXFRewriter {
public:
    /// `stream` must be open for reading and writing, and outlive the rewriter.
    explicit MXFRewriter(std::iostream& stream);
    virtual ~MXFRewriter();

    /// Takes the structure of the file as it is.
    virtual MXFStructureHandler& initializingStructureHandler();
    /// Takes all index table segments of the file as it is, in one run.
    virtual MXFIndexHandler& initializingIndexHandler();

    /// Writes each partition pack over the one at its `thisPartition`, which must have the same kind and size.
    virtual MXFStructureHandler& structureHandler();

    /// Takes new header metadata as one KLV stream. A fill item at its end is left out.
    virtual KLVHandler& metadataHandler();
    /// Chooses, by its index, the partition whose header metadata is replaced from now on.
    virtual void startMetadataRewrite(std::uint32_t partition, bool direct);

    /// Takes new index table segments as one run.
    virtual MXFIndexHandler& indexHandler();
    /// Chooses, by its index, the partition whose segments are replaced from now on.
    virtual void startIndexRewrite(std::uint32_t partition, bool direct);
    /// Sets the multiple to which all segments of a run but the last are padded: 512 at first, 0 for none.
    virtual void setIndexAlignment(std::uint32_t alignment);

    /// @{
    /// Take new content packages, one edit unit after another. Each may replace the system item, which comes first,
    /// and any of the essence elements.
    virtual MXFGCStructureHandler& gcStructureHandler();
    virtual MXFGCSystemHandler& gcSystemHandler();
    virtual MXFGCEssenceHandler& gcEssenceHandler();
    /// @}
    /// Chooses the edit unit that the next content package replaces. Body SID 0 stands for the first with essence.
    virtual void setEditUnit(std::uint32_t bodySID, std::uint64_t editUnit, bool direct);

    /// Makes the splitter that finds the elements of an edit unit. A subclass may give one that knows further keys.
    virtual std::shared_ptr<MXFGCSplitter> createGCSplitter();

private:
    struct Rewriters;
    std::unique_ptr<Rewriters> rewriters_;
};

} // namespace vexa
