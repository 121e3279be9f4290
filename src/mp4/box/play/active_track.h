#pragma once

#include "mp4/box/fragments/fragment_reader.h"
#include "mp4/box/tables/table_reader.h"

namespace vexa::box {

/// Which way a search for a sync sample goes.
enum class Direction { backward, forward };

/// A track in use: one time line over the sample tables and, from the media header's duration on, the fragments. The
/// readers of both are made when they are first needed.
class ActiveTrack {
public:
    /// The file and the tree must outlive the track.
    ActiveTrack(File& file, const BoxTree& tree, const Track& track, bool presentationTimes);

    const TrackTables& tables() const { return *tables_; }

    /// Frees all caches and forgets the current sample.
    void reset();

    /// Sizes the caches, which must have been reset, for a share of the runtime pool.
    void setShare(std::uint64_t share) { budget_ = divideShare(share, *tables_, tree_.movie.isFragmented()); }

    TableReader& tableReader();

    /// The fragment that holds the current sample; `wrongKind` when there is none.
    TrackFragment& currentFragment();

    /// Describes a sample of the tables and makes it the current one.
    qz9_play_sample_info describe(std::uint32_t sample, bool withRestOfChunk);

    /// Describes the sample that covers a time and makes it the current one.
    TimedSample describeAt(std::uint64_t time, bool withRestOfChunk);

    /// The n-th "sbgp" box of the tables with the group of the current sample.
    qz9_play_sbgp_info currentGroup(std::uint32_t n);

    /// The time of the nearest sync sample before or after the sample that covers a time.
    std::uint64_t syncTime(std::uint64_t time, Direction direction);

    /// The duration of the samples of the tables. The walk over the whole time table ends with the caches of the
    /// tables freed and no current sample, as a reset leaves them.
    std::uint64_t durationOfTables();

    /// The duration of the samples of the tables, and where those of the fragments end.
    std::pair<std::uint64_t, std::uint64_t> durationsWithFragments();

private:
    bool isInFragments(std::uint64_t time) const;
    TableReader& turnToTables();
    FragmentReader& turnToFragments();
    TrackFragment& fragmentAt(std::uint64_t time);
    void remember(const qz9_play_sample_info& sample);
    std::uint64_t nextSyncTime(std::uint64_t time);
    std::uint64_t previousSyncTime(std::uint64_t time);

    File& file_;
    const BoxTree& tree_;
    Owned<TrackTables> tables_;
    bool presentationTimes_;
    TrackBudget budget_;
    std::int64_t syncOffset_ = 0; ///< The composition offset of the sync sample found last.
    std::optional<TableReader> tableReader_;
    std::optional<FragmentReader> fragmentReader_;
};

} // namespace vexa::box
