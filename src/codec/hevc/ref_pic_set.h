#pragma once

#include "codec/bitstream/nal_reader.h"

#include <cstdint>
#include <vector>

namespace vexa::hevc {

/// One picture of a short-term reference picture set.
struct ShortTermRefPic {
    std::int32_t deltaPoc = 0;
    bool usedByCurrPic = false;

    bool operator==(const ShortTermRefPic&) const = default;
};

/// A short-term reference picture set in the order of the syntax: the pictures before the current one (S0), then those
/// after it (S1), the nearest of each first.
using ShortTermRefPicSet = std::vector<ShortTermRefPic>;

/// Where a set is coded. Only one in a slice segment header names the set that it is predicted from.
enum class RefPicSetPlace { sequenceParameterSet, sliceSegmentHeader };

/// Reads and derives the st_ref_pic_set() that follows the sets `earlier` (7.3.7, 7.4.8).
/// Throws `util::assertion_failure` for a value out of range.
ShortTermRefPicSet parseShortTermRefPicSet(NALReader& reader, const std::vector<ShortTermRefPicSet>& earlier,
                                           RefPicSetPlace place);

} // namespace vexa::hevc
