#pragma once

#include "codec/hevc/parameter_sets.h"
#include "codec/hevc/syntax.h"

#include <cstdint>

namespace vexa::hevc {

/// slice_type (table 7-7).
enum class SliceType : std::uint64_t { b, p, i };

/// What the picture's type and order count need of a slice segment header.
struct SliceSegmentHeader {
    std::uint64_t slice_pic_parameter_set_id = 0;
    bool dependent_slice_segment_flag = false; ///< If set, the segment has no type and no order count of its own.
    SliceType slice_type{};
    std::uint32_t slice_pic_order_cnt_lsb = 0;
    unsigned picOrderCntLsbBits = 0;
};

/// Reads slice_segment_header() (7.3.6.1) of a unit of the given type. Throws `util::assertion_failure`.
SliceSegmentHeader parseSliceSegmentHeader(NALReader& reader, NALUnitType type, const ParameterSets& sets);

} // namespace vexa::hevc
