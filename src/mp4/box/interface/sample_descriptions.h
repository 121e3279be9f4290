#pragma once

/// \file
/// The sample entries of a track. `n` is the number of an entry; one of another kind than a getter serves gives
/// `wrongKind`. Only qz9_play_get_stsd reads the file.

#include "mp4/box/interface/sample_entry_records.h"

namespace vexa {

/// Reads the sample entries of a track in use into a new handle.
qz9_retcode qz9_play_get_stsd(qz9_play_t play, std::uint32_t track, void** stsd);
/// Frees sample entries.
qz9_retcode qz9_play_release_stsd(qz9_play_t play, void* stsd);
/// The number of entries.
qz9_retcode qz9_play_get_stsd_entry_num(qz9_play_t play, void* stsd, std::uint32_t* count);

/// An entry of a track with the handler "vide".
qz9_retcode qz9_play_get_stsd_visual_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                       qz9_play_visual_sample_entry_info* info);
/// An entry of a track with the handler "soun".
qz9_retcode qz9_play_get_stsd_audio_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                      qz9_play_audio_sample_entry_info* info);
/// An entry of a track with the handler "meta".
qz9_retcode qz9_play_get_stsd_meta_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_sample_entry_info* info);
/// An entry of a track with the handler "odsm".
qz9_retcode qz9_play_get_stsd_odsm_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_sample_entry_info* info);
/// An entry of a track with the handler "PKDT".
qz9_retcode qz9_play_get_stsd_pkdt_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_sample_entry_info* info);
/// An entry of a track with the handler "BKDT".
qz9_retcode qz9_play_get_stsd_bkdt_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_sample_entry_info* info);
/// An entry of a track with the handler "GRAP".
qz9_retcode qz9_play_get_stsd_grap_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_grap_sample_entry_info* info);
/// An entry of a track with the handler "tmcd".
qz9_retcode qz9_play_get_stsd_tmcd_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_tmcd_sample_entry_info* info);
/// An entry of a track with the handler "subt".
qz9_retcode qz9_play_get_stsd_subt_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_subt_sample_entry_info* info);
/// Where the children of an audio, meta or timecode entry lie.
qz9_retcode qz9_play_get_stsd_child_area_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_span* area);

/// The texts of a subtitle entry, in order; a failure leaves the earlier ones copied.
qz9_retcode qz9_play_get_stsd_subt_sample_entry_strings(qz9_play_t play, void* stsd, std::uint32_t n,
                                                        const qz9_play_subt_strings* request);
/// The "btrt" box of a subtitle entry.
qz9_retcode qz9_play_get_stsd_subt_btrt_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_btrt_info* info);
/// The 3STP box of an extended GRAP entry.
qz9_retcode qz9_play_get_stsd_grap_extension_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                  qz9_play_grap_extension_info* info);
/// The sampling rate in the "srat" box of an audio entry.
qz9_retcode qz9_play_get_stsd_audio_srat_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                              std::uint32_t* samplingRate);
/// The "dac3" box of an audio entry.
qz9_retcode qz9_play_get_stsd_audio_dac3_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_dac3_info* info);
/// The "dec3" box of an audio entry.
qz9_retcode qz9_play_get_stsd_audio_dec3_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_dec3_info* info);
/// The "ddts" box of an audio entry.
qz9_retcode qz9_play_get_stsd_audio_ddts_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_ddts_info* info);
/// The "fcfg" box of an audio entry.
qz9_retcode qz9_play_get_stsd_audio_fcfg_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_fcfg_info* info);

/// The configuration of an AVC entry.
qz9_retcode qz9_play_get_stsd_avc1_avcc_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_avcc_info* info);
/// The size of a sequence parameter set.
qz9_retcode qz9_play_get_stsd_avc1_sps_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                            std::uint32_t* size);
/// The bytes of a sequence parameter set.
qz9_retcode qz9_play_get_stsd_avc1_sps_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                            std::uint32_t size, void* buffer);
/// The size of a picture parameter set.
qz9_retcode qz9_play_get_stsd_avc1_pps_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                            std::uint32_t* size);
/// The bytes of a picture parameter set.
qz9_retcode qz9_play_get_stsd_avc1_pps_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                            std::uint32_t size, void* buffer);
/// The size of a sequence parameter set extension; `wrongKind` when the configuration has no extension.
qz9_retcode qz9_play_get_stsd_avc1_spsext_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                               std::uint32_t* size);
/// The bytes of a sequence parameter set extension.
qz9_retcode qz9_play_get_stsd_avc1_spsext_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                               std::uint32_t size, void* buffer);
/// The size of the private 3DDS block of an AVC entry.
qz9_retcode qz9_play_get_stsd_avc1_3dds_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t* size);
/// The bytes of that block.
qz9_retcode qz9_play_get_stsd_avc1_3dds_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t size,
                                             void* buffer);

