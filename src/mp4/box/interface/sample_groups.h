#pragma once

#include "mp4/box/interface/types.h"

namespace vexa {

/// A sample-to-group box.
struct qz9_play_sbgp_info {
    std::uint32_t version;
    std::uint32_t groupingType;
    std::uint32_t groupingTypeParameter;
    std::uint32_t groupDescriptionIndex; ///< Of the current sample; 0 when there is none or it is in no group.
};

/// A sample group description box.
struct qz9_play_sgpd_info {
    std::uint32_t version;
    std::uint32_t groupingType;
    std::uint32_t defaultLength;
    std::uint32_t entryCount;
    qz9_span entries;
};

/// A group description of type "seig" (ISO/IEC 23001-7) or "tele"; the fields of the other type are 0.
struct qz9_play_sgpd_entry_info {
    std::uint32_t groupingType;
    std::uint32_t protection; ///< The first three bytes of a "seig" entry.
    std::uint8_t perSampleIvSize;
    qz9_uuid keyId;
    std::uint8_t levelIndependentlyDecodable;
};

// The groups in the sample tables of a track in use.

/// The number of "sbgp" boxes.
qz9_retcode qz9_play_get_sbgp_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count);
/// The n-th "sbgp" box, with the group of the current sample.
qz9_retcode qz9_play_get_sbgp_info(qz9_play_t play, std::uint32_t track, std::uint32_t n, qz9_play_sbgp_info* info);
/// The number of "sgpd" boxes.
qz9_retcode qz9_play_get_sgpd_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count);
/// The n-th "sgpd" box.
qz9_retcode qz9_play_get_sgpd_info(qz9_play_t play, std::uint32_t track, std::uint32_t n, qz9_play_sgpd_info* info);
/// An entry of the n-th "sgpd" box of a sound track.
qz9_retcode qz9_play_get_soun_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                              std::uint32_t entry, qz9_play_sgpd_entry_info* info);
/// An entry of the n-th "sgpd" box of a subtitle track.
qz9_retcode qz9_play_get_subt_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                              std::uint32_t entry, qz9_play_sgpd_entry_info* info);
/// An entry of the n-th "sgpd" box of a video track.
qz9_retcode qz9_play_get_vide_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                              std::uint32_t entry, qz9_play_sgpd_entry_info* info);

// The groups in the fragment that holds the current sample; `wrongKind` when there is no such fragment.

/// The number of "sbgp" boxes.
qz9_retcode qz9_play_get_traf_sbgp_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count);
/// The n-th "sbgp" box, with the group of the current sample.
qz9_retcode qz9_play_get_traf_sbgp_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                        qz9_play_sbgp_info* info);
/// The number of "sgpd" boxes.
qz9_retcode qz9_play_get_traf_sgpd_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count);
/// The n-th "sgpd" box.
qz9_retcode qz9_play_get_traf_sgpd_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                        qz9_play_sgpd_info* info);
/// An entry of the n-th "sgpd" box of a sound track.
qz9_retcode qz9_play_get_traf_soun_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                                   std::uint32_t entry, qz9_play_sgpd_entry_info* info);
/// An entry of the n-th "sgpd" box of a subtitle track.
qz9_retcode qz9_play_get_traf_subt_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                                   std::uint32_t entry, qz9_play_sgpd_entry_info* info);
/// An entry of the n-th "sgpd" box of a video track.
qz9_retcode qz9_play_get_traf_vide_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                                   std::uint32_t entry, qz9_play_sgpd_entry_info* info);

} // namespace vexa
