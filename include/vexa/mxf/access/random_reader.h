#pragma once

#include "vexa/klv/handler.h"
#include "vexa/mxf/index/index_handler.h"
#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace vexa {

struct FileMap;

/// Reads an MXF file out of order. It first learns the partitions and index table segments, also of a file that is cut
/// short or still growing, and then serves header metadata, index and essence in any order and any number of times.
///
/// The seekable stream and the handlers are not owned. What the file does not hold throws `util::assertion_failure`;
/// malformed KLV throws `klvutil::parse_error`.
class VEXA_API MXFRandomReader {
public:
    /// Asks `readMetadata` for the partition that describes the file best.
    static constexpr std::uint32_t defaultPartition = ~std::uint32_t{0};

    /// A reader without a stream or handlers.
    MXFRandomReader();
    virtual ~MXFRandomReader();

    /// @{
    /// The handlers. While an error handler is set, the structure is validated too.
    virtual void setStructureHandler(MXFStructureHandler& handler) { structureHandler_ = &handler; }
    virtual void clearStructureHandler() { structureHandler_ = nullptr; }
    virtual void setMetadataHandler(KLVHandler& handler) { metadataHandler_ = &handler; }
    virtual void clearMetadataHandler() { metadataHandler_ = nullptr; }
    virtual void setIndexHandler(MXFIndexHandler& handler) { indexHandler_ = &handler; }
    virtual void clearIndexHandler() { indexHandler_ = nullptr; }
    virtual void setEssenceHandler(KLVHandler& handler) { essenceHandler_ = &handler; }
    virtual void clearEssenceHandler() { essenceHandler_ = nullptr; }
    virtual void setErrorHandler(ErrorHandler& handler) { errorHandler_ = &handler; }
    virtual void clearErrorHandler() { errorHandler_ = nullptr; }
    /// @}

    /// Learns the structure of another file. After a failure the reader has neither stream nor structure.
    virtual void initialize(std::istream& stream);

    /// Sets the stream and keeps what is known.
    virtual void setStream(std::istream& stream) { stream_ = &stream; }
    /// Forgets the stream and keeps what is known.
    virtual void clearStream() { stream_ = nullptr; }

    /// Sends the known structure to the structure handler again, without reading.
    virtual void replayStructure();

    /// Learns the partitions that are not known yet and sends the whole structure to the structure handler. Those
    /// beyond the end of the file are left out. With `scanForPartitions`, a file that has neither a random index pack
    /// nor a footer pointer is searched backwards for its last partition.
    virtual void initialize(bool scanForPartitions);

    /// Forgets the run-in, the partitions and the segments.
    virtual void reset();

    /// Sends the header metadata of the partition with this index, or of `defaultPartition`, to the metadata handler.
    virtual void readMetadata(std::uint32_t partition);

    /// Sends the segments of an index SID (0: all) to the index handler as one run, or nothing when there are none.
    /// With `filePositions`, the entries hold positions in the file in place of stream offsets.
    virtual void readIndex(std::uint32_t indexSID, bool filePositions);

    /// Sends `count` edit units (negative: all the rest) of a body SID (0: the first) to the essence handler, as one
    /// KLV stream for each partition. The range ends where the index says or, with `countContentPackages`, when that
    /// many have been seen.
    virtual void readEssence(std::uint32_t bodySID, std::uint64_t first, std::int64_t count, bool countContentPackages);
    /// Sends one edit unit.
    virtual void readEssence(std::uint32_t bodySID, std::uint64_t editUnit, bool countContentPackages);
    /// Sends all edit units.
    virtual void readEssence(std::uint32_t bodySID, bool countContentPackages);

    /// @{
    /// Take the structure and the index from a caller that has read them already, in place of `initialize`.
    virtual MXFStructureHandler& getInitializingStructureHandler();
    virtual MXFIndexHandler& getInitializingIndexHandler();
    /// @}

private:
    std::istream& initializedStream() const;

    MXFStructureHandler* structureHandler_ = nullptr;
    KLVHandler* metadataHandler_ = nullptr;
    MXFIndexHandler* indexHandler_ = nullptr;
    KLVHandler* essenceHandler_ = nullptr;
    ErrorHandler* errorHandler_ = nullptr;
    std::istream* stream_ = nullptr;
    std::unique_ptr<FileMap> map_;
};

} // namespace vexa
