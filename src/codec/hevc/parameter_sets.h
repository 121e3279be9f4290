#pragma once

#include "codec/bitstream/nal_reader.h"
#include "codec/bitstream/parameter_sets.h"
#include "codec/hevc/ref_pic_set.h"

#include <cstdint>
#include <vector>

namespace vexa::hevc {

/// What slice segment headers and the picture order count need of a sequence parameter set.
struct SequenceParameters {
    std::uint64_t seq_parameter_set_id = 0;
    std::uint8_t chroma_format_idc = 0;
    bool separate_colour_plane_flag = false;
    std::uint64_t pic_width_in_luma_samples = 0;
    std::uint64_t pic_height_in_luma_samples = 0;
    std::uint64_t bitDepthLuma = 0;
    std::uint64_t bitDepthChroma = 0;
    unsigned picOrderCntLsbBits = 0;
    std::uint64_t ctbLog2SizeY = 0;
    bool sample_adaptive_offset_enabled_flag = false;
    std::vector<ShortTermRefPicSet> shortTermRefPicSets;
    bool long_term_ref_pics_present_flag = false;
    std::vector<bool> used_by_curr_pic_lt_sps_flag;
    bool sps_temporal_mvp_enabled_flag = false;
    std::uint8_t motion_vector_resolution_control_idc = 0;

    std::uint8_t chromaArrayType() const { return separate_colour_plane_flag ? 0 : chroma_format_idc; }
};

/// What slice segment headers need of a picture parameter set.
struct PictureParameters {
    std::uint64_t pic_parameter_set_id = 0;
    std::uint64_t seq_parameter_set_id = 0;
    bool dependent_slice_segments_enabled_flag = false;
    bool output_flag_present_flag = false;
    std::uint8_t num_extra_slice_header_bits = 0;
    bool cabac_init_present_flag = false;
    std::uint64_t num_ref_idx_l0_default_active_minus1 = 0;
    std::uint64_t num_ref_idx_l1_default_active_minus1 = 0;
    bool transform_skip_enabled_flag = false;
    bool pps_slice_chroma_qp_offsets_present_flag = false;
    bool weighted_pred_flag = false;
    bool weighted_bipred_flag = false;
    bool tiles_enabled_flag = false;
    bool entropy_coding_sync_enabled_flag = false;
    bool pps_loop_filter_across_slices_enabled_flag = false;
    bool deblocking_filter_override_enabled_flag = false;
    bool pps_deblocking_filter_disabled_flag = false;
    bool lists_modification_present_flag = false;
    bool slice_segment_header_extension_present_flag = false;
    bool chroma_qp_offset_list_enabled_flag = false;
    bool pps_curr_pic_ref_enabled_flag = false;
    bool pps_slice_act_qp_offsets_present_flag = false;
};

using ParameterSets = vexa::ParameterSets<SequenceParameters, PictureParameters>;

/// Checks video_parameter_set_rbsp() (7.3.2.1), of which nothing is needed. Throws `util::assertion_failure`.
void parseVideoParameterSet(NALReader& reader);

/// Reads seq_parameter_set_rbsp() (7.3.2.2). Throws `util::assertion_failure`, also for an unsupported extension.
SequenceParameters parseSequenceParameterSet(NALReader& reader);

/// Reads pic_parameter_set_rbsp() (7.3.2.3). Throws `util::assertion_failure`, also for an unsupported extension.
PictureParameters parsePictureParameterSet(NALReader& reader);

} // namespace vexa::hevc
