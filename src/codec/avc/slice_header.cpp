/*
 * Parses a slice header in bitstream order, keeping what identifies the picture and its order
 * count and passing over the rest. parseSliceHeader() reads the leading codes, uses the picture
 * parameter set id to find both sets, and hands the same reader to SliceHeaderReader, whose
 * branches depend on those sets. Skipped elements still have to be decoded, because most are
 * variable-length codes and a wrong branch would shift everything after it. Reads do not throw
 * when data runs out, so loops test good() and one check at the end covers the whole header.
 */
#include "codec/avc/slice_header.h"

#include "vexa/codec/mpeg_picture.h"

namespace vexa::avc {
namespace {

/// Table 7-6. The next five values say the same of every slice of the picture.
enum class SliceType : std::uint64_t { p, b, i, sp, si };
constexpr std::uint64_t sliceTypeCount = 5;

/// Reads the slice header from colour_plane_id on, where its syntax depends on the parameter sets.
class SliceHeaderReader {
public:
    // slice_type must already be in the header, as the type that steers the later branches is
    // fixed here.
    SliceHeaderReader(NALReader& reader, const ParameterSets::Active& sets, SliceHeader& header)
        : reader_(reader), sps_(sets.sps), pps_(sets.pps), header_(header), type_{header.slice_type % sliceTypeCount} {}

    // The calls follow the order of the syntax, each starting at the bit where the one before
    // stopped.
    void read() {
        readPictureIdentity();
        readPicOrderCnt();
        if (pps_.redundant_pic_cnt_present_flag)
            reader_.skip_codes(1); // redundant_pic_cnt
        if (isPredicted())
            skipPrediction();
        if (header_.nal.isReference())
            readDecRefPicMarking();
        skipQuantisation();
        skipDeblocking();
        skipSliceGroupChangeCycle();
    }

private:
    bool isPredicted() const { return type_ != SliceType::i && type_ != SliceType::si; }

    void readPictureIdentity() {
        if (sps_.separate_colour_plane_flag)
            reader_.skip(2); // colour_plane_id
        header_.frame_num = reader_.read(sps_.frameNumBits);
        // The short circuit decides whether a bit is consumed: a sequence of frames only has
        // neither flag, and a frame has no bottom_field_flag.
        header_.field_pic_flag = !sps_.frame_mbs_only_flag && reader_.read_flag();
        header_.bottom_field_flag = header_.field_pic_flag && reader_.read_flag();
        if (header_.nal.isIDR())
            reader_.skip_codes(1); // idr_pic_id
    }

    void readPicOrderCnt() {
        // A field has no second count to code, so its bottom delta stays 0 and consumes no bits.
        const bool codesBottomField = pps_.bottom_field_pic_order_in_frame_present_flag && !header_.field_pic_flag;
        if (sps_.pic_order_cnt_type == 0) {
            header_.pic_order_cnt_lsb = reader_.read(sps_.picOrderCntLsbBits);
            header_.delta_pic_order_cnt_bottom = codesBottomField ? reader_.read_se() : 0;
        } else if (sps_.pic_order_cnt_type == 1 && !sps_.delta_pic_order_always_zero_flag) {
            header_.delta_pic_order_cnt[0] = reader_.read_se();
            header_.delta_pic_order_cnt[1] = codesBottomField ? reader_.read_se() : 0;
        }
    }

    void skipPrediction() {
        const bool twoLists = type_ == SliceType::b;
        if (twoLists)
            reader_.skip(1); // direct_spatial_mv_pred_flag
        // Read ahead of the list modifications because it comes first in the stream, though only
        // the weight table uses it.
        const std::uint64_t referenceCount = readReferenceCount(twoLists);
        skipRefPicListModification();
        if (twoLists)
            skipRefPicListModification();
        // For B slices only the value 1 means that a table is sent; P and SP slices go by the flag
        // of their own.
        if (twoLists ? pps_.weighted_bipred_idc == 1 : pps_.weighted_pred_flag)
            skipPredWeightTable(referenceCount);
    }

    /// The number of active reference indices in both lists together.
    std::uint64_t readReferenceCount(bool twoLists) {
        const bool overridden = reader_.read_flag(); // num_ref_idx_active_override_flag
        // One flag governs both lists, and the coded values are one less than the counts. A B
        // slice that overrides with codes 2 and 0 has 3 + 1 = 4 references.
        std::uint64_t count = (overridden ? reader_.read_ue() : pps_.num_ref_idx_l0_default_active_minus1) + 1;
        if (twoLists)
            count += (overridden ? reader_.read_ue() : pps_.num_ref_idx_l1_default_active_minus1) + 1;
        return count;
    }

    /// One list of ref_pic_list_modification() (7.3.3.1).
    void skipRefPicListModification() {
        constexpr std::uint64_t endOfList = 3;
        // A failed read_ue() gives 0, which is not the end marker, so without good() a truncated
        // header would loop forever.
        for (bool more = reader_.read_flag(); more && reader_.good();) { // ref_pic_list_modification_flag_lX
            const std::uint64_t modification_of_pic_nums_idc = reader_.read_ue();
            if (modification_of_pic_nums_idc < endOfList)
                reader_.skip_codes(1); // abs_diff_pic_num_minus1 or long_term_pic_num
            more = modification_of_pic_nums_idc != endOfList;
        }
    }

