/*
 * Walks the bits of an HEVC slice segment header from its first flag to its trailing bits, keeping
 * the few values a caller needs and skipping the rest. The entry function reads as far as the PPS
 * id, activates the parameter sets it names and passes the same bit reader to a short-lived reader
 * object. That object's methods must run in bitstream order, because counts and flags from earlier
 * elements decide which later ones exist and how wide they are. Skipped elements still have to be
 * measured exactly, as one wrong width shifts everything after it.
 */
#include "codec/hevc/slice_segment_header.h"

#include <algorithm>

namespace vexa::hevc {
namespace {

// Pictures that the set only keeps for later use do not count: a set of four with three marked as
// used gives 3.
std::uint64_t countUsed(const ShortTermRefPicSet& set) {
    const auto isUsed = [](const ShortTermRefPic& picture) { return picture.usedByCurrPic; };
    return static_cast<std::uint64_t>(std::count_if(set.begin(), set.end(), isUsed));
}

/// PicSizeInCtbsY (7.4.3.2.1).
std::uint32_t codingTreeBlockCount(const SequenceParameters& sps) {
    // The bound keeps the shift below in range and the block size at 64 samples or less.
    constexpr std::uint64_t maxCtbLog2SizeY = 6;
    checkValid(sps.ctbLog2SizeY <= maxCtbLog2SizeY);
    const std::uint64_t size = std::uint64_t{1} << sps.ctbLog2SizeY;
    // Both divisions round up, so that a partial block at the right or bottom edge counts. For
    // 1920x1080 and 64-sample blocks this gives 30 columns and 17 rows, so 510 blocks.
    const std::uint64_t columns = (sps.pic_width_in_luma_samples + size - 1) / size;
    const std::uint64_t rows = (sps.pic_height_in_luma_samples + size - 1) / size;
    return static_cast<std::uint32_t>(columns * rows);
}

/// Reads the slice segment header after slice_pic_parameter_set_id, where its syntax depends on the parameter sets.
class SliceSegmentHeaderReader {
public:
    // Keeps references only, so the bit reader, the parameter sets and the header must outlive
    // this object.
    SliceSegmentHeaderReader(NALReader& reader, const ParameterSets::Active& sets, SliceSegmentHeader& header)
        : reader_(reader), sps_(sets.sps), pps_(sets.pps), header_(header) {}

    // The first segment of a picture has neither a dependent flag nor an address, so its header
    // keeps the default of an independent segment.
    void read(NALUnitType type, bool firstInPicture) {
        if (!firstInPicture) {
            header_.dependent_slice_segment_flag = pps_.dependent_slice_segments_enabled_flag && reader_.read_flag();
            const std::uint32_t blockCount = codingTreeBlockCount(sps_);
            // A picture of zero width or height has no blocks, and so no width for the address.
            checkValid(blockCount != 0);
            // The address is as wide as the block count requires: 510 blocks take 9 bits.
            reader_.skip(ceilLog2(blockCount)); // slice_segment_address
        }
        // Entry points and the extension follow in either case, so a dependent segment skips just
        // this part.
        if (!header_.dependent_slice_segment_flag)
            readSlice(type);
        if (pps_.tiles_enabled_flag || pps_.entropy_coding_sync_enabled_flag)
            skipEntryPoints();
        if (pps_.slice_segment_header_extension_present_flag)
            reader_.skip(8 * reader_.read_ue()); // slice_segment_header_extension_length and its bytes
    }

private:
    bool hasChroma() const { return sps_.chromaArrayType() != 0; }
    // Valid only once slice_type has been read.
    bool hasTwoLists() const { return header_.slice_type == SliceType::b; }

    void readSlice(NALUnitType type) {
        reader_.skip(pps_.num_extra_slice_header_bits); // slice_reserved_flag
        header_.slice_type = SliceType{reader_.read_ue()};
        reader_.skip(pps_.output_flag_present_flag ? 1 : 0);   // pic_output_flag
        reader_.skip(sps_.separate_colour_plane_flag ? 2 : 0); // colour_plane_id
        // An IDR picture carries none of these elements, so its order count stays 0, temporal
        // prediction stays off and no reference pictures are added to the total.
        if (!isIDR(type)) {
            header_.slice_pic_order_cnt_lsb = reader_.read<std::uint32_t>(sps_.picOrderCntLsbBits);
            readShortTermReferences();
            readLongTermReferences();
            temporalMvpEnabled_ = sps_.sps_temporal_mvp_enabled_flag && reader_.read_flag();
        }
        // slice_sao_luma_flag, slice_sao_chroma_flag
        const bool saoEnabled = sps_.sample_adaptive_offset_enabled_flag && reader_.read(hasChroma() ? 2 : 1) != 0;
        // Relies on the order of the enumerators: b is 0 and p is 1, both below i, which is 2.
        if (header_.slice_type < SliceType::i)
            skipPrediction();
        skipQuantisation();
        skipLoopFilter(saoEnabled);
    }

