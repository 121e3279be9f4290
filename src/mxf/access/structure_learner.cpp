#include "mxf/access/structure_learner.h"

#include "mxf/access/partition_finder.h"
#include "mxf/access/partition_read.h"
#include "mxf/index/file_position.h"
#include "vexa/mxf/reading/partial_reader.h"
#include "vexa/mxf/reading/run_in_skipper.h"
#include "vexa/util/check.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <utility>

namespace vexa {
namespace {

using Entries = std::vector<MXFRandomIndexEntry>;

std::uint64_t findRunIn(std::istream& input, ErrorHandler* errorHandler) {
    MXFRunInSkipper skipper;
    skipper.setErrorHandler(errorHandler);
    seekInput(input, 0);
    return skipper.skipRunIn(input, maximumRunIn);
}

/// No entries when the file has no random index pack, or one that cannot be read.
Entries readRandomIndex(std::istream& input) {
    struct Grabber : DullMXFStructureHandler {
        void randomIndexPack(const Entries& found) override { entries = found; }
        Entries entries;
    } grabber;
    try {
        readRandomIndexPack(input, grabber);
    } catch (const std::exception&) {
        input.clear();
    }
    return std::move(grabber.entries);
}

/// Reads the listed partitions that are not known yet, each up to the end of its index, and reports them all.
class PartitionLoader {
public:
    PartitionLoader(std::istream& input, KnownPartitions& known, std::vector<IndexedSegment>& segments)
        : input_(input), known_(known), segments_(segments) {}

    void load(Entries entries, StructureReporter& reporter) {
        if (entries.size() >= 2 && entries.back().bodySID == 0) {
            if (known_.find(entries.back().byteOffset)) {
                reporter.stream(known_.records(), entries);
                return;
            }
            if (!readAhead(entries.back().byteOffset))
                entries.pop_back();
        }
        reporter.startStream();
        std::size_t count = 0;
        for (; count < entries.size(); ++count) {
            const MXFPartitionRecord* record = loadPartition(entries[count].byteOffset);
            if (!record)
                break;
            reporter.partition(*record);
        }
        entries.resize(count);
        reporter.endStream(entries);
    }

private:
    /// Nothing when the file ends too early.
    std::optional<PartitionRead> read(std::uint64_t offset) {
        PartitionRead partition = readPartitionIndex(input_, known_.runIn(), offset, completeIndexSID_);
        partition.throwDamage();
        if (!partition.isWhole())
            return std::nullopt;
        if (!partition.segments.empty())
            countIndexBytes(*partition.record);
        return partition;
    }

    /// Partitions that claim the same index bytes again and again would fill the memory from a small file.
    void countIndexBytes(const MXFPartitionRecord& record) {
        indexBytes_ = addPositions({indexBytes_, record.pack.indexByteCount});
        indexEnd_ = std::max(indexEnd_, PartitionPositions(0, record).essence);
        util::check(indexBytes_ <= indexEnd_, "partitions do not overlap");
    }

    /// Reads a last partition without essence first: when its index starts at edit unit 0 it is taken to be complete,
    /// and the other partitions need not be read for theirs.
    bool readAhead(std::uint64_t offset) {
        last_ = read(offset);
        if (!last_)
            return false;
        if (!last_->segments.empty() && last_->segments.front().fields().indexStartPosition == 0)
            completeIndexSID_ = last_->segments.front().fields().indexSID;
        if (completeIndexSID_ != 0) {
            std::erase_if(segments_,
                          [&](const auto& segment) { return segment.fields().indexSID == completeIndexSID_; });
            takeSegments(*last_);
        }
        return true;
    }

    /// Null when the file ends too early.
    const MXFPartitionRecord* loadPartition(std::uint64_t offset) {
        if (const auto index = known_.find(offset)) {
            if (!mayHaveGrown(*index))
                return &known_.records()[*index];
            known_.removeLast();
        }
        auto partition = last_ && last_->record->offset == offset ? std::exchange(last_, std::nullopt) : read(offset);
        if (!partition)
            return nullptr;
        takeSegments(*partition);
        return &known_.append(std::move(*partition->record));
    }

    /// The last partition of a file that is being written may get its byte counts later.
    bool mayHaveGrown(std::size_t index) const {
        const MXFPartitionPack& pack = known_.records()[index].pack;
        return index + 1 == known_.records().size() && pack.headerByteCount == 0 && pack.indexByteCount == 0;
    }

    void takeSegments(PartitionRead& partition) {
        std::move(partition.segments.begin(), partition.segments.end(), std::back_inserter(segments_));
        partition.segments.clear();
    }

    std::istream& input_;
    KnownPartitions& known_;
    std::vector<IndexedSegment>& segments_;
    std::optional<PartitionRead> last_;
    std::uint32_t completeIndexSID_ = 0;
    std::uint64_t indexBytes_ = 0;
    std::uint64_t indexEnd_ = 0;
};

} // namespace

void learnStructure(std::istream& input, FileMap& map, bool scanForPartitions, StructureReporter& reporter) {
    if (map.partitions.runIn == MXFPartitionList::unknownRunIn)
        map.partitions.runIn = findRunIn(input, reporter.errorHandler());
    reporter.runIn(map.partitions.runIn);
    Entries entries = readRandomIndex(input);
    reporter.startPass();
    KnownPartitions known(map.partitions);
    if (entries.empty())
        entries = findPartitions(input, known, scanForPartitions, reporter);
    appendEntries(entries, known.records());
    PartitionLoader(input, known, map.segments).load(std::move(entries), reporter);
}

} // namespace vexa
