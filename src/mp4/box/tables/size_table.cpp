/*
 * Reads sample sizes in their three forms (common, packed in nibbles, or one number each) and
 * keeps running sums over sample ranges. `move` adjusts the previous sum at both ends or starts
 * afresh, whichever reads fewer entries.
 */
#include "mp4/box/tables/size_table.h"

namespace vexa::box {

std::uint32_t SizeTable::size(std::uint64_t sample) {
    if (sample > box_.count) {
        return 0;
    }
    if (box_.commonSize != 0) {
        return box_.commonSize;
    }
    if (box_.nibbles) {
        // Two samples share a byte, the odd one in the high half: 0x5A gives 5 for sample 1 and 10
        // for sample 2.
        const auto pair = static_cast<std::uint32_t>(window_.number((sample - 1) / 2));
        return sample % 2 == 1 ? pair >> 4 : pair & 0xF;
    }
    return static_cast<std::uint32_t>(window_.number(sample - 1));
}

std::uint64_t SizeTable::move(Sum& sum, SampleRange range) {
    const std::uint64_t tableEnd = std::uint64_t{box_.count} + 1;
    range = {std::min(range.first, tableEnd), std::min(range.end, tableEnd)};
    if (box_.commonSize != 0) {
        return (range.end - range.first) * box_.commonSize;
    }
    const auto distance = [](std::uint64_t a, std::uint64_t b) { return std::max(a, b) - std::min(a, b); };
    const SampleRange old = sum.range;
    // Going from samples 1-99 to 1-100 costs one read instead of 100. Ranges that do not overlap
    // end up here too, so the other branch can rely on an overlap.
    if (distance(old.first, range.first) + distance(old.end, range.end) >= range.end - range.first) {
        sum = {range, total(range.first, range.end)};
    } else {
        // `total` is 0 when its start is not below its end, so only the sides that really grew or
        // shrank count.
        const std::uint64_t gained = total(range.first, old.first) + total(old.end, range.end);
        const std::uint64_t lost = total(old.first, range.first) + total(range.end, old.end);
        sum = {range, sum.total + gained - lost};
    }
    return sum.total;
}

std::uint64_t SizeTable::total(std::uint64_t first, std::uint64_t end) {
    std::uint64_t sum = 0;
    for (std::uint64_t sample = first; sample < end; ++sample) {
        sum += size(sample);
    }
    return sum;
}

} // namespace vexa::box
