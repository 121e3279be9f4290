#pragma once

#include "mp4/box/boxes/movie.h"

namespace vexa::box {

/// A "traf" box with the fields of its "tfhd" (ISO/IEC 14496-12, 8.8.7), completed from "trex" and from its place.
struct FragmentHeader {
    Box moof;
    Span content;
    std::uint64_t baseDataOffset;
    qz9_play_trex_info defaults;
};

/// The first "traf" of a track in a "moof" box.
std::optional<FragmentHeader> findTrackFragment(const File& file, const Movie& movie, const Box& moof,
                                                const Track& track, std::uint64_t allowance);

} // namespace vexa::box