    /// Reads an index into a list of the SPS; it takes no bits if the list has one entry.
    std::size_t readIndex(std::size_t listSize) {
        checkValid(listSize != 0);
        // With five entries the index takes 3 bits, which can also hold 5 to 7, so the range is
        // checked afterwards.
        const auto index = reader_.read<std::size_t>(ceilLog2(listSize));
        checkValid(index < listSize);
        return index;
    }

    // The set is either chosen from the SPS or coded in place; just its number of used pictures is
    // kept, for the later list syntax.
    void readShortTermReferences() {
        const std::vector<ShortTermRefPicSet>& sets = sps_.shortTermRefPicSets;
        if (reader_.read_flag())                                         // short_term_ref_pic_set_sps_flag
            numPicTotalCurr_ += countUsed(sets[readIndex(sets.size())]); // short_term_ref_pic_set_idx
        else
            numPicTotalCurr_ += countUsed(parseShortTermRefPicSet(reader_, sets, RefPicSetPlace::sliceSegmentHeader));
    }

    void readLongTermReferences() {
        if (!sps_.long_term_ref_pics_present_flag)
            return;
        const std::vector<bool>& usedInSps = sps_.used_by_curr_pic_lt_sps_flag;
        // The count is present only if the SPS lists candidates. An empty list must not read it,
        // or the next element would lose its bits.
        const std::uint64_t num_long_term_sps = usedInSps.empty() ? 0 : readAtMost(reader_, usedInSps.size());
        // This count has no upper bound here; readEntries ends a false one by failing when the
        // data runs out.
        const std::uint64_t num_long_term_pics = reader_.read_ue();
        // These entries take their used flag from the SPS, while those of the second loop carry it
        // in the stream.
        readEntries(reader_, num_long_term_sps, [&] {
            finishLongTermReference(usedInSps[readIndex(usedInSps.size())]); // lt_idx_sps
        });
        readEntries(reader_, num_long_term_pics, [&] {
            reader_.skip(sps_.picOrderCntLsbBits);        // poc_lsb_lt
            finishLongTermReference(reader_.read_flag()); // used_by_curr_pic_lt_flag
        });
    }

    // Ends an entry of either kind, since both close with the same optional order count element.
    void finishLongTermReference(bool usedByCurrPic) {
        numPicTotalCurr_ += usedByCurrPic ? 1 : 0;
        if (reader_.read_flag())   // delta_poc_msb_present_flag
            reader_.skip_codes(1); // delta_poc_msb_cycle_lt
    }

    // Must follow the reference picture elements, which settle numPicTotalCurr_ and
    // temporalMvpEnabled_.
    void skipPrediction() {
        constexpr std::uint8_t resolutionPerSlice = 2;
        readListSizes();
        // With a single picture to refer to there is nothing to reorder, and the flags are absent.
        if (pps_.lists_modification_present_flag && numPicTotalCurr_ > 1) {
            skipListModification(list0Size_);
            skipListModification(list1Size_);
        }
        reader_.skip(hasTwoLists() ? 1 : 0);                // mvd_l1_zero_flag
        reader_.skip(pps_.cabac_init_present_flag ? 1 : 0); // cabac_init_flag
        if (temporalMvpEnabled_)
            skipCollocatedPicture();
        if (hasTwoLists() ? pps_.weighted_bipred_flag : pps_.weighted_pred_flag)
            skipPredWeightTable();
        reader_.skip_codes(1); // five_minus_max_num_merge_cand
        reader_.skip(sps_.motion_vector_resolution_control_idc == resolutionPerSlice ? 1 : 0); // use_integer_mv_flag
    }

    // For a P slice list1Size_ stays 0, which the later methods take as an absent second list.
    // Sizes are coded minus one, so a coded 0 means one entry.
    void readListSizes() {
        const bool overridden = reader_.read_flag(); // num_ref_idx_active_override_flag
        list0Size_ = (overridden ? reader_.read_ue() : pps_.num_ref_idx_l0_default_active_minus1) + 1;
        if (hasTwoLists())
            list1Size_ = (overridden ? reader_.read_ue() : pps_.num_ref_idx_l1_default_active_minus1) + 1;
    }

    /// One list of ref_pic_lists_modification() (7.3.6.2).
    void skipListModification(std::uint64_t listSize) {
        // Each entry is a fixed-width index into the usable pictures: 3 entries chosen from 5
        // pictures take 3 * 3 = 9 bits.
        if (listSize > 0 && reader_.read_flag())                 // ref_pic_list_modification_flag_lX
            reader_.skip(listSize * ceilLog2(numPicTotalCurr_)); // list_entry_lX
    }

    // A P slice has no direction flag and uses list 0. A list with one entry leaves no choice, so
    // its index is not coded.
    void skipCollocatedPicture() {
        const bool collocated_from_l0_flag = !hasTwoLists() || reader_.read_flag();
        if ((collocated_from_l0_flag ? list0Size_ : list1Size_) > 1)
            reader_.skip_codes(1); // collocated_ref_idx
    }

