#pragma once

/// \file
/// Durations of the movie, in its timescale. Object descriptor streams do not count, nor do video tracks whose private
/// metadata say that they are not presented. Each duration is worked out once.

#include "mp4/box/play/play.h"

namespace vexa::box {

/// The longest presentation of a track, edits applied.
std::uint64_t presentationDuration(Play& play, bool withFragments);

/// The longest media of a track.
std::uint64_t mediaDuration(Play& play, bool withFragments);

} // namespace vexa::box
