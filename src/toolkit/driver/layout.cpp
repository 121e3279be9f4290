/*
 * Describes how the elements of an edit unit lie behind one another, and predicts where the footer
 * starts. Only a layout made wholly of constant-size elements yields a non-zero edit unit size,
 * and footerPartitionOffset insists on one.
 */
#include "vexa/toolkit/driver/layout.h"

#include "vexa/util/check.h"

namespace vexa {

void initialiseIndexSegment(const std::vector<EssenceElement>& elements, MXFRational editRate, std::uint32_t indexSID,
                            std::uint32_t bodySID, std::uint32_t systemItemByteCount, MXFIndexTableSegment& segment) {
    segment.indexEditRate = editRate;
    segment.indexStartPosition = 0;
    segment.indexDuration = 0;
    segment.indexSID = indexSID;
    segment.bodySID = bodySID;

    std::vector<MXFDeltaEntry>& entries = segment.deltaEntryArray;
    if (systemItemByteCount != 0)
        entries.emplace_back();
    std::uint8_t slice = 0;
    std::uint32_t delta = systemItemByteCount;
    for (const EssenceElement& element : elements) {
        const std::int8_t posTableIndex = element.notReordered ? 0 : -1;
        entries.push_back({posTableIndex, slice, delta});
        if (element.constantSize) {
            delta += static_cast<std::uint32_t>(element.size);
        } else {
            // Offsets after a variable element restart in a new slice. A 512-byte system item,
            // 1000 constant bytes, a variable element and a constant one get deltas 0, 512, 1512
            // and, in slice 1, 0.
            ++slice;
            delta = 0;
        }
    }
    // Taken from the last entry, since a variable element at the end opens a slice that no entry
    // uses.
    segment.sliceCount = entries.empty() ? 0 : entries.back().slice;
    segment.editUnitByteCount = slice == 0 ? delta : 0;
}

std::uint64_t footerPartitionOffset(const MXFPartitionPack& pack, std::uint64_t packByteCount,
                                    std::uint32_t editUnitByteCount, std::uint64_t duration, std::uint32_t kagSize) {
    constexpr std::uint64_t packSizeWithoutLabels = 108;
    util::check(editUnitByteCount != 0, "non-zero editUnitByteCount");
    if (duration == static_cast<std::uint64_t>(unknownDuration))
        return 0;
    // Two labels make 108 + 2 * 16 = 140 bytes before alignment.
    if (packByteCount == 0)
        packByteCount = alignToKAG(packSizeWithoutLabels + sizeof(KLVKey) * pack.essenceContainers.size(), kagSize);
    return packByteCount + pack.headerByteCount + pack.indexByteCount + editUnitByteCount * duration;
}

} // namespace vexa
