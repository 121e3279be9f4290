#pragma once

/// \file
/// Readers of the boxes that are a fixed row of fields (ISO/IEC 14496-12, clause 8). Each takes the box's payload.

#include "mp4/box/core/file.h"
#include "mp4/box/interface/track.h"

namespace vexa::box {

qz9_play_mvhd_info readMovieHeader(const File& file, Span payload);
qz9_play_tkhd_info readTrackHeader(const File& file, Span payload);
qz9_play_mdhd_info readMediaHeader(const File& file, Span payload);
qz9_play_hdlr_info readHandler(const File& file, Span payload);
qz9_play_vmhd_info readVideoMediaHeader(const File& file, Span payload);
qz9_play_smhd_info readSoundMediaHeader(const File& file, Span payload);
qz9_play_trex_info readTrackExtends(const File& file, Span payload);
qz9_play_ainf_info readAssetInformation(const File& file, Span payload);
qz9_play_bloc_info readBaseLocation(const File& file, Span payload);

/// The one time that "mehd" or "tfdt" holds.
std::uint64_t readTimeBox(const File& file, Span payload);

/// The flags of a full box of version 0.
std::uint32_t readFlags(const File& file, Span payload);

} // namespace vexa::box
