#pragma once

#include "codec/avc/parameter_sets.h"
#include "codec/avc/syntax.h"

#include <array>
#include <cstdint>

namespace vexa::avc {

/// What the picture's type and order count need of a slice header.
struct SliceHeader {
    NALUnitHeader nal;
    const SequenceParameters* sps = nullptr; ///< Valid until the set is replaced.
    std::uint64_t slice_type = 0;
    std::uint64_t pic_parameter_set_id = 0;
    std::uint64_t frame_num = 0;
    bool field_pic_flag = false;
    bool bottom_field_flag = false;
    std::uint64_t pic_order_cnt_lsb = 0;
    std::int64_t delta_pic_order_cnt_bottom = 0;
    std::array<std::int64_t, 2> delta_pic_order_cnt{};
    bool resetsReferences = false; ///< A memory_management_control_operation is 5.
};

/// Reads slice_header() (7.3.3) of the unit whose header was `nal`. Throws `util::assertion_failure`.
SliceHeader parseSliceHeader(NALReader& reader, NALUnitHeader nal, const ParameterSets& sets);

/// The `PictureCodingType` of a slice_type (table 7-6), SP counting as P and SI as I; `none` for an unknown one.
std::uint8_t pictureCodingType(std::uint64_t slice_type);

} // namespace vexa::avc
