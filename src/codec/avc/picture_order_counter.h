#pragma once

#include "codec/avc/slice_header.h"

#include <cstdint>

namespace vexa::avc {

/// Derives the picture order count of each picture of a stream, in decoding order (8.2.1).
///
/// The stream decides every term, so the sums are unsigned and wrap.
class PictureOrderCounter {
public:
    /// The count of the picture that `slice` opens. Throws `util::assertion_failure` for an unknown pic_order_cnt_type.
    std::int32_t next(const SliceHeader& slice);

private:
    /// TopFieldOrderCnt and BottomFieldOrderCnt.
    struct FieldCounts {
        std::uint64_t top;
        std::uint64_t bottom;
    };

    FieldCounts countFromLsb(const SliceHeader& slice);
    FieldCounts countFromCycle(const SliceHeader& slice);
    FieldCounts countFromFrameNum(const SliceHeader& slice);
    std::uint64_t unwrapFrameNum(const SliceHeader& slice);

    std::uint64_t prevPicOrderCntLsb_ = 0;
    std::uint64_t prevPicOrderCntMsb_ = 0;
    std::uint64_t prevFrameNum_ = 0;
    std::uint64_t prevFrameNumOffset_ = 0;
};

} // namespace vexa::avc
