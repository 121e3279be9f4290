/*
 * Moves the reader across structures nested in the H.265 parameter sets, so that the caller can go
 * on with the element behind them. Fields of fixed length are added up and skipped together,
 * variable-length codes are skipped by number, and flags are read where they decide what follows.
 * The HRD flags are the one result handed back: they pass from the common part to the sub-layer
 * part, and through the caller's HrdParameters to a later call. A miscounted bit here would shift
 * whatever is parsed next.
 */
#include "codec/hevc/nested_structures.h"

#include "codec/hevc/syntax.h"

#include <algorithm>
#include <array>

namespace vexa::hevc {
namespace {

void parseHrdCommonInfo(NALReader& reader, HrdParameters& hrd) {
    hrd.nal_hrd_parameters_present_flag = reader.read_flag();
    hrd.vcl_hrd_parameters_present_flag = reader.read_flag();
    // With neither kind of buffer the common part ends after two bits. The sub-picture flag then
    // keeps its former value, which does no harm since parseHrdParameters() reads no buffer list
    // that would use it.
    if (!hrd.nal_hrd_parameters_present_flag && !hrd.vcl_hrd_parameters_present_flag)
        return;
    hrd.sub_pic_hrd_params_present_flag = reader.read_flag();
    if (hrd.sub_pic_hrd_params_present_flag)
        reader.skip(8 + 5 + 1 + 5); // tick_divisor_minus2 to dpb_output_delay_du_length_minus1
    reader.skip(4 + 4);             // bit_rate_scale, cpb_size_scale
    if (hrd.sub_pic_hrd_params_present_flag)
        reader.skip(4);     // cpb_size_du_scale
    reader.skip(5 + 5 + 5); // initial_cpb_removal_delay_length_minus1 to dpb_output_delay_length_minus1
}

/// Reads the picture rate of one sub-layer and gives its number of coded picture buffers, CpbCnt.
std::uint64_t readCpbCount(NALReader& reader) {
    const bool fixed_pic_rate_general_flag = reader.read_flag();
    // The second flag is coded only if the first is 0, which the short circuit follows. The bits 0
    // 0 1 thus mean low delay, where no count is coded and there is one buffer. In the other cases
    // the count follows as a code.
    if (fixed_pic_rate_general_flag || reader.read_flag()) // fixed_pic_rate_within_cvs_flag
        reader.skip_codes(1);                              // elemental_duration_in_tc_minus1
    else if (reader.read_flag())                           // low_delay_hrd_flag
        return 1;
    return reader.read_ue() + 1; // cpb_cnt_minus1
}

/// sub_layer_hrd_parameters() (E.2.3).
void parseSubLayerHrdParameters(NALReader& reader, std::uint64_t cpbCount, const HrdParameters& hrd) {
    readEntries(reader, cpbCount, [&] {
        reader.skip_codes(2); // bit_rate_value_minus1, cpb_size_value_minus1
        // This flag comes from the common part, perhaps of an earlier structure, and makes an
        // entry four codes long instead of two.
        if (hrd.sub_pic_hrd_params_present_flag)
            reader.skip_codes(2); // cpb_size_du_value_minus1, bit_rate_du_value_minus1
        reader.skip(1);           // cbr_flag
    });
}

void skipSampleShape(NALReader& reader) {
    constexpr std::uint64_t extendedSAR = 255;
    // The eight bits are consumed only if the first flag is set. Just the value 255 is followed by
    // an explicit width and height, as the other values need no further bits.
    if (reader.read_flag() && reader.read(8) == extendedSAR) // aspect_ratio_info_present_flag, aspect_ratio_idc
        reader.skip(16 + 16);                                // sar_width, sar_height
    if (reader.read_flag())                                  // overscan_info_present_flag
        reader.skip(1);                                      // overscan_appropriate_flag
}

void skipColourDescription(NALReader& reader) {
    if (reader.read_flag()) {       // video_signal_type_present_flag
        reader.skip(3 + 1);         // video_format, video_full_range_flag
        if (reader.read_flag())     // colour_description_present_flag
            reader.skip(8 + 8 + 8); // colour_primaries, transfer_characteristics, matrix_coeffs
    }
    if (reader.read_flag())   // chroma_loc_info_present_flag
        reader.skip_codes(2); // chroma_sample_loc_type_top_field, chroma_sample_loc_type_bottom_field
}

void skipScalingList(NALReader& reader, unsigned sizeId) {
    // A 0 means that the list is predicted from another one, so a single code replaces all its
    // coefficients.
    if (!reader.read_flag()) { // scaling_list_pred_mode_flag
        reader.skip_codes(1);  // scaling_list_pred_matrix_id_delta
        return;
    }
    // Lists for 16x16 and 32x32 blocks, sizeId 2 and 3, have a separate DC coefficient in front.
    if (sizeId > 1)
        reader.skip_codes(1);                              // scaling_list_dc_coef_minus8
    // The shift gives 16, 64, 256 and 1024 for sizeId 0 to 3, and the cap makes that 16, 64, 64
    // and 64, since larger matrices are coded as 64 values.
    reader.skip_codes(std::min(64U, 16U << (2 * sizeId))); // scaling_list_delta_coef
}

} // namespace

void parseProfileTierLevel(NALReader& reader, unsigned maxNumSubLayersMinus1) {
    // The profile decides what its constraint flags mean, but never how many bits they take.
    constexpr unsigned profileBits = 2 + 1 + 5 + 32 + 4 + 43 + 1;
    constexpr unsigned levelBits = 8;
    constexpr unsigned flagPairCount = 8;

    // The general part has 88 profile bits and 8 level bits, 96 in all, and is there even without
    // further sub-layers.
    reader.skip(profileBits + levelBits);
    if (maxNumSubLayersMinus1 == 0)
        return;
    // The presence flags of all sub-layers come before the data of the first, so the sizes are
    // summed up here and skipped after the padding.
    unsigned subLayerBits = 0;
    for (unsigned i = 0; i < maxNumSubLayersMinus1; ++i) {
        subLayerBits += reader.read_flag() ? profileBits : 0; // sub_layer_profile_present_flag
        subLayerBits += reader.read_flag() ? levelBits : 0;   // sub_layer_level_present_flag
    }
    // The flag pairs are padded to eight: for a value of 2, four flag bits are followed by 2 * (8
    // - 2) = 12 reserved bits. The argument must not exceed 8, or the unsigned difference wraps.
    // The three bits read in the sequence parameter set give at most 7.
    reader.skip(std::uint64_t{2} * (flagPairCount - maxNumSubLayersMinus1)); // reserved_zero_2bits
    reader.skip(subLayerBits);
}

void parseHrdParameters(NALReader& reader, HrdParameters& hrd, bool commonInfPresentFlag,
                        unsigned maxNumSubLayersMinus1) {
    // Without a common part the flags in hrd stay as the caller passed them, and they decide below
    // which lists are expected.
    if (commonInfPresentFlag)
        parseHrdCommonInfo(reader, hrd);
    for (unsigned i = 0; i <= maxNumSubLayersMinus1; ++i) {
        const std::uint64_t cpbCount = readCpbCount(reader);
        // The NAL and VCL lists follow one another and share the count of their sub-layer, which
        // is coded once.
        if (hrd.nal_hrd_parameters_present_flag)
            parseSubLayerHrdParameters(reader, cpbCount, hrd);
        if (hrd.vcl_hrd_parameters_present_flag)
            parseSubLayerHrdParameters(reader, cpbCount, hrd);
    }
}

void parseTimingInfo(NALReader& reader) {
    reader.skip(32 + 32);     // num_units_in_tick, time_scale
    if (reader.read_flag())   // poc_proportional_to_timing_flag
        reader.skip_codes(1); // num_ticks_poc_diff_one_minus1
}

void parseVuiParameters(NALReader& reader, unsigned maxNumSubLayersMinus1) {
    skipSampleShape(reader);
    skipColourDescription(reader);
    reader.skip(3);           // neutral_chroma_indication_flag, field_seq_flag, frame_field_info_present_flag
    if (reader.read_flag())   // default_display_window_flag
        reader.skip_codes(4); // def_disp_win_left_offset to def_disp_win_bottom_offset
    if (reader.read_flag()) { // vui_timing_info_present_flag
        parseTimingInfo(reader);
        // The flags start out false and the common part is always requested, since the VUI has no
        // earlier structure to inherit from.
        if (HrdParameters hrd; reader.read_flag()) // vui_hrd_parameters_present_flag
            parseHrdParameters(reader, hrd, true, maxNumSubLayersMinus1);
    }
    if (reader.read_flag()) { // bitstream_restriction_flag
        reader.skip(3);       // tiles_fixed_structure_flag to restricted_ref_pic_lists_flag
        reader.skip_codes(5); // min_spatial_segmentation_idc to log2_max_mv_length_vertical
    }
}

void parseSubLayerOrderingInfo(NALReader& reader, unsigned maxNumSubLayersMinus1) {
    const bool sub_layer_ordering_info_present_flag = reader.read_flag();
    // If the flag is 0, one group of limits stands for all sub-layers. With a maximum of 2 that
    // makes 3 codes instead of 9.
    const std::uint64_t subLayers = sub_layer_ordering_info_present_flag ? maxNumSubLayersMinus1 + 1 : 1;
    reader.skip_codes(3 * subLayers); // max_dec_pic_buffering_minus1, max_num_reorder_pics, max_latency_increase_plus1
}

void parseScalingListData(NALReader& reader) {
    // The largest size has two matrices rather than six, so 20 lists are passed over in total.
    constexpr std::array<unsigned, 4> matrixCounts{6, 6, 6, 2};
    for (unsigned sizeId = 0; sizeId < matrixCounts.size(); ++sizeId)
        for (unsigned matrix = 0; matrix < matrixCounts[sizeId]; ++matrix)
            skipScalingList(reader, sizeId);
}

} // namespace vexa::hevc
