/*
 * Reads a sequence parameter set from start to trailing bits and keeps what slice segment headers,
 * the order count and the extensions need. The order of the calls is the order of the syntax, and
 * some steps also use values stored by earlier ones: the sub-layer count sizes several nested
 * structures, the lsb width sizes the long-term entries, and the sample format sizes palette
 * entries in the extensions.
 */
#include "codec/hevc/extensions.h"
#include "codec/hevc/nested_structures.h"
#include "codec/hevc/parameter_sets.h"
#include "codec/hevc/syntax.h"

namespace vexa::hevc {
namespace {

constexpr std::uint8_t chromaFormat444 = 3;
constexpr std::uint64_t maxPicOrderCntLsbBitsMinus4 = 12;
constexpr std::uint64_t maxShortTermRefPicSets = 64;

void readPictureFormat(NALReader& reader, SequenceParameters& sps) {
    sps.chroma_format_idc = static_cast<std::uint8_t>(reader.read_ue());
    // The flag is coded only for chroma format 3. For the others the short circuit leaves the bit
    // for the picture width and stores false.
    sps.separate_colour_plane_flag = sps.chroma_format_idc == chromaFormat444 && reader.read_flag();
    sps.pic_width_in_luma_samples = reader.read_ue();
    sps.pic_height_in_luma_samples = reader.read_ue();
    if (reader.read_flag())                    // conformance_window_flag
        reader.skip_codes(4);                  // conf_win_left_offset to conf_win_bottom_offset
    sps.bitDepthLuma = reader.read_ue() + 8;   // bit_depth_luma_minus8
    sps.bitDepthChroma = reader.read_ue() + 8; // bit_depth_chroma_minus8
}

void readBlockSizes(NALReader& reader, SequenceParameters& sps) {
    // These are base-2 logarithms, so the block size grows by adding the coded difference: 0 and 3
    // give 3 + 3 = 6, a coding tree block of 64 samples.
    sps.ctbLog2SizeY = reader.read_ue() + 3; // log2_min_luma_coding_block_size_minus3
    sps.ctbLog2SizeY += reader.read_ue();    // log2_diff_max_min_luma_coding_block_size
    reader.skip_codes(4); // log2_min_luma_transform_block_size_minus2 to max_transform_hierarchy_depth_intra
}

void readCodingTools(NALReader& reader, SequenceParameters& sps) {
    const bool scaling_list_enabled_flag = reader.read_flag();
    // The second flag exists only if scaling lists are enabled. When it is 0, no list data follows
    // and the reader is already at the next element.
    if (scaling_list_enabled_flag && reader.read_flag()) // sps_scaling_list_data_present_flag
        parseScalingListData(reader);
    reader.skip(1); // amp_enabled_flag
    sps.sample_adaptive_offset_enabled_flag = reader.read_flag();
    if (reader.read_flag()) { // pcm_enabled_flag
        reader.skip(4 + 4);   // pcm_sample_bit_depth_luma_minus1, pcm_sample_bit_depth_chroma_minus1
        reader.skip_codes(2); // log2_min_pcm_luma_coding_block_size_minus3 and its log2_diff_max_min
        reader.skip(1);       // pcm_loop_filter_disabled_flag
    }
}

void readReferencePictures(NALReader& reader, SequenceParameters& sps) {
    const unsigned num_short_term_ref_pic_sets = readAtMost(reader, maxShortTermRefPicSets);
    readEntries(reader, num_short_term_ref_pic_sets, [&] {
        // The vector is both input and output, as a set may be predicted from those already in it.
        // The new set is parsed in full before push_back changes the vector, so the reference
        // taken from it stays valid meanwhile.
        sps.shortTermRefPicSets.push_back(
            parseShortTermRefPicSet(reader, sps.shortTermRefPicSets, RefPicSetPlace::sequenceParameterSet));
    });
    sps.long_term_ref_pics_present_flag = reader.read_flag();
    // The count is coded only if long-term pictures are allowed. Otherwise 0 makes the loop below
    // read nothing.
    const std::uint64_t num_long_term_ref_pics_sps = sps.long_term_ref_pics_present_flag ? reader.read_ue() : 0;
    readEntries(reader, num_long_term_ref_pics_sps, [&] {
        // This field has no fixed length: it is as wide as the order count lsb, so
        // picOrderCntLsbBits must be set before this helper runs.
        reader.skip(sps.picOrderCntLsbBits); // lt_ref_pic_poc_lsb_sps
        sps.used_by_curr_pic_lt_sps_flag.push_back(reader.read_flag());
    });
    sps.sps_temporal_mvp_enabled_flag = reader.read_flag();
}

} // namespace

SequenceParameters parseSequenceParameterSet(NALReader& reader) {
    SequenceParameters sps;
    reader.skip(4); // sps_video_parameter_set_id
    // Three bits, so at most 7. The value is one less than the number of sub-layers, and the
    // nested structures take it in that form.
    const auto sps_max_sub_layers_minus1 = reader.read<unsigned>(3);
    reader.skip(1); // sps_temporal_id_nesting_flag
    parseProfileTierLevel(reader, sps_max_sub_layers_minus1);
    sps.seq_parameter_set_id = reader.read_ue();
    readPictureFormat(reader, sps);
    // A coded 4 gives 8 bits, so the lsb wraps at 256. The limit of 12 keeps the width between 4
    // and 16.
    sps.picOrderCntLsbBits = readAtMost(reader, maxPicOrderCntLsbBitsMinus4) + 4;
    parseSubLayerOrderingInfo(reader, sps_max_sub_layers_minus1);
    readBlockSizes(reader, sps);
    readCodingTools(reader, sps);
    readReferencePictures(reader, sps);
    reader.skip(1);         // strong_intra_smoothing_enabled_flag
    if (reader.read_flag()) // vui_parameters_present_flag
        parseVuiParameters(reader, sps_max_sub_layers_minus1);
    // The palette data in the screen content extension needs the chroma format and bit depths
    // stored by readPictureFormat().
    parseSpsExtensions(reader, sps);
    checkEnd(reader);
    return sps;
}

} // namespace vexa::hevc
