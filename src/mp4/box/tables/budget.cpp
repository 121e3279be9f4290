/*
 * Turns a track's share of the runtime pool into window capacities and allowances for fragments.
 * The part for the fragment index comes off first, then the fixed costs of side tables, and the
 * sample tables divide what is left. Allowances are passed by value, so spending in one step does
 * not reduce the caller's copy.
 */
#include "mp4/box/tables/budget.h"

namespace vexa::box {
namespace {

constexpr std::uint32_t fragmentIndexPercentage = 30;

struct Claim {
    Table table;
    std::uint32_t* capacity;
};

/// Serves the shortest table first, with an equal number of entries, so that what it leaves goes to the longer ones.
void share(Allowance allowance, std::span<Claim> claims) {
    allowance.spend(claims.size() * Memory::headerSize);
    // Equal counts are ordered by the address of the capacity field, which makes the division
    // repeatable.
    std::ranges::sort(claims, {}, [](const Claim& claim) { return std::pair(claim.table.count, claim.capacity); });
    std::uint64_t rowSize = 0;
    for (const Claim& claim : claims) {
        rowSize += claim.table.count != 0 ? claim.table.width : 0;
    }
    for (const auto& [table, capacity] : claims) {
        if (table.count != 0) {
            // With 1200 bytes, 10 entries of width 8 and 500 of width 4, the first pass allows 100
            // rows and takes 80 bytes. The remaining 1120 bytes then give the longer table 280
            // rows.
            const std::uint64_t rows = allowance.left() / rowSize;
            // The test is on the rows on offer, not on the capacity, so even a table of one entry
            // needs room for two.
            require(rows >= 2, outOfMemory);
            *capacity = static_cast<std::uint32_t>(std::min<std::uint64_t>(table.count, rows));
            allowance.spend(std::uint64_t{*capacity} * table.width);
            rowSize -= table.width;
        }
    }
}

WindowCapacities sizeWindows(Allowance allowance, const TrackTables& tables) {
    allowance.spend(tables.auxiliary.isPaired() ? cost::auxiliaryOffsets + cost::auxiliarySizes : 0);
    allowance.spend(tables.groups.size() * cost::sampleToGroup);
    WindowCapacities windows;
    const Table none;
    Claim claims[] = {{tables.times.value_or(none), &windows.times},
                      {tables.compositionOffsets.value_or(none), &windows.compositionOffsets},
                      {tables.sizes ? tables.sizes->fields : none, &windows.sizes},
                      {tables.chunkRuns.value_or(none), &windows.chunkRuns},
                      {tables.chunkOffsets.value_or(none), &windows.chunkOffsets},
                      {tables.syncSamples.value_or(none), &windows.syncSamples},
                      {tables.dependencies.value_or(none), &windows.dependencies}};
    share(allowance, claims);
    return windows;
}

} // namespace

TrackBudget divideShare(std::uint64_t share, const TrackTables& tables, bool fragmented) {
    const std::uint64_t index = fragmented ? rescale(share, 100, fragmentIndexPercentage) : 0;
    const Allowance rest(share - index);
    // Both uses start from the full rest. A fragmented share of 10000 gives 3000 to the index and
    // 7000 to the windows, and the same 7000 less the fragment's record to the track fragment.
    TrackBudget budget{sizeWindows(rest, tables), index, rest};
    budget.trackFragment.spend(fragmented ? cost::trackFragment : 0);
    return budget;
}

} // namespace vexa::box
