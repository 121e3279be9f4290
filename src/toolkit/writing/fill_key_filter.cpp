/*
 * Marks a stream for version 2 of the fill-item key when the header partition pack meets the given
 * rule, and then passes the pack on.
 */
#include "toolkit/writing/fill_key_filter.h"

#include "vexa/klv/fill_item.h"
#include "vexa/mxf/structure/partition_key.h"

namespace vexa {

// Pairs compare the major version first, so 1.2 fails while 1.3 and 2.0 pass. Only the low byte of
// each number counts.
bool isVersion13OrLater(const MXFPartitionPack& pack) {
    return std::pair(pack.majorVersion & 0xFF, pack.minorVersion & 0xFF) >= std::pair(1, 3);
}

void FillItemKeyModeStructureFilter::partitionPack(const KLVKey& key, const MXFPartitionPack& pack,
                                                   std::uint64_t packByteCount) {
    // Decided first, because the pack's own fill item follows at once.
    if (getFillItemKeyVersion(stream_) == 0 && isHeaderPartitionKey(key) && usesVersion2_(pack))
        setFillItemKeyVersion(stream_, 2);
    MXFStructureFilter::partitionPack(key, pack, packByteCount);
}

} // namespace vexa
