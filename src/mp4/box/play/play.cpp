/*
 * Keeps the list of tracks in use, shares the free runtime pool among them and remembers the
 * durations of tracks. Starting or ending a use resets the tracks in the list and gives them new
 * shares, so it also affects tracks other than the one named. Durations are kept by track number,
 * apart from the uses, and so outlast the use of a track.
 */
#include "mp4/box/play/play.h"

namespace vexa::box {
namespace {

/// What a track in use is charged in the runtime pool, besides its share.
constexpr std::size_t activeTrackCost = 3072;

} // namespace

Play::Play(Memory& memory, void* fileHandle, const qz9_play_init_opt& options)
    : file_(memory, fileHandle), tree_(file_, options.walkOption == 0), presentationTimes_(options.fragmentOption == 1),
      uses_(memory), trackDurations_(memory) {
    require(!movie().isFragmented() || !movie().tracks.empty());
    trackDurations_.resize(movie().tracks.size());
}

bool Play::isInUse(std::uint32_t number) const {
    return std::ranges::find(uses_, number, &Use::number) != uses_.end();
}

void Play::use(std::uint32_t number) {
    if (isInUse(number)) {
        return;
    }
    const Track& wanted = track(number);
    resetTracks();
    try {
        uses_.push_back({number, make<ActiveTrack, activeTrackCost>(memory(), Pool::runtime, file_, tree_, wanted,
                                                                    presentationTimes_)});
        divideRuntimePool();
    } catch (...) {
        // Covers a failure of either step above: the entry is erased if it was added, and the
        // remaining tracks get their shares back.
        unuse(number);
        throw;
    }
}

void Play::unuse(std::uint32_t number) {
    std::erase_if(uses_, [number](const Use& entry) { return entry.number == number; });
    resetTracks();
    divideRuntimePool();
}

ActiveTrack& Play::active(std::uint32_t number) {
    const auto found = std::ranges::find(uses_, number, &Use::number);
    require(found != uses_.end(), wrongKind);
    return *found->track;
}

EditList Play::editList(std::uint32_t number) {
    const TrackTables& tables = active(number).tables();
    return {file_, movie(), tables.track, present(tables.edits)};
}

std::uint64_t Play::calculateTrackDuration(std::uint32_t number, bool withFragments) {
    ActiveTrack& measured = active(number);
    KnownDurations& known = nth(trackDurations_, number);
    if (withFragments && movie().isFragmented()) {
        // One measurement yields both durations, so a later request without fragments is answered
        // without another walk.
        std::tie(known.ofTables, known.withFragments) = measured.durationsWithFragments();
        return known.withFragments;
    }
    return known.ofTables = measured.durationOfTables();
}

std::uint64_t Play::trackDuration(std::uint32_t number, bool withFragments) {
    require(number <= trackDurations_.size(), wrongKind);
    const KnownDurations& known = nth(trackDurations_, number);
    const std::uint64_t duration = withFragments && movie().isFragmented() ? known.withFragments : known.ofTables;
    // A known duration is returned even when the track is not in use; an unknown one, or one of 0,
    // is calculated and then needs the track in use.
    return duration != 0 ? duration : calculateTrackDuration(number, withFragments);
}

void Play::resetTracks() {
    for (const Use& entry : uses_) {
        entry.track->reset();
    }
}

void Play::divideRuntimePool() {
    // A fragmented movie keeps one share spare, for a track that holds its windows and a fragment at once.
    const std::size_t shares = uses_.size() + (movie().isFragmented() ? 1 : 0);
    // With two tracks in use, a fragmented movie divides by 3, so 9000 free bytes give a share of
    // 3000. With no track in use the loop does not run, which rules out a division by zero.
    for (const Use& entry : uses_) {
        entry.track->setShare(memory().figures(Pool::runtime).free / shares);
    }
}

} // namespace vexa::box
