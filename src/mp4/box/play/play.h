#pragma once

#include "mp4/box/boxes/edit_list.h"
#include "mp4/box/play/active_track.h"

namespace vexa::box {

/// The durations of a track or the movie that have been worked out; 0 for one that has not.
struct KnownDurations {
    std::uint64_t ofTables = 0;
    std::uint64_t withFragments = 0;
};

/// The play context: an open file, its boxes and its tracks in use.
class Play {
public:
    /// What the context is charged in the pool of records.
    static constexpr std::size_t cost = 1024;

    /// Reads the top-level boxes.
    Play(Memory& memory, void* fileHandle, const qz9_play_init_opt& options);
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    Memory& memory() const { return file_.memory(); }
    File& file() { return file_; }
    const BoxTree& tree() const { return tree_; }
    const Movie& movie() const { return tree_.movie; }
    const Track& track(std::uint32_t number) const { return nth(movie().tracks, number); }

    bool isInUse(std::uint32_t number) const;

    /// Puts a track in use and divides the runtime pool anew.
    void use(std::uint32_t number);

    /// Ends the use of a track, if it is in use, and divides the runtime pool anew.
    void unuse(std::uint32_t number);

    /// A track in use; `wrongKind` for any other.
    ActiveTrack& active(std::uint32_t number);

    /// The edits of a track in use; `notFound` when it has none.
    EditList editList(std::uint32_t number);

    /// Sums the durations of the samples of a track in use.
    std::uint64_t calculateTrackDuration(std::uint32_t number, bool withFragments);

    /// The same, or what an earlier call found.
    std::uint64_t trackDuration(std::uint32_t number, bool withFragments);

    KnownDurations presentationDurations;
    KnownDurations mediaDurations;

private:
    struct Use {
        std::uint32_t number;
        Owned<ActiveTrack> track;
    };

    void resetTracks();
    void divideRuntimePool();

    File file_;
    BoxTree tree_;
    bool presentationTimes_;
    List<Use> uses_;
    List<KnownDurations> trackDurations_;
};

} // namespace vexa::box
