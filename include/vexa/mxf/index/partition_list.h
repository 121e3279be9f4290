#pragma once

#include "vexa/mxf/structure/partition_pack.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// What is known of one partition of a file.
struct MXFPartitionRecord {
    KLVKey key;                      ///< Tells the kind and status of the partition.
    std::uint64_t offset = 0;        ///< Of the pack, counted from the end of the run-in.
    MXFPartitionPack pack;           ///< The decoded pack.
    std::uint64_t packByteCount = 0; ///< The size of the pack together with a fill item that directly follows.
};

/// The partitions of a file, in file order.
struct MXFPartitionList {
    /// The value of `runIn` until the header partition has been found.
    static constexpr std::uint64_t unknownRunIn = ~std::uint64_t{0};

    std::uint64_t runIn = unknownRunIn; ///< The number of bytes before the header partition.
    /// One for each partition that is known.
    std::vector<MXFPartitionRecord> records;

    /// Whether there is no record, or the run-in is not known.
    bool empty() const { return records.empty() || runIn == unknownRunIn; }

    /// Forgets the records and the run-in.
    void clear() { *this = {}; }
};

/// Whether the records stand by body SID and body offset, footers last. Throws `util::assertion_failure` for a record
/// whose key is not that of a partition pack.
VEXA_API bool isSorted(const MXFPartitionList& partitions);

/// The first body SID that is not 0. Throws `util::assertion_failure` when there is none.
VEXA_API std::uint32_t getEssenceBodySID(const MXFPartitionList& partitions);

/// The index of the partition whose header metadata describes the file best: a closed header, else the footer, else an
/// open header. Throws `util::assertion_failure` when none of them has header metadata.
VEXA_API std::uint32_t getMetadataPartitionIndex(const MXFPartitionList& partitions);

} // namespace vexa
