/*
 * Takes the extension data at the end of a sequence or picture parameter set off the reader. Both
 * entry points first read the whole group of extension flags and then handle the extension bodies
 * in flag order, because a body carries no length and begins where the one before it ends. Values
 * that have a field in SequenceParameters or PictureParameters are stored there, and the others
 * are skipped bit for bit. Some bodies depend on values from the main part of the same set, so the
 * structure passed in must already hold them.
 */
#include "codec/hevc/extensions.h"

#include "codec/hevc/syntax.h"

namespace vexa::hevc {
namespace {

struct ExtensionFlags {
    bool range = false;
    bool multilayer = false;
    bool threeDimensional = false;
    bool screenContent = false;
    bool later = false;
};

ExtensionFlags readExtensionFlags(NALReader& reader) {
    // When the present flag is 0 no further flag bits are coded. The empty braces then leave every
    // member false, so the callers go through their tests without a special case.
    if (!reader.read_flag()) // extension_present_flag
        return {};
    // The order of evaluation matters here: a braced list runs its reads from left to right, which
    // matches the order of the bits. The last four bits are folded into one flag, so 0000 gives
    // false and 0010 gives true.
    return {reader.read_flag(), reader.read_flag(), reader.read_flag(), reader.read_flag(), reader.read(4) != 0};
}

/// Passes over the palette predictor initializers: a row of luma entries and, unless monochrome, two of chroma.
void skipPalette(NALReader& reader, std::uint64_t entryCount, std::uint64_t lumaBits, std::uint64_t chromaBits) {
    constexpr std::uint64_t maxEntryBits = 16;
    // The widths are limited before they enter the product, which keeps an entry to at most 16 + 2
    // * 16 = 48 bits. Four entries of 8-bit luma and chroma, for example, skip 4 * (8 + 16) = 96
    // bits.
    checkValid(lumaBits <= maxEntryBits && chromaBits <= maxEntryBits);
    reader.skip(entryCount * (lumaBits + 2 * chromaBits));
    checkRead(reader);
}

/// sps_range_extension() (7.3.2.2.2).
void parseSpsRangeExtension(NALReader& reader) {
    reader.skip(9); // transform_skip_rotation_enabled_flag to cabac_bypass_alignment_enabled_flag
}

/// sps_scc_extension() (7.3.2.2.3).
void parseSpsSccExtension(NALReader& reader, SequenceParameters& sps) {
    reader.skip(1);                                           // sps_curr_pic_ref_enabled_flag
    if (reader.read_flag()) {                                 // palette_mode_enabled_flag
        reader.skip_codes(2);                                 // palette_max_size, delta_palette_max_predictor_size
        if (reader.read_flag()) {                             // sps_palette_predictor_initializers_present_flag
            const std::uint64_t count = reader.read_ue() + 1; // sps_num_palette_predictor_initializers_minus1
            // The entries are as wide as the samples, so the chroma format and both bit depths
            // must have been read from the main part of the set before. A chroma width of 0
            // removes both chroma rows from the sum.
            skipPalette(reader, count, sps.bitDepthLuma, sps.chroma_format_idc == 0 ? 0 : sps.bitDepthChroma);
        }
    }
    sps.motion_vector_resolution_control_idc = reader.read<std::uint8_t>(2);
    reader.skip(1); // intra_boundary_filtering_disabled_flag
}

/// pps_range_extension() (7.3.2.3.2).
void parsePpsRangeExtension(NALReader& reader, PictureParameters& pps) {
    // This size is coded only if transform skip is on, so the flag must already have been set by
    // the main part of the picture parameter set.
    if (pps.transform_skip_enabled_flag)
        reader.skip_codes(1); // log2_max_transform_skip_block_size_minus2
    reader.skip(1);           // cross_component_prediction_enabled_flag
    pps.chroma_qp_offset_list_enabled_flag = reader.read_flag();
    if (pps.chroma_qp_offset_list_enabled_flag) {
        reader.skip_codes(1); // diff_cu_chroma_qp_offset_depth
        // The count is coded minus one and each entry has one cb and one cr offset: a coded 5
        // means 6 entries and so 12 codes to skip.
        const auto chroma_qp_offset_list_len_minus1 = static_cast<std::uint8_t>(reader.read_ue());
        // cb_qp_offset_list, cr_qp_offset_list
        reader.skip_codes(std::uint64_t{2} * (chroma_qp_offset_list_len_minus1 + 1U));
    }
    reader.skip_codes(2); // log2_sao_offset_scale_luma, log2_sao_offset_scale_chroma
}

void skipPpsPalette(NALReader& reader) {
    const auto pps_num_palette_predictor_initializers = static_cast<std::uint8_t>(reader.read_ue());
    // A count of 0 ends the palette data at once: neither the monochrome flag nor the bit depths
    // are coded then.
    if (pps_num_palette_predictor_initializers > 0) {
        const bool monochrome = reader.read_flag();                             // monochrome_palette_flag
        const std::uint64_t lumaBits = reader.read_ue() + 8;                    // luma_bit_depth_entry_minus8
        // In monochrome the chroma depth is not coded at all, so reading it would consume bits of
        // the first entry. Unlike the sequence parameter set, this one codes its own depths and
        // needs no other set to be known.
        const std::uint64_t chromaBits = monochrome ? 0 : reader.read_ue() + 8; // chroma_bit_depth_entry_minus8
        skipPalette(reader, pps_num_palette_predictor_initializers, lumaBits, chromaBits);
    }
}

/// pps_scc_extension() (7.3.2.3.3).
void parsePpsSccExtension(NALReader& reader, PictureParameters& pps) {
    pps.pps_curr_pic_ref_enabled_flag = reader.read_flag();
    if (reader.read_flag()) { // residual_adaptive_colour_transform_enabled_flag
        pps.pps_slice_act_qp_offsets_present_flag = reader.read_flag();
        reader.skip_codes(3); // pps_act_y_qp_offset_plus5 to pps_act_cr_qp_offset_plus3
    }
    if (reader.read_flag()) // pps_palette_predictor_initializers_present_flag
        skipPpsPalette(reader);
}

} // namespace

void parseSpsExtensions(NALReader& reader, SequenceParameters& sps) {
    const ExtensionFlags has = readExtensionFlags(reader);
    if (has.range)
        parseSpsRangeExtension(reader);
    // These two checks stand between the bodies because the data they refuse would lie here. Going
    // on would read its bits as the screen content extension.
    util::check(!has.multilayer, "sps_multilayer_extension_flag not implemented");
    util::check(!has.threeDimensional, "sps_3d_extension_flag not implemented");
    if (has.screenContent)
        parseSpsSccExtension(reader, sps);
    util::check(!has.later, "sps_extension_4bits not implemented");
}

void parsePpsExtensions(NALReader& reader, PictureParameters& pps) {
    const ExtensionFlags has = readExtensionFlags(reader);
    if (has.range)
        parsePpsRangeExtension(reader, pps);
    util::check(!has.multilayer, "pps_multilayer_extension_flag not implemented");
    util::check(!has.threeDimensional, "pps_3d_extension_flag not implemented");
    // By now the range extension has been consumed if it was present, so the reader stands on the
    // first screen content bit.
    if (has.screenContent)
        parsePpsSccExtension(reader, pps);
    util::check(!has.later, "pps_extension_4bits not implemented");
}

} // namespace vexa::hevc
