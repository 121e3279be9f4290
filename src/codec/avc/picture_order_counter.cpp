/*
 * Turns the order terms of a slice header into one signed count per picture, by the method that
 * pic_order_cnt_type selects. Each method returns a top and a bottom count as wrapping unsigned
 * sums, which next() reduces to one value. Terms of earlier pictures are kept between calls, so
 * pictures must come in decoding order, one call for each. The lsb method keeps its own pair of
 * terms, while the other two share unwrapFrameNum().
 */
#include "codec/avc/picture_order_counter.h"

#include "codec/bitstream/picture_order.h"

#include <algorithm>

namespace vexa::avc {
namespace {

std::uint64_t wrapping(std::int64_t term) {
    return static_cast<std::uint64_t>(term);
}

/// expectedPicOrderCnt (8.2.1.2) of the picture with the given FrameNumOffset + frame_num.
std::uint64_t expectedCount(const SequenceParameters& sps, std::uint64_t frameNum, bool isReference) {
    const std::vector<std::uint64_t>& sums = sps.refFrameOffsetSums;
    std::uint64_t absFrameNum = sums.empty() ? 0 : frameNum;
    if (!isReference && absFrameNum > 0)
        --absFrameNum;
    std::uint64_t count = isReference ? 0 : wrapping(sps.offset_for_non_ref_pic);
    // With offsets 2 and 4 the sums are {2, 6}, so a reference picture with frameNum 5 gets 4 / 2
    // * 6 + 2 = 14. An empty list leaves absFrameNum at 0, which keeps the division and back()
    // from being reached.
    if (absFrameNum > 0)
        count += (absFrameNum - 1) / sums.size() * sums.back() + sums[(absFrameNum - 1) % sums.size()];
    return count;
}

} // namespace

std::int32_t PictureOrderCounter::next(const SliceHeader& slice) {
    constexpr std::array methods{&PictureOrderCounter::countFromLsb, &PictureOrderCounter::countFromCycle,
                                 &PictureOrderCounter::countFromFrameNum};
    util::check(slice.sps->pic_order_cnt_type < methods.size(), "supported pic_order_cnt_type");
    // Runs even if the result is dropped below, because the method also updates the state for the
    // next picture.
    const FieldCounts counts = (this->*methods[slice.sps->pic_order_cnt_type])(slice);
    // After its decoding, a picture that resets the references counts from tempPicOrderCnt, its own count (8.2.1).
    if (slice.resetsReferences)
        return 0;

    // Compared as signed values, since a wrapped -2 would otherwise be the larger one.
    const auto top = static_cast<std::int64_t>(counts.top);
    const auto bottom = static_cast<std::int64_t>(counts.bottom);
    if (slice.field_pic_flag)
        return static_cast<std::int32_t>(slice.bottom_field_flag ? bottom : top);
    return static_cast<std::int32_t>(std::min(top, bottom));
}

// pic_order_cnt_type 0 (8.2.1.1).
PictureOrderCounter::FieldCounts PictureOrderCounter::countFromLsb(const SliceHeader& slice) {
    if (slice.nal.isIDR())
        prevPicOrderCntMsb_ = prevPicOrderCntLsb_ = 0;
    const std::uint64_t lsb = slice.pic_order_cnt_lsb;
    // With 4 lsb bits, going from lsb 14 to 2 is a drop of at least 8, so msb rises by 16.
    const std::uint64_t msb =
        picOrderCntMsb(lsb, prevPicOrderCntLsb_, prevPicOrderCntMsb_, slice.sps->picOrderCntLsbBits);
    const std::uint64_t top = msb + lsb;
    const std::uint64_t bottom = top + wrapping(slice.delta_pic_order_cnt_bottom);
    if (slice.resetsReferences) {
        // TopFieldOrderCnt - tempPicOrderCnt, which is 0 for a field.
        prevPicOrderCntMsb_ = 0;
        prevPicOrderCntLsb_ = top - static_cast<std::uint64_t>(
                                        std::min(static_cast<std::int64_t>(top), static_cast<std::int64_t>(bottom)));
    } else if (slice.nal.isReference()) {
        // Non-reference pictures leave the pair alone, so later ones still measure from the last
        // reference picture.
        prevPicOrderCntMsb_ = msb;
        prevPicOrderCntLsb_ = lsb;
    }
    return {top, bottom};
}

// pic_order_cnt_type 1 (8.2.1.2).
PictureOrderCounter::FieldCounts PictureOrderCounter::countFromCycle(const SliceHeader& slice) {
    const SequenceParameters& sps = *slice.sps;
    const std::uint64_t expected = expectedCount(sps, unwrapFrameNum(slice), slice.nal.isReference());
    const std::uint64_t top = expected + wrapping(slice.delta_pic_order_cnt[0]);
    return {top, top + wrapping(sps.offset_for_top_to_bottom_field) + wrapping(slice.delta_pic_order_cnt[1])};
}

// pic_order_cnt_type 2 (8.2.1.3).
PictureOrderCounter::FieldCounts PictureOrderCounter::countFromFrameNum(const SliceHeader& slice) {
    // Called for an IDR picture too, whose count is 0, to restart the stored offset.
    const std::uint64_t frameNum = unwrapFrameNum(slice);
    const std::uint64_t count = slice.nal.isIDR() ? 0 : 2 * frameNum - (slice.nal.isReference() ? 0 : 1);
    return {count, count};
}

// FrameNumOffset + frame_num, which goes on rising when frame_num wraps.
std::uint64_t PictureOrderCounter::unwrapFrameNum(const SliceHeader& slice) {
    // Taken before prevFrameNum_ is overwritten. With 4 bits, 15 followed by 0 adds 16, while an
    // equal frame_num adds nothing.
    const std::uint64_t wrap = prevFrameNum_ > slice.frame_num ? std::uint64_t{1} << slice.sps->frameNumBits : 0;
    const std::uint64_t frameNumOffset = slice.nal.isIDR() ? 0 : prevFrameNumOffset_ + wrap;
    // A picture that resets the references is taken to have had frame_num 0.
    prevFrameNum_ = slice.resetsReferences ? 0 : slice.frame_num;
    prevFrameNumOffset_ = slice.resetsReferences ? 0 : frameNumOffset;
    return frameNumOffset + slice.frame_num;
}

} // namespace vexa::avc
