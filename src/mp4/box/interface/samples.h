#pragma once

/// \file
/// Questions about the samples of a track in use. Times are decoding times in the media timescale. Sample numbers cover
/// the tables of "moov" alone; the samples of fragments are found by time. Mode 0 takes a time as the end of an
/// interval, and so finds the sample that covers the instant before it.

#include "mp4/box/interface/types.h"

namespace vexa {

/// The side information of a sample.
struct qz9_play_aux_info {
    static constexpr std::uint32_t hasTrickPlay = 1;  ///< `pictureType` and `dependencyLevel` are valid.
    static constexpr std::uint32_t hasSampleInfo = 2; ///< The fields from `saizFlags` on are valid.
    static constexpr std::uint32_t hasSencFlags = 4;  ///< `sencFlags` is valid.

    std::uint64_t moofPayloadOffset; ///< 0 for a sample of the tables.
    std::uint32_t flags;
    std::uint8_t pictureType;
    std::uint8_t dependencyLevel;
    std::uint32_t sencFlags;
    std::uint32_t saizFlags;
    std::uint32_t type;
    std::uint32_t typeParameter;
    std::uint8_t sampleInfoSize;
    std::uint64_t sampleInfoOffset;
    std::uint64_t followingSize; ///< Of this sample and the rest of its chunk, when asked for.
};

/// A sample. The rest of a chunk includes the sample and is 0 unless asked for; in a fragment the chunk is the run.
struct qz9_play_sample_info {
    std::uint32_t size;
    std::uint64_t offset;
    std::uint32_t duration;
    std::uint32_t sync;
    std::uint8_t dependency; ///< As a byte of "sdtp".
    std::uint32_t compositionOffset;
    std::uint32_t compositionOffsetSigned;
    std::uint32_t sampleDescriptionIndex;
    std::uint64_t restOfChunkSize;
    std::uint64_t restOfChunkDuration;
    std::uint32_t restOfChunkSamples;
    qz9_play_aux_info aux;
};

/// An entry of the sub-sample information.
struct qz9_play_subs_entry_info {
    std::uint32_t sampleDelta;
    std::uint16_t subsampleCount;
};

/// A sub-sample.
struct qz9_play_subsample_info {
    std::uint32_t size;
    std::uint8_t priority;
    std::uint8_t discardable;
};

/// An object descriptor (ISO/IEC 14496-1).
struct qz9_play_od_info {
    std::uint16_t objectDescriptorId;
    std::uint32_t esIdRef; ///< The first one.
    std::uint32_t ipmpPointerCount;
};

/// An IPMP descriptor (ISO/IEC 14496-1).
struct qz9_play_ipmp_info {
    std::uint8_t descriptorId;
    std::uint16_t ipmpsType;
    std::uint32_t dataLength;
};

/// The number of samples in the tables.
qz9_retcode qz9_play_get_sample_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count);
/// The size that all samples of the tables have; 0 when each has its own. Unlike other counts, that of samples with a
/// common size is not bounded by the size of the file.
qz9_retcode qz9_play_get_common_sample_size(qz9_play_t play, std::uint32_t track, std::uint32_t* size);
/// Describes a sample of the tables and makes it the track's current sample.
qz9_retcode qz9_play_get_sample_info_by_sampleno(qz9_play_t play, std::uint32_t track, std::uint32_t sample,
                                                 std::uint32_t withRestOfChunk, qz9_play_sample_info* info);
/// Describes the sample that covers a time, in the tables or the fragments, and makes it the current sample.
qz9_retcode qz9_play_get_sample_info_by_mediatime(qz9_play_t play, std::uint32_t track, std::uint64_t time,
                                                  std::uint32_t mode, std::uint32_t withRestOfChunk,
                                                  std::uint64_t* sampleTime, qz9_play_sample_info* info);
/// The sample of the tables that covers a time.
qz9_retcode qz9_play_get_sampleno_by_mediatime(qz9_play_t play, std::uint32_t track, std::uint64_t time,
                                               std::uint32_t mode, std::uint32_t* sync, std::uint32_t* sample,
                                               std::uint64_t* sampleTime);
/// The time and the duration of a sample.
qz9_retcode qz9_play_get_mediatime_by_sampleno(qz9_play_t play, std::uint32_t track, std::uint32_t sample,
                                               std::uint64_t* sampleTime, std::uint32_t* duration);
/// The nearest sync sample before (direction 0) or after a sample.
qz9_retcode qz9_play_get_sync_sampleno(qz9_play_t play, std::uint32_t track, std::uint32_t sample,
                                       std::uint32_t direction, std::uint32_t* syncSample, std::uint64_t* syncTime);
/// The time of the nearest sync sample before (direction 0) or after the sample that covers a time, across fragments.
qz9_retcode qz9_play_get_sync_sample_mediatime(qz9_play_t play, std::uint32_t track, std::uint64_t time,
                                               std::uint32_t mode, std::uint32_t direction, std::uint64_t* syncTime);

/// The number of "subs" entries of the fragment that holds the current sample.
qz9_retcode qz9_play_get_traf_subsample_entry_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count);
/// One of those entries.
qz9_retcode qz9_play_get_traf_subsample_count(qz9_play_t play, std::uint32_t track, std::uint32_t entry,
                                              qz9_play_subs_entry_info* info);
/// One sub-sample of such an entry.
qz9_retcode qz9_play_get_traf_subsample_info(qz9_play_t play, std::uint32_t track, std::uint32_t entry,
                                             std::uint32_t subsample, qz9_play_subsample_info* info);

/// Decodes a sample of an object descriptor stream into a new handle.
qz9_retcode qz9_play_get_odsm_sample(qz9_play_t play, std::uint32_t track, std::uint32_t sample, void** odsm);
/// Frees such a sample.
qz9_retcode qz9_play_release_odsm_sample(qz9_play_t play, void* odsm);
/// The number of its object descriptors.
qz9_retcode qz9_play_get_odsm_od_num(qz9_play_t play, void* odsm, std::uint32_t* count);
/// The n-th object descriptor; `notFound` when it has no ES_ID_Ref.
qz9_retcode qz9_play_get_odsm_od_info(qz9_play_t play, void* odsm, std::uint32_t n, qz9_play_od_info* info);
/// The ID that one IPMP pointer of the n-th object descriptor holds.
qz9_retcode qz9_play_get_odsm_od_ipmp_ptr(qz9_play_t play, void* odsm, std::uint32_t n, std::uint32_t pointer,
                                          std::uint8_t* descriptorId);
/// The IPMP descriptor that such a pointer names, and its number.
qz9_retcode qz9_play_get_odsm_od_ipmp_info(qz9_play_t play, void* odsm, std::uint32_t n, std::uint32_t pointer,
                                           qz9_play_ipmp_info* info, std::uint32_t* index);
/// The number of its IPMP descriptors.
qz9_retcode qz9_play_get_odsm_ipmp_num(qz9_play_t play, void* odsm, std::uint32_t* count);
/// The n-th IPMP descriptor.
qz9_retcode qz9_play_get_odsm_ipmp_info(qz9_play_t play, void* odsm, std::uint32_t n, qz9_play_ipmp_info* info);
/// The data of the n-th IPMP descriptor.
qz9_retcode qz9_play_get_odsm_ipmp_body(qz9_play_t play, void* odsm, std::uint32_t n, std::uint32_t size, void* buffer);

} // namespace vexa
