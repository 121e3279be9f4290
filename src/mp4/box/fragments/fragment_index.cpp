#include "mp4/box/fragments/fragment_index.h"

#include "mp4/box/tables/window.h"

namespace vexa::box {
namespace {

constexpr std::uint64_t indexOverhead = 32;

} // namespace

FragmentIndex::FragmentIndex(const File& file, const AccessTable* table, const TrackBudget& budget)
    : points_(file.memory(), Pool::runtime) {
    if (table == nullptr || budget.fragmentIndex < indexOverhead + sizeof(AccessPoint)) {
        return;
    }
    const Table& entries = table->entries;
    const std::uint64_t kept = clampCount(entries.count, budget.fragmentIndex - indexOverhead, sizeof(AccessPoint));
    points_.reserve(kept);
    // No track fragment is held yet, so its allowance serves as the read buffer.
    const std::uint32_t capacity =
        clampCount(2 * Window::maxEntriesPerRead, budget.trackFragment.left(), entries.width);
    Window window(file, entries, std::max(capacity, 1U));
    for (std::uint64_t i = 0; i < entries.count; ++i) {
        if ((i + 1) * kept / entries.count > points_.size()) {
            points_.push_back(table->decode(window.entry(i)));
        }
    }
    // A stable sort would take memory from outside the pools; comparing all fields makes the order definite too.
    std::ranges::sort(points_);
}

void FragmentIndex::shiftBack(std::uint64_t offset) {
    std::erase_if(points_, [offset](const AccessPoint& point) { return point.time < offset; });
    for (AccessPoint& point : points_) {
        point.time -= offset;
    }
}

const AccessPoint* FragmentIndex::find(std::uint64_t time, std::int64_t lead) const {
    const auto after = std::ranges::upper_bound(points_, time, {}, [lead](const AccessPoint& point) {
        return addSigned(point.time, -lead).value_or(lead > 0 ? 0 : UINT64_MAX);
    });
    return after == points_.begin() ? nullptr : &*std::prev(after);
}

const AccessPoint* FragmentIndex::before(const AccessPoint& point) const {
    return point.time == 0 ? nullptr : find(point.time - 1, 0);
}

} // namespace vexa::box
