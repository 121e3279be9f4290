#pragma once

#include "mp4/box/interface/movie.h"

namespace vexa {

/// The track header.
struct qz9_play_tkhd_info {
    std::uint32_t flags;
    std::uint64_t creationTime;
    std::uint64_t modificationTime;
    std::uint32_t trackId;
    std::uint64_t duration;
    std::uint16_t layer;
    std::uint16_t alternateGroup;
    qz9_fixed8 volume;
    qz9_matrix matrix;
    qz9_fixed16 width;
    qz9_fixed16 height;
};

/// The media header.
struct qz9_play_mdhd_info {
    std::uint64_t creationTime;
    std::uint64_t modificationTime;
    std::uint32_t timescale;
    std::uint64_t duration;
    std::uint16_t language; ///< Three letters of 5 bits (ISO 639-2/T).
};

/// The video media header.
struct qz9_play_vmhd_info {
    std::uint16_t graphicsMode;
    std::array<std::uint16_t, 3> opColor;
};

/// The sound media header.
struct qz9_play_smhd_info {
    qz9_fixed8 balance;
};

/// The defaults of a track's fragments.
struct qz9_play_trex_info {
    std::uint32_t trackId;
    std::uint32_t sampleDescriptionIndex;
    std::uint32_t sampleDuration;
    std::uint32_t sampleSize;
    std::uint32_t sampleFlags;
};

/// An edit.
struct qz9_play_elst_entry_info {
    std::uint64_t segmentDuration;
    std::uint64_t mediaTime; ///< All ones for an empty edit.
    qz9_fixed16 mediaRate;
};

/// A data reference; a text that it lacks has length 0.
struct qz9_play_dref_entry_info {
    std::uint32_t type;
    std::uint32_t nameLength;
    std::uint32_t locationLength;
};

/// Puts a track in use, unless it is already, and divides pool 2 anew. A failure leaves the other tracks usable.
qz9_retcode qz9_play_use_track(qz9_play_t play, std::uint32_t track);
/// Ends the use of a track and divides pool 2 anew.
qz9_retcode qz9_play_unuse_track(qz9_play_t play, std::uint32_t track);

// These answer for any track.

/// Where the "trak" box lies.
qz9_retcode qz9_play_get_trak_box_info(qz9_play_t play, std::uint32_t track, qz9_box_location* location);
/// The track header.
qz9_retcode qz9_play_get_tkhd_info(qz9_play_t play, std::uint32_t track, qz9_play_tkhd_info* info);
/// The media header.
qz9_retcode qz9_play_get_mdhd_info(qz9_play_t play, std::uint32_t track, qz9_play_mdhd_info* info);
/// The handler.
qz9_retcode qz9_play_get_hdlr_info(qz9_play_t play, std::uint32_t track, qz9_play_hdlr_info* info);
/// The defaults of the track's fragments.
qz9_retcode qz9_play_get_trex_info(qz9_play_t play, std::uint32_t track, qz9_play_trex_info* info);

// These need the track in use.

/// The type of the header in "minf": "vmhd", "smhd", "sthd", "hmhd" or "nmhd".
qz9_retcode qz9_play_get_media_header_type(qz9_play_t play, std::uint32_t track, std::uint32_t* type);
/// The video media header.
qz9_retcode qz9_play_get_vmhd_info(qz9_play_t play, std::uint32_t track, qz9_play_vmhd_info* info);
/// The sound media header.
qz9_retcode qz9_play_get_smhd_info(qz9_play_t play, std::uint32_t track, qz9_play_smhd_info* info);
/// Sums the durations of the samples in the tables and, in mode 1, in the fragments up to the first gap.
qz9_retcode qz9_play_calc_track_media_duration(qz9_play_t play, std::uint32_t track, std::uint32_t mode,
                                               std::uint64_t* duration);
/// The same, but a duration that was calculated before is answered even for a track no longer in use.
qz9_retcode qz9_play_get_track_media_duration(qz9_play_t play, std::uint32_t track, std::uint32_t mode,
                                              std::uint64_t* duration);
/// Maps a movie time to a media time through the track's edit list, or by rescaling alone when `elst` is null or ends
/// before the time. Mode 0 takes the time as the end of an interval. An empty edit gives the flag 1 and media time 0.
qz9_retcode qz9_play_get_mediatime_by_movietime(qz9_play_t play, std::uint32_t track, void* elst, std::uint32_t mode,
                                                std::uint64_t movieTime, std::uint32_t* emptyEdit,
                                                std::uint64_t* mediaTime);

/// Reads the edit list into a new handle.
qz9_retcode qz9_play_get_elst(qz9_play_t play, std::uint32_t track, void** elst);
/// Frees an edit list.
qz9_retcode qz9_play_release_elst(qz9_play_t play, void* elst);
/// The number of edits.
qz9_retcode qz9_play_get_elst_entry_num(qz9_play_t play, void* elst, std::uint32_t* count);
/// The n-th edit.
qz9_retcode qz9_play_get_elst_entry_info(qz9_play_t play, void* elst, std::uint32_t n, qz9_play_elst_entry_info* info);

/// Reads the data references into a new handle.
qz9_retcode qz9_play_get_dref(qz9_play_t play, std::uint32_t track, void** dref);
/// Frees data references.
qz9_retcode qz9_play_release_dref(qz9_play_t play, void* dref);
/// The number of data references.
qz9_retcode qz9_play_get_dref_entry_num(qz9_play_t play, void* dref, std::uint32_t* count);
/// The n-th data reference.
qz9_retcode qz9_play_get_dref_entry_info(qz9_play_t play, void* dref, std::uint32_t n, qz9_play_dref_entry_info* info);
/// The location of a "url " or "urn " entry.
qz9_retcode qz9_play_get_dref_entry_location(qz9_play_t play, void* dref, std::uint32_t n, std::uint32_t size,
                                             void* buffer);
/// The name of a "urn " entry.
qz9_retcode qz9_play_get_dref_entry_name(qz9_play_t play, void* dref, std::uint32_t n, std::uint32_t size,
                                         void* buffer);

/// Reads the track references of one type into a new handle.
qz9_retcode qz9_play_get_tref(qz9_play_t play, std::uint32_t track, std::uint32_t type, void** tref);
/// Frees track references.
qz9_retcode qz9_play_release_tref(qz9_play_t play, void* tref);
/// The number of tracks referred to.
qz9_retcode qz9_play_get_tref_track_id_num(qz9_play_t play, void* tref, std::uint32_t* count);
/// The ID of the n-th track referred to.
qz9_retcode qz9_play_get_tref_track_id(qz9_play_t play, void* tref, std::uint32_t n, std::uint32_t* trackId);

} // namespace vexa
