/*
 * Builds the list by following pointers instead of reading the file through. The header is entered
 * first; the walk then goes from the footer down through previousPartition and reverses what it
 * added, which gives file order. A list that still holds the header alone is the signal to try the
 * next way. Partitions already known are taken from their records without a read.
 */
#include "mxf/access/partition_finder.h"

#include "mxf/access/backward_search.h"
#include "mxf/access/partition_read.h"
#include "mxf/index/file_position.h"
#include "vexa/util/check.h"

#include <algorithm>

namespace vexa {
namespace {

class PartitionFinder {
public:
    PartitionFinder(std::istream& input, const KnownPartitions& known) : input_(input), known_(known) {}

    std::vector<MXFRandomIndexEntry> find(bool scanForPartitions, StructureReporter& reporter) && {
        const MXFPartitionRecord header = findHeader();
        list(header);
        walkBackFrom(header.pack.footerPartition);
        if (scanForPartitions && entries_.size() == 1)
            searchBackwards(reporter);
        if (entries_.size() == 1 && header.pack.bodySID == 0)
            probeBehind(header);
        return std::move(entries_);
    }

private:
    void list(const MXFPartitionRecord& record) { entries_.push_back({record.pack.bodySID, record.offset}); }

    /// Nothing when the file ends before the pack.
    std::optional<MXFPartitionRecord> readPack(std::uint64_t offset) const {
        PartitionRead read = readPartitionPack(input_, known_.runIn(), offset);
        // Damage behind a complete pack is ignored here; it is thrown only when it kept the pack
        // from being read.
        if (!read.record)
            read.throwDamage();
        return std::move(read.record);
    }

    MXFPartitionRecord findHeader() const {
        const auto index = known_.find(0);
        return index ? known_.records()[*index] : util::present(readPack(0), "found partitions");
    }

    /// Lists the partition at `offset` and those before it, down to the header, which is listed already.
    void walkBackFrom(std::uint64_t offset) {
        while (offset != 0) {
            if (const auto index = known_.find(offset)) {
                listKnownBackFrom(*index);
                break;
            }
            const auto record = readPack(offset);
            if (!record)
                break;
            list(*record);
            // Offsets must fall strictly, or the walk could go in circles: a pack at 5000 may name
            // 3000, but not 5000 or 6000.
            util::check(record->pack.previousPartition < offset, "valid previousPartition");
            offset = record->pack.previousPartition;
        }
        std::reverse(entries_.begin() + 1, entries_.end());
    }

    void listKnownBackFrom(std::size_t index) {
        // With known offsets 0, 1000 and 5000 and index 2, this lists 5000 and 1000 and stops at
        // the header.
        for (std::size_t count = index + 1; count > 0 && known_.records()[count - 1].offset != 0; --count)
            list(known_.records()[count - 1]);
    }

    void searchBackwards(StructureReporter& reporter) {
        const std::uint64_t runIn = known_.runIn();
        const std::uint64_t lastKnown = known_.records().empty() ? 0 : known_.records().back().offset;
        const std::uint64_t position = findLastPartitionPack(input_, addPositions({runIn, lastKnown}), reporter);
        if (position <= runIn)
            return;
        walkBackFrom(position - runIn);
        // After the reversal the last entry is where the walk began, unless the file ended inside
        // that pack.
        util::check(entries_.back().byteOffset == position - runIn, "partition pack read successfully");
    }

    /// A header without essence is directly followed by the next partition, if there is one yet.
    void probeBehind(const MXFPartitionRecord& header) {
        // The run-in is left at 0 because readPartitionPack adds it. Damage is not thrown, as
        // other bytes may follow the header.
        const PartitionRead read = readPartitionPack(input_, known_.runIn(), PartitionPositions(0, header).essence);
        if (read.isWhole())
            list(*read.record);
    }

    std::istream& input_;
    const KnownPartitions& known_;
    std::vector<MXFRandomIndexEntry> entries_;
};

} // namespace

std::vector<MXFRandomIndexEntry> findPartitions(std::istream& input, const KnownPartitions& known,
                                                bool scanForPartitions, StructureReporter& reporter) {
    return PartitionFinder(input, known).find(scanForPartitions, reporter);
}

} // namespace vexa
