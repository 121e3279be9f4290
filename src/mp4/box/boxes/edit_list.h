#pragma once

#include "mp4/box/boxes/movie.h"
#include "mp4/box/boxes/table.h"

namespace vexa::box {

/// The edits of a track (ISO/IEC 14496-12, 8.6.6).
class EditList {
public:
    /// Reads the entries of `elst`. The movie and the track must outlive the list.
    EditList(const File& file, const Movie& movie, const Track& track, const CountedBox& elst);

    const Track& track() const { return track_; }
    const List<qz9_play_elst_entry_info>& edits() const { return edits_; }

    /// The length of the presentation in the movie timescale.
    std::uint64_t duration() const;

    /// The media time that is presented at `movieTime`, by the edit that covers `instant`; nothing for an empty edit.
    std::optional<std::uint64_t> mediaTime(std::uint64_t movieTime, std::uint64_t instant) const;

    /// The media time by which the presentation is shifted; `wrongKind` unless the list is at most one empty edit and
    /// one edit of the whole media.
    std::uint64_t offset() const;

private:
    std::uint64_t toMediaScale(std::uint64_t time) const { return rescale(time, movieTimescale_, track_.timescale); }

    const Track& track_;
    std::uint32_t movieTimescale_;
    List<qz9_play_elst_entry_info> edits_;
};

} // namespace vexa::box