    /// pred_weight_table() (7.3.3.2).
    void skipPredWeightTable(std::uint64_t referenceCount) {
        const bool hasChroma = sps_.chromaArrayType() != 0;
        reader_.skip_codes(hasChroma ? 2 : 1); // luma_log2_weight_denom, chroma_log2_weight_denom
        // Both lists use the same entry layout, so one loop over their summed count passes both
        // tables. The count can come from the stream, and good() stops the loop once the data runs
        // out.
        for (std::uint64_t i = 0; i < referenceCount && reader_.good(); ++i) {
            if (reader_.read_flag())              // luma_weight_lX_flag
                reader_.skip_codes(2);            // weight and offset
            if (hasChroma && reader_.read_flag()) // chroma_weight_lX_flag
                reader_.skip_codes(4);            // weight and offset of Cb and of Cr
        }
    }

    /// dec_ref_pic_marking() (7.3.3.3).
    void readDecRefPicMarking() {
        // Indexed by operation: operation 3 is followed by two codes, 0 and 5 by none.
        constexpr std::array<unsigned, 7> operandCounts{0, 1, 1, 2, 1, 0, 1};
        constexpr std::uint64_t endOfOperations = 0;
        constexpr std::uint64_t resetAllReferences = 5;

        // An IDR picture carries two flags in place of the operation list, so resetsReferences
        // stays false for it.
        if (header_.nal.isIDR()) {
            reader_.skip(2); // no_output_of_prior_pics_flag, long_term_reference_flag
            return;
        }
        for (bool more = reader_.read_flag(); more && reader_.good();) { // adaptive_ref_pic_marking_mode_flag
            const std::uint64_t operation = reader_.read_ue();
            // Has to precede the table lookup, since the operation comes straight from the stream.
            util::check(operation < operandCounts.size(), "valid memory_management_control_operation");
            reader_.skip_codes(operandCounts[operation]);
            // Accumulates, so an operation after 5 does not clear the reset.
            header_.resetsReferences = header_.resetsReferences || operation == resetAllReferences;
            more = operation != endOfOperations;
        }
    }

    void skipQuantisation() {
        if (pps_.entropy_coding_mode_flag && isPredicted())
            reader_.skip_codes(1); // cabac_init_idc
        // skip_codes() serves for this signed value too, because se(v) has the same bit layout as
        // ue(v).
        reader_.skip_codes(1);     // slice_qp_delta
        if (type_ == SliceType::sp)
            reader_.skip(1); // sp_for_switch_flag
        if (type_ == SliceType::sp || type_ == SliceType::si)
            reader_.skip_codes(1); // slice_qs_delta
    }

    void skipDeblocking() {
        constexpr std::uint64_t filterDisabled = 1; // disable_deblocking_filter_idc
        // The offsets follow for every value except 1. If the control is absent, nothing is read.
        if (pps_.deblocking_filter_control_present_flag && reader_.read_ue() != filterDisabled)
            reader_.skip_codes(2); // slice_alpha_c0_offset_div2, slice_beta_offset_div2
    }

    void skipSliceGroupChangeCycle() {
        if (pps_.sliceGroupChangeRate != 0) {
            // Rounds the division up: 99 map units at a rate of 10 give 10 cycles, so the field
            // holds 0 to 10 and takes ceilLog2(11) = 4 bits.
            const std::uint64_t lastCycle = (sps_.picSizeInMapUnits - 1) / pps_.sliceGroupChangeRate + 1;
            reader_.skip(ceilLog2(lastCycle + 1));
        }
    }

    NALReader& reader_;
    const SequenceParameters& sps_;
    const PictureParameters& pps_;
    SliceHeader& header_;
    SliceType type_;
};

} // namespace

SliceHeader parseSliceHeader(NALReader& reader, NALUnitHeader nal, const ParameterSets& sets) {
    SliceHeader header;
    header.nal = nal;
    reader.skip_codes(1); // first_mb_in_slice
    header.slice_type = reader.read_ue();
    header.pic_parameter_set_id = reader.read_ue();
    // A code cut short reads as id 0, so a truncated header can get as far as this lookup before
    // checkRead() rejects it.
    const ParameterSets::Active active = sets.activate(header.pic_parameter_set_id);
    // Points into the storage of `sets`, not at the local `active`, so the returned header depends
    // on `sets` staying alive.
    header.sps = &active.sps;
    SliceHeaderReader(reader, active, header).read();
    checkRead(reader);
    return header;
}

// Folds both ranges of slice_type onto one table, so 2 and 7 both give intra, while 10 and above
// give none.
std::uint8_t pictureCodingType(std::uint64_t slice_type) {
    using enum PictureCodingType::Enum;
    constexpr std::array<PictureCodingType::Enum, sliceTypeCount> types{predictive, bidirectional, intra, predictive,
                                                                        intra};
    return slice_type < 2 * sliceTypeCount ? types[slice_type % sliceTypeCount] : none;
}

} // namespace vexa::avc
