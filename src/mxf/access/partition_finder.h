#pragma once

#include "mxf/access/structure_reporter.h"

#include <iosfwd>
#include <optional>
#include <unordered_map>

namespace vexa {

/// The records of a partition list by their offsets, which a damaged file may give in any order. The list may change
/// only through this object while it is in use.
class KnownPartitions {
public:
    explicit KnownPartitions(MXFPartitionList& list) : list_(list) {
        for (std::size_t i = 0; i < records().size(); ++i)
            indices_.emplace(records()[i].offset, i);
    }

    std::uint64_t runIn() const { return list_.runIn; }
    const std::vector<MXFPartitionRecord>& records() const { return list_.records; }

    /// The index of the record at this offset.
    std::optional<std::size_t> find(std::uint64_t offset) const {
        const auto found = indices_.find(offset);
        return found == indices_.end() ? std::nullopt : std::optional(found->second);
    }

    const MXFPartitionRecord& append(MXFPartitionRecord record) {
        indices_.emplace(record.offset, records().size());
        return list_.records.emplace_back(std::move(record));
    }

    void removeLast() {
        indices_.erase(records().back().offset);
        list_.records.pop_back();
    }

private:
    MXFPartitionList& list_;
    std::unordered_map<std::uint64_t, std::size_t> indices_;
};

/// Lists, in file order, the partitions of a file without a random index pack: through the footer pointer and the
/// previous-partition pointers, else by a backward search if that is allowed, else by looking behind the header.
std::vector<MXFRandomIndexEntry> findPartitions(std::istream& input, const KnownPartitions& known,
                                                bool scanForPartitions, StructureReporter& reporter);

} // namespace vexa