    /// pred_weight_table() (7.3.6.3). The reference lists are not built, so every index is taken to have its flags.
    void skipPredWeightTable() {
        reader_.skip_codes(hasChroma() ? 2 : 1); // luma_log2_weight_denom, delta_chroma_log2_weight_denom
        // List 0 is read completely before list 1, and within a list the luma flags come before
        // the chroma flags and both before the weights.
        for (const std::uint64_t listSize : {list0Size_, list1Size_}) {
            const std::uint64_t lumaCount = countSetFlags(listSize);                     // luma_weight_lX_flag
            const std::uint64_t chromaCount = hasChroma() ? countSetFlags(listSize) : 0; // chroma_weight_lX_flag
            // Luma has one weight and one offset, the two chroma components have four codes
            // together. Two luma flags and one chroma flag thus give 2 * 2 + 4 * 1 = 8 codes.
            reader_.skip_codes(2 * lumaCount + 4 * chromaCount); // a weight and an offset for each component
        }
    }

    // Reads the flags one by one, so that an excessive count from the stream fails at the end of
    // the data.
    std::uint64_t countSetFlags(std::uint64_t flagCount) {
        std::uint64_t count = 0;
        readEntries(reader_, flagCount, [&] { count += reader_.read(1); });
        return count;
    }

    void skipQuantisation() {
        reader_.skip_codes(1); // slice_qp_delta
        if (pps_.pps_slice_chroma_qp_offsets_present_flag)
            reader_.skip_codes(2); // slice_cb_qp_offset, slice_cr_qp_offset
        if (pps_.pps_slice_act_qp_offsets_present_flag)
            reader_.skip_codes(3); // slice_act_y_qp_offset to slice_act_cr_qp_offset
        reader_.skip(pps_.chroma_qp_offset_list_enabled_flag ? 1 : 0); // cu_chroma_qp_offset_enabled_flag
    }

    void skipLoopFilter(bool saoEnabled) {
        // The PPS value holds unless the slice overrides it. A slice that turns deblocking off has
        // no offsets to skip.
        bool deblockingDisabled = pps_.pps_deblocking_filter_disabled_flag;
        if (pps_.deblocking_filter_override_enabled_flag && reader_.read_flag()) { // deblocking_filter_override_flag
            deblockingDisabled = reader_.read_flag();
            reader_.skip_codes(deblockingDisabled ? 0 : 2); // slice_beta_offset_div2, slice_tc_offset_div2
        }
        // The flag is coded only if at least one of the two filters runs on this slice.
        if (pps_.pps_loop_filter_across_slices_enabled_flag && (saoEnabled || !deblockingDisabled))
            reader_.skip(1); // slice_loop_filter_across_slices_enabled_flag
    }

    void skipEntryPoints() {
        constexpr std::uint64_t maxOffsetBitsMinus1 = 31;
        if (const std::uint64_t num_entry_point_offsets = reader_.read_ue(); num_entry_point_offsets > 0) {
            // The limit allows widths of 1 to 32 bits. A coded 9 with five entry points skips 5 *
            // 10 = 50 bits.
            const unsigned offset_len_minus1 = readAtMost(reader_, maxOffsetBitsMinus1);
            reader_.skip(num_entry_point_offsets * (offset_len_minus1 + 1)); // entry_point_offset_minus1
        }
    }

    NALReader& reader_;
    const SequenceParameters& sps_;
    const PictureParameters& pps_;
    SliceSegmentHeader& header_;
    // Starts at 1 if the current picture may refer to itself. The initialiser reads pps_, which
    // must therefore stay declared before it.
    std::uint64_t numPicTotalCurr_ = pps_.pps_curr_pic_ref_enabled_flag ? 1 : 0;
    std::uint64_t list0Size_ = 0;
    std::uint64_t list1Size_ = 0;
    bool temporalMvpEnabled_ = false;
};

} // namespace

SliceSegmentHeader parseSliceSegmentHeader(NALReader& reader, NALUnitType type, const ParameterSets& sets) {
    SliceSegmentHeader header;
    const bool first_slice_segment_in_pic_flag = reader.read_flag();
    reader.skip(isIRAP(type) ? 1 : 0); // no_output_of_prior_pics_flag
    header.slice_pic_parameter_set_id = reader.read_ue();
    // Nothing after the id can be read without these sets, since they decide which elements are
    // present.
    const ParameterSets::Active active = sets.activate(header.slice_pic_parameter_set_id);
    // Set for dependent segments and IDR pictures too, although neither reads an order count.
    header.picOrderCntLsbBits = active.sps.picOrderCntLsbBits;
    SliceSegmentHeaderReader(reader, active, header).read(type, first_slice_segment_in_pic_flag);
    // Takes the next bit as the stop bit, so it must come after the whole header, extension
    // included.
    checkEnd(reader);
    return header;
}

} // namespace vexa::hevc
