#pragma once

#include "codec/bitstream/nal_reader.h"
#include "codec/bitstream/parameter_sets.h"

#include <cstdint>
#include <vector>

namespace vexa::avc {

/// What slice headers and the picture order count need of a sequence parameter set.
struct SequenceParameters {
    std::uint64_t seq_parameter_set_id = 0;
    std::uint64_t chroma_format_idc = 1;
    bool separate_colour_plane_flag = false;
    unsigned frameNumBits = 0;
    std::uint64_t pic_order_cnt_type = 0;
    unsigned picOrderCntLsbBits = 0;
    bool delta_pic_order_always_zero_flag = false;
    std::int64_t offset_for_non_ref_pic = 0;
    std::int64_t offset_for_top_to_bottom_field = 0;
    std::vector<std::uint64_t> refFrameOffsetSums; ///< Entry i is the wrapping sum of offset_for_ref_frame[0..i].
    std::uint64_t picSizeInMapUnits = 0;
    bool frame_mbs_only_flag = false;

    std::uint64_t chromaArrayType() const { return separate_colour_plane_flag ? 0 : chroma_format_idc; }
};

/// What slice headers need of a picture parameter set.
struct PictureParameters {
    std::uint64_t pic_parameter_set_id = 0;
    std::uint64_t seq_parameter_set_id = 0;
    bool entropy_coding_mode_flag = false;
    bool bottom_field_pic_order_in_frame_present_flag = false;
    std::uint64_t sliceGroupChangeRate = 0; ///< 0 unless the slice groups change from picture to picture.
    std::uint64_t num_ref_idx_l0_default_active_minus1 = 0;
    std::uint64_t num_ref_idx_l1_default_active_minus1 = 0;
    bool weighted_pred_flag = false;
    std::uint8_t weighted_bipred_idc = 0;
    bool deblocking_filter_control_present_flag = false;
    bool redundant_pic_cnt_present_flag = false;
};

using ParameterSets = vexa::ParameterSets<SequenceParameters, PictureParameters>;

/// Reads seq_parameter_set_data() up to its VUI (7.3.2.1.1). Throws `util::assertion_failure`.
SequenceParameters parseSequenceParameterSet(NALReader& reader);

/// Reads pic_parameter_set_rbsp() up to transform_8x8_mode_flag (7.3.2.2). Throws `util::assertion_failure`.
PictureParameters parsePictureParameterSet(NALReader& reader);

} // namespace vexa::avc
