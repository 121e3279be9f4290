#pragma once

/// \file
/// The MP4 box library: a reader of ISO base media files (ISO/IEC 14496-12), ordinary and fragmented, that reaches the
/// file and the heap only through the caller's callbacks and stays within a memory budget.
///
/// A client calls qz9_com_init, qz9_play_init, qz9_play_use_track for each track whose samples it needs, the getters,
/// the release function of every handle that it obtained, qz9_play_exit and qz9_com_exit. A context and all that is
/// opened on it belong to one thread at a time.
///
/// Rules that hold for every function:
/// - It returns a qz9_retcode and never throws. Outputs are written only on success.
/// - Tracks, samples and list entries count from 1. A null pointer or a number 0 gives `invalidArgument`; an absent box
///   or a number past the end gives `notFound`; a track that must be in use and is not gives `wrongKind`.
/// - A getter that takes a buffer clears the whole buffer and copies the item to its start. An empty item gives
///   `notFound`, a buffer that is too small `invalidArgument`. The length of a text counts its terminating zero.
/// - A handle is given back to its release function before the play context is closed. It does not depend on its track
///   staying in use. Release functions ignore null arguments and always give `ok`.

#include "mp4/box/interface/common.h"
#include "mp4/box/interface/movie.h"
#include "mp4/box/interface/private_metadata.h"
#include "mp4/box/interface/sample_descriptions.h"
#include "mp4/box/interface/sample_groups.h"
#include "mp4/box/interface/samples.h"
#include "mp4/box/interface/track.h"
