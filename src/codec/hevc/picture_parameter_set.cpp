/*
 * Reads a picture parameter set from its first id to its trailing bits. The helpers each take one
 * run of consecutive elements, so parsePictureParameterSet() must call them in this order. What
 * slice segment headers or the extensions need goes into PictureParameters, and the rest is
 * skipped. The sequence parameter set is named by its id and not looked up, so the parsing does
 * not depend on whether it has arrived.
 */
#include "codec/hevc/extensions.h"
#include "codec/hevc/nested_structures.h"
#include "codec/hevc/parameter_sets.h"
#include "codec/hevc/syntax.h"

namespace vexa::hevc {
namespace {

void readSliceDefaults(NALReader& reader, PictureParameters& pps) {
    pps.dependent_slice_segments_enabled_flag = reader.read_flag();
    pps.output_flag_present_flag = reader.read_flag();
    pps.num_extra_slice_header_bits = reader.read<std::uint8_t>(3);
    reader.skip(1); // sign_data_hiding_enabled_flag
    pps.cabac_init_present_flag = reader.read_flag();
    pps.num_ref_idx_l0_default_active_minus1 = reader.read_ue();
    pps.num_ref_idx_l1_default_active_minus1 = reader.read_ue();
}

void readCodingTools(NALReader& reader, PictureParameters& pps) {
    // The value is signed, but signed and unsigned Exp-Golomb codes have the same form, so both
    // can be skipped alike.
    reader.skip_codes(1); // init_qp_minus26
    reader.skip(1);       // constrained_intra_pred_flag
    // Also used before this set is finished: the range extension tests it to know whether a block
    // size is coded.
    pps.transform_skip_enabled_flag = reader.read_flag();
    if (reader.read_flag())   // cu_qp_delta_enabled_flag
        reader.skip_codes(1); // diff_cu_qp_delta_depth
    reader.skip_codes(2);     // pps_cb_qp_offset, pps_cr_qp_offset
    pps.pps_slice_chroma_qp_offsets_present_flag = reader.read_flag();
    pps.weighted_pred_flag = reader.read_flag();
    pps.weighted_bipred_flag = reader.read_flag();
    reader.skip(1); // transquant_bypass_enabled_flag
}

void readPartitioning(NALReader& reader, PictureParameters& pps) {
    pps.tiles_enabled_flag = reader.read_flag();
    pps.entropy_coding_sync_enabled_flag = reader.read_flag();
    if (pps.tiles_enabled_flag) {
        const std::uint64_t num_tile_columns_minus1 = reader.read_ue();
        const std::uint64_t num_tile_rows_minus1 = reader.read_ue();
        // Without uniform spacing the sizes are coded for all columns and rows but the last of
        // each. Four columns and three rows give 3 + 2 = 5 codes.
        if (!reader.read_flag()) {                                             // uniform_spacing_flag
            reader.skip_codes(num_tile_columns_minus1 + num_tile_rows_minus1); // column_width_minus1, row_height_minus1
            checkRead(reader);
        }
        // Belongs to the tiles branch, whatever the spacing: without tiles this bit is not coded.
        reader.skip(1); // loop_filter_across_tiles_enabled_flag
    }
}

void readLoopFilter(NALReader& reader, PictureParameters& pps) {
    pps.pps_loop_filter_across_slices_enabled_flag = reader.read_flag();
    // If the control flag is 0, both deblocking fields keep their default false, which is also the
    // value the standard infers for them.
    if (reader.read_flag()) { // deblocking_filter_control_present_flag
        pps.deblocking_filter_override_enabled_flag = reader.read_flag();
        pps.pps_deblocking_filter_disabled_flag = reader.read_flag();
        // The two offsets are coded only while the filter is enabled.
        if (!pps.pps_deblocking_filter_disabled_flag)
            reader.skip_codes(2); // pps_beta_offset_div2, pps_tc_offset_div2
    }
}

} // namespace

PictureParameters parsePictureParameterSet(NALReader& reader) {
    PictureParameters pps;
    pps.pic_parameter_set_id = reader.read_ue();
    pps.seq_parameter_set_id = reader.read_ue();
    readSliceDefaults(reader, pps);
    readCodingTools(reader, pps);
    readPartitioning(reader, pps);
    readLoopFilter(reader, pps);
    if (reader.read_flag()) // pps_scaling_list_data_present_flag
        parseScalingListData(reader);
    pps.lists_modification_present_flag = reader.read_flag();
    reader.skip_codes(1); // log2_parallel_merge_level_minus2
    pps.slice_segment_header_extension_present_flag = reader.read_flag();
    // Must follow readCodingTools(), whose transform skip flag the range extension depends on.
    parsePpsExtensions(reader, pps);
    // Comes last because the extensions are read right up to the trailing bits.
    checkEnd(reader);
    return pps;
}

} // namespace vexa::hevc
