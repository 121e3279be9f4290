#pragma once

#include "mp4/box/boxes/random_access.h"
#include "mp4/box/tables/budget.h"

namespace vexa::box {

/// The access points of a track, sorted by time. When they do not all fit the budget, an even spread of them is kept.
class FragmentIndex {
public:
    /// Reads `table`, which is null for a track that has none.
    FragmentIndex(const File& file, const AccessTable* table, const TrackBudget& budget);

    /// Takes an offset off every time and drops the points that lie before it.
    void shiftBack(std::uint64_t offset);

    /// The last point whose time, less `lead`, is not after `time`; null when there is none.
    const AccessPoint* find(std::uint64_t time, std::int64_t lead) const;

    /// The last point that is earlier than another; null when there is none.
    const AccessPoint* before(const AccessPoint& point) const;

    const AccessPoint* last() const { return points_.empty() ? nullptr : &points_.back(); }

private:
    List<AccessPoint> points_;
};

} // namespace vexa::box
