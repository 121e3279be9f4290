/*
 * Reads H.264 sequence and picture parameter sets, keeping some fields and stepping over the
 * others. Many elements have no fixed width, and some are present only if an earlier one says so,
 * so each must be read or skipped in exactly the order of the syntax; one missed bit shifts
 * everything after it. The helpers move the same reader on, and checkRead closes each parse before
 * the result is returned.
 */
#include "codec/avc/parameter_sets.h"

#include "codec/avc/syntax.h"

#include <algorithm>
#include <array>

namespace vexa::avc {
namespace {

constexpr std::uint64_t chromaFormat444 = 3;

/// slice_group_map_type (7.4.2.2).
enum class SliceGroupMap : std::uint64_t { interleaved, dispersed, foreground, boxOut, rasterScan, wipe, explicitIds };

bool codesChromaFormat(std::uint8_t profile_idc) {
    // For a profile outside this list the chroma and scaling elements are absent, and reading them
    // would use up the fields that follow.
    constexpr std::array<std::uint8_t, 9> profiles{100, 110, 122, 244, 44, 83, 86, 118, 128};
    return std::find(profiles.begin(), profiles.end(), profile_idc) != profiles.end();
}

/// Reads a log2_max_..._minus4 element, which gives the width of a counter in the slice header.
unsigned readCounterBits(NALReader& reader) {
    constexpr std::uint64_t maxBits = 16;
    // A coded 0 means 4 bits and 12 means 16; 13 would give 17 and is refused.
    const std::uint64_t bits = reader.read_ue() + 4;
    checkValid(bits <= maxBits);
    return static_cast<unsigned>(bits);
}

/// scaling_list() (7.3.2.1.1.1), which ends early at a scale of 0.
void skipScalingList(NALReader& reader, int size) {
    std::uint8_t scale = 8;
    // The cast wraps the sum modulo 256, as the standard does: 250 plus 10 becomes 4. From the
    // start value 8, a first delta of -8 gives 0 and ends the list after one code.
    for (int i = 0; i < size && scale != 0; ++i)
        scale = static_cast<std::uint8_t>(scale + reader.read_se()); // delta_scale
}

void skipScalingMatrix(NALReader& reader, int listCount) {
    constexpr int listsOf4x4Blocks = 6;
    // An absent list takes up its flag alone. The first six lists have up to 16 values and the
    // others up to 64.
    for (int i = 0; i < listCount; ++i)
        if (reader.read_flag()) // seq_scaling_list_present_flag
            skipScalingList(reader, i < listsOf4x4Blocks ? 4 * 4 : 8 * 8);
}

void readChromaFormat(NALReader& reader, SequenceParameters& sps) {
    sps.chroma_format_idc = reader.read_ue();
    // The flag is in the stream only for 4:4:4, and && keeps it from being read otherwise.
    sps.separate_colour_plane_flag = sps.chroma_format_idc == chromaFormat444 && reader.read_flag();
    reader.skip_codes(2);   // bit_depth_luma_minus8, bit_depth_chroma_minus8
    reader.skip(1);         // qpprime_y_zero_transform_bypass_flag
    if (reader.read_flag()) // seq_scaling_matrix_present_flag
        skipScalingMatrix(reader, sps.chroma_format_idc == chromaFormat444 ? 12 : 8);
}

void readPicOrderCntCycle(NALReader& reader, SequenceParameters& sps) {
    sps.delta_pic_order_always_zero_flag = reader.read_flag();
    sps.offset_for_non_ref_pic = reader.read_se();
    sps.offset_for_top_to_bottom_field = reader.read_se();
    const std::uint64_t num_ref_frames_in_pic_order_cnt_cycle = reader.read_ue();
    std::uint64_t sum = 0;
    // The count comes from the stream and can be huge if that is damaged, so the loop also stops
    // once the reader fails.
    for (std::uint64_t i = 0; i < num_ref_frames_in_pic_order_cnt_cycle && reader.good(); ++i) {
        // Negative offsets work through unsigned wrapping. Offsets of 2, -1 and 3 are stored as
        // the running sums 2, 1 and 4.
        sum += static_cast<std::uint64_t>(reader.read_se()); // offset_for_ref_frame
        sps.refFrameOffsetSums.push_back(sum);
    }
}

void readPicOrderCntType(NALReader& reader, SequenceParameters& sps) {
    sps.pic_order_cnt_type = reader.read_ue();
    if (sps.pic_order_cnt_type == 0)
        sps.picOrderCntLsbBits = readCounterBits(reader); // log2_max_pic_order_cnt_lsb_minus4
    else if (sps.pic_order_cnt_type == 1)
        readPicOrderCntCycle(reader, sps);
}

void readFrameGeometry(NALReader& reader, SequenceParameters& sps) {
    const std::uint64_t width = reader.read_ue() + 1;  // pic_width_in_mbs_minus1
    const std::uint64_t height = reader.read_ue() + 1; // pic_height_in_map_units_minus1
    // With 119 and 67 coded, this is 120 * 68 = 8160.
    sps.picSizeInMapUnits = width * height;
    sps.frame_mbs_only_flag = reader.read_flag();
    if (!sps.frame_mbs_only_flag)
        reader.skip(1);       // mb_adaptive_frame_field_flag
    reader.skip(1);           // direct_8x8_inference_flag
    if (reader.read_flag())   // frame_cropping_flag
        reader.skip_codes(4); // frame_crop_left_offset to frame_crop_bottom_offset
}

void readSliceGroupMap(NALReader& reader, std::uint64_t groupCount, PictureParameters& pps) {
    // The enum has a fixed 64-bit type, so it can hold whatever was read until the check below
    // rejects values past 6. The last branch relies on that check, as it takes in types 3 to 5
    // without naming them.
    const SliceGroupMap map{reader.read_ue()};
    util::check(map <= SliceGroupMap::explicitIds, "supported slice_group_map_type");
    if (map == SliceGroupMap::interleaved) {
        reader.skip_codes(groupCount); // run_length_minus1
    } else if (map == SliceGroupMap::foreground) {
        // The last group is the background and has no rectangle, so 3 groups come with 4 codes.
        reader.skip_codes(2 * (groupCount - 1)); // top_left, bottom_right
    } else if (map == SliceGroupMap::explicitIds) {
        const std::uint64_t mapUnits = reader.read_ue() + 1; // pic_size_in_map_units_minus1
        // Each map unit has an id just wide enough for the group count: 2 bits for 3 groups.
        reader.skip(mapUnits * ceilLog2(groupCount));        // slice_group_id
    } else if (map != SliceGroupMap::dispersed) {
        util::check(groupCount == 2, "valid num_slice_groups_minus1");
        reader.skip(1);                                  // slice_group_change_direction_flag
        pps.sliceGroupChangeRate = reader.read_ue() + 1; // slice_group_change_rate_minus1
    }
}

} // namespace

SequenceParameters parseSequenceParameterSet(NALReader& reader) {
    SequenceParameters sps;
    const auto profile_idc = reader.read<std::uint8_t>(8);
    reader.skip(8 + 8); // constraint flags, level_idc
    sps.seq_parameter_set_id = reader.read_ue();
    if (codesChromaFormat(profile_idc))
        readChromaFormat(reader, sps);
    sps.frameNumBits = readCounterBits(reader); // log2_max_frame_num_minus4
    readPicOrderCntType(reader, sps);
    reader.skip_codes(1); // max_num_ref_frames
    reader.skip(1);       // gaps_in_frame_num_value_allowed_flag
    readFrameGeometry(reader, sps);
    // The flag has to be there, but VUI data behind it is not read.
    reader.skip(1); // vui_parameters_present_flag
    checkRead(reader);
    return sps;
}

PictureParameters parsePictureParameterSet(NALReader& reader) {
    PictureParameters pps;
    pps.pic_parameter_set_id = reader.read_ue();
    pps.seq_parameter_set_id = reader.read_ue();
    pps.entropy_coding_mode_flag = reader.read_flag();
    pps.bottom_field_pic_order_in_frame_present_flag = reader.read_flag();
    if (const std::uint64_t num_slice_groups_minus1 = reader.read_ue(); num_slice_groups_minus1 > 0)
        readSliceGroupMap(reader, num_slice_groups_minus1 + 1, pps);
    pps.num_ref_idx_l0_default_active_minus1 = reader.read_ue();
    pps.num_ref_idx_l1_default_active_minus1 = reader.read_ue();
    pps.weighted_pred_flag = reader.read_flag();
    pps.weighted_bipred_idc = reader.read<std::uint8_t>(2);
    reader.skip_codes(3); // pic_init_qp_minus26, pic_init_qs_minus26, chroma_qp_index_offset
    pps.deblocking_filter_control_present_flag = reader.read_flag();
    reader.skip(1); // constrained_intra_pred_flag
    pps.redundant_pic_cnt_present_flag = reader.read_flag();
    // Elements that may still follow, such as transform_8x8_mode_flag, are left unread.
    checkRead(reader);
    return pps;
}

} // namespace vexa::avc
