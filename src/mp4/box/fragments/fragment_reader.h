#pragma once

#include "mp4/box/boxes/box_tree.h"
#include "mp4/box/fragments/fragment_index.h"
#include "mp4/box/fragments/track_fragment.h"

namespace vexa::box {

/// Finds the samples of one track in the movie fragments by time, holding one track fragment at a time.
///
/// A lookup goes on from the fragment held when it can. Otherwise it jumps to the last access point before the time, or
/// starts at the first "moof", and walks on from there.
class FragmentReader {
public:
    /// Loads the track's index. With `presentationTimes`, and a file that has "tfra" boxes, their times include edits
    /// and composition offsets and "tfdt" is ignored. The tree and the tables must outlive the reader.
    FragmentReader(File& file, const BoxTree& tree, TrackTables& tables, const TrackBudget& budget,
                   bool presentationTimes);

    /// The fragment, moved to the sample that covers a time; null when there is none. `syncOffset` is the composition
    /// offset that a sync sample is expected to have.
    TrackFragment* find(std::uint64_t time, std::int64_t syncOffset);

    /// Where the samples first leave a gap, from the last access point on or, without one, from `time` on.
    std::uint64_t endTime(std::uint64_t time, std::int64_t syncOffset);

    /// The fragment that holds the sample found last; null when there is none.
    TrackFragment* current() { return fragment_ ? &*fragment_ : nullptr; }

    void releaseFragment() { fragment_.reset(); }

private:
    template <class Move>
    TrackFragment* keepIf(Move move);
    bool locate(std::uint64_t time, const AccessPoint* point);
    bool enter(const AccessPoint& point, std::uint64_t time);
    bool walkOn(std::uint64_t time);
    bool walk(std::uint64_t offset, std::uint64_t runningTime, std::uint64_t time);
    bool load(const Box& moof, std::uint64_t runningTime);

    const File& file_;
    const BoxTree& tree_;
    TrackTables& tables_;
    Allowance allowance_;
    bool presentationTimes_;
    Span wholeFile_;
    FragmentIndex index_;
    std::optional<TrackFragment> fragment_;
};

} // namespace vexa::box