/// The configuration of an HEVC entry.
qz9_retcode qz9_play_get_stsd_hvc1_hvcc_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_hvcc_info* info);
/// One of its arrays of NAL units.
qz9_retcode qz9_play_get_stsd_hvc1_array_info(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t array,
                                              qz9_play_hvcc_array_info* info);
/// The size of a NAL unit.
qz9_retcode qz9_play_get_stsd_hvc1_nal_unit_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t array,
                                                 std::uint32_t unit, std::uint32_t* size);
/// The bytes of a NAL unit.
qz9_retcode qz9_play_get_stsd_hvc1_nal_unit_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t array,
                                                 std::uint32_t unit, std::uint32_t size, void* buffer);

/// The size of the descriptors in the "esds" box of a plain visual, audio or odsm entry.
qz9_retcode qz9_play_get_stsd_esds_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t* size);
/// The bytes of those descriptors.
qz9_retcode qz9_play_get_stsd_esds_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t size, void* buffer);
/// The decoder configuration among them.
qz9_retcode qz9_play_get_stsd_decoder_config_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                  qz9_play_decoder_config_info* info);
/// The bytes of its decoder-specific information.
qz9_retcode qz9_play_get_stsd_dsi_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t size, void* buffer);

/// The number of "sinf" boxes of a visual, audio or subtitle entry.
qz9_retcode qz9_play_get_stsd_sinf_num(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t* count);
/// Where one of them lies.
qz9_retcode qz9_play_get_stsd_sinf_box_info(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                            qz9_box_location* location);
/// The size of its payload.
qz9_retcode qz9_play_get_stsd_sinf_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                        std::uint32_t* size);
/// The bytes of its payload.
qz9_retcode qz9_play_get_stsd_sinf_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                        std::uint32_t size, void* buffer);
/// The format of the entry before it was protected.
qz9_retcode qz9_play_get_stsd_sinf_frma_info(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                             std::uint32_t* format);
/// The protection scheme.
qz9_retcode qz9_play_get_stsd_sinf_schm_info(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                             qz9_play_schm_info* info);
/// The URI of the protection scheme.
qz9_retcode qz9_play_get_stsd_sinf_scheme_uri(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                              std::uint32_t size, void* buffer);
/// The encryption defaults.
qz9_retcode qz9_play_get_stsd_sinf_tenc_info(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                             qz9_play_tenc_info* info);

/// The "avcn" configuration of the fragment that holds the current sample of a video track.
qz9_retcode qz9_play_get_traf_avc1_avcc_info(qz9_play_t play, std::uint32_t track, qz9_play_avcc_info* info);
/// The size of one of its sequence parameter sets.
qz9_retcode qz9_play_get_traf_avc1_sps_size(qz9_play_t play, std::uint32_t track, std::uint32_t set,
                                            std::uint32_t* size);
/// The bytes of one of its sequence parameter sets.
qz9_retcode qz9_play_get_traf_avc1_sps_body(qz9_play_t play, std::uint32_t track, std::uint32_t set, std::uint32_t size,
                                            void* buffer);
/// The size of one of its picture parameter sets.
qz9_retcode qz9_play_get_traf_avc1_pps_size(qz9_play_t play, std::uint32_t track, std::uint32_t set,
                                            std::uint32_t* size);
/// The bytes of one of its picture parameter sets.
qz9_retcode qz9_play_get_traf_avc1_pps_body(qz9_play_t play, std::uint32_t track, std::uint32_t set, std::uint32_t size,
                                            void* buffer);
/// The size of one of its sequence parameter set extensions.
qz9_retcode qz9_play_get_traf_avc1_spsext_size(qz9_play_t play, std::uint32_t track, std::uint32_t set,
                                               std::uint32_t* size);
/// The bytes of one of its sequence parameter set extensions.
qz9_retcode qz9_play_get_traf_avc1_spsext_body(qz9_play_t play, std::uint32_t track, std::uint32_t set,
                                               std::uint32_t size, void* buffer);

} // namespace vexa
