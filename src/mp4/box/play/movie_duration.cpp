/*
 * Finds the longest presentation or media duration among the presented tracks, in units of the
 * movie timescale. Both public functions pass a per-track measure to `remembered`, which answers
 * from a field of Play or lets `longest` run the measure over the tracks. A measure that needs
 * sample tables or fragments runs inside `whileInUse`, since Play answers those questions for
 * tracks in use.
 */
#include "mp4/box/play/movie_duration.h"

namespace vexa::box {
namespace {

bool isPresented(const File& file, const Track& track) {
    const PrivateItem* item = findItem(track.userMetadata, fourcc("MTDT"));
    if (track.handlerType() != fourcc("vide") || item == nullptr) {
        return track.handlerType() != fourcc("odsm");
    }
    const MetadataEntries entries = readMetadataEntries(file, *item, 0);
    const auto found =
        std::ranges::find(entries, presentationTag, [](const MetadataEntry& entry) { return entry.info.tag; });
    // A track without the entry counts as presented; where the entry exists, its `at0` must be 1.
    return found == entries.end() || readPresentationValue(file, *found).at0 == 1;
}

template <class Measure>
std::uint64_t longest(Play& play, Measure measure) {
    std::uint64_t result = 0;
    for (std::uint32_t number = 1; number <= play.movie().tracks.size(); ++number) {
        if (const Track& track = play.track(number); isPresented(play.file(), track)) {
            require(track.mediaHeader.has_value());
            result = std::max(result, measure(number));
        }
    }
    return result;
}

/// Measures a track, which is put in use meanwhile unless it is already.
template <class Measure>
std::uint64_t whileInUse(Play& play, std::uint32_t number, Measure measure) {
    // A track that the caller already uses stays in use; ending its use here would take it away
    // from the caller.
    if (play.isInUse(number)) {
        return measure();
    }
    play.use(number);
    std::uint64_t result = 0;
    try {
        result = measure();
    } catch (...) {
        // Without this, a failed measurement would leave the track in use and holding part of the
        // runtime pool.
        play.unuse(number);
        throw;
    }
    play.unuse(number);
    return result;
}

std::uint64_t toMovieScale(const Play& play, std::uint32_t number, std::uint64_t mediaTime) {
    return rescale(mediaTime, play.track(number).timescale, play.movie().timescale);
}

std::uint64_t trackPresentation(Play& play, std::uint32_t number, bool withFragments) {
    const std::uint64_t declared = play.track(number).mediaDuration;
    const std::uint64_t ofTables =
        play.active(number).tables().edits ? play.editList(number).duration() : toMovieScale(play, number, declared);
    if (!withFragments) {
        return ofTables;
    }
    const std::uint64_t total = play.trackDuration(number, true);
    // What exceeds the declared duration is taken as the fragments' part: 9000 declared and 12000
    // in total add 3000 media units, rescaled, to the edited duration. The check keeps the
    // unsigned subtraction from wrapping.
    require(total >= declared);
    return add(ofTables, toMovieScale(play, number, total - declared));
}

/// The longest of the tracks, or what was found before.
template <class Measure>
std::uint64_t remembered(Play& play, KnownDurations& known, bool withFragments, Measure measure) {
    std::uint64_t& duration = withFragments ? known.withFragments : known.ofTables;
    // Zero means not yet known, so a result of 0 is measured again at the next call. If measuring
    // throws, nothing is stored.
    return duration != 0 ? duration : duration = longest(play, measure);
}

} // namespace

std::uint64_t presentationDuration(Play& play, bool withFragments) {
    withFragments = withFragments && play.movie().isFragmented();
    if (withFragments && play.movie().fragmentDuration) {
        return *play.movie().fragmentDuration;
    }
    return remembered(play, play.presentationDurations, withFragments, [&](std::uint32_t number) {
        return whileInUse(play, number, [&] { return trackPresentation(play, number, withFragments); });
    });
}

std::uint64_t mediaDuration(Play& play, bool withFragments) {
    withFragments = withFragments && play.movie().isFragmented();
    return remembered(play, play.mediaDurations, withFragments, [&](std::uint32_t number) {
        const auto total = [&] { return play.trackDuration(number, true); };
        // Without fragments the declared duration is enough, so the track need not be put in use.
        return toMovieScale(play, number,
                            withFragments ? whileInUse(play, number, total) : play.track(number).mediaDuration);
    });
}

} // namespace vexa::box
