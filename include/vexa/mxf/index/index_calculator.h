#pragma once

#include "vexa/mxf/index/index_handler.h"
#include "vexa/mxf/index/partition_list.h"
#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// Whether the segments stand by body SID, and none both starts and ends before its predecessor.
VEXA_API bool isSorted(const std::vector<MXFIndexTableSegment>& segments);

/// The index SID of the first segment of a body SID. Throws `util::assertion_failure` when there is none.
VEXA_API std::uint32_t getIndexSID(const std::vector<MXFIndexTableSegment>& segments, std::uint32_t bodySID);

/// Converts between edit units, offsets in an essence stream and positions in a file.
///
/// It only points at its two lists. Their owner keeps them alive and sets them again after a change, because that is
/// when the calculator finds out whether it can search them by bisection. A lookup that finds nothing, or whose result
/// does not fit, throws `util::assertion_failure`.
class VEXA_API MXFIndexCalculator {
public:
    class InitializingStructureHandler;
    class InitializingIndexHandler;

    /// Either list may be null until it is needed.
    MXFIndexCalculator(const MXFPartitionList* partitions, const std::vector<MXFIndexTableSegment>* segments,
                       bool sortedSearch);
    virtual ~MXFIndexCalculator();

    /// Allows or forbids bisection, and examines both lists again.
    void setSortedSearch(bool sortedSearch);
    /// Points at the partition list and examines its order.
    void setPartitions(const MXFPartitionList* partitions);
    /// Points at the segment list and examines its order.
    void setSegments(const std::vector<MXFIndexTableSegment>* segments);

    /// The segment that covers an edit unit. One with a constant edit unit size is not limited by its duration.
    const MXFIndexTableSegment& findIndexSegment(std::uint32_t bodySID, std::int64_t editUnit) const;

    /// The stream offset of an edit unit.
    std::uint64_t getStreamOffset(std::uint32_t bodySID, std::int64_t editUnit) const;

    /// The last partition of a body SID whose essence starts at or before a stream offset.
    const MXFPartitionRecord& findPartitionByStreamOffset(std::uint32_t bodySID, std::uint64_t streamOffset) const;

    /// The file position of a stream offset.
    std::uint64_t getFileOffset(std::uint32_t bodySID, std::uint64_t streamOffset) const;

    /// The last partition whose pack starts before a file position.
    const MXFPartitionRecord& findPartitionByFileOffset(std::uint64_t fileOffset) const;

    /// The stream offset at a file position, which is taken to lie in or at the end of a partition's essence.
    std::uint64_t getStreamOffset(std::uint64_t fileOffset) const;

private:
    bool sortedSearch_ = false;
    const MXFPartitionList* partitions_;
    bool partitionsSorted_ = false;
    const std::vector<MXFIndexTableSegment>* segments_;
    bool segmentsSorted_ = false;
};

/// Refills a partition list from each stream of structure events, and then sets it on the calculator, if there is one.
class VEXA_API MXFIndexCalculator::InitializingStructureHandler : public DullMXFStructureHandler {
public:
    /// Both must outlive the handler.
    explicit InitializingStructureHandler(MXFPartitionList& partitions, MXFIndexCalculator* calculator = nullptr)
        : partitions_(partitions), calculator_(calculator) {}

    void runIn(std::uint64_t length) override;
    void startStream() override;
    void endStream(bool stopped) override;
    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override;

private:
    MXFPartitionList& partitions_;
    MXFIndexCalculator* calculator_;
    bool runInSeen_ = false;
};

/// Refills a segment list from each index run, and then sets it on the calculator, if there is one. All segments of a
/// file must therefore come in one run, as `MXFRandomReader::readIndex` sends them.
class VEXA_API MXFIndexCalculator::InitializingIndexHandler : public MXFIndexHandler {
public:
    /// Both must outlive the handler.
    explicit InitializingIndexHandler(std::vector<MXFIndexTableSegment>& segments,
                                      MXFIndexCalculator* calculator = nullptr)
        : segments_(segments), calculator_(calculator) {}

    void startIndex() override;
    void endIndex() override;
    void indexTableSegment(const MXFIndexTableSegment& segment) override;

private:
    std::vector<MXFIndexTableSegment>& segments_;
    MXFIndexCalculator* calculator_;
};

} // namespace vexa
