#pragma once

#include "codec/bitstream/access_unit.h"
#include "codec/hevc/parameter_sets.h"
#include "codec/hevc/slice_segment_header.h"

#include <bitset>
#include <cstdint>

namespace vexa {

/// Reads the parameter sets and slice segment headers of the access units of one H.265 byte stream, in order.
///
/// Parameter sets and the picture order count carry over from one access unit to the next, also past a failure.
class HEVCParser {
public:
    /// Describes the access unit in [begin, end) by its last independent slice segment.
    /// Throws `util::assertion_failure` if it is damaged or has no slice segment.
    AccessUnitInfo parse(const std::uint8_t* begin, const std::uint8_t* end);

private:
    static constexpr std::size_t layerCount = 64;

    void parseAccessUnit(NALReader& reader, AccessUnitInfo& info);
    void parseParameterSet(NALReader& reader, hevc::NALUnitType type, AccessUnitInfo& info);
    void parseSliceSegment(NALReader& reader, const hevc::NALUnitHeader& nal, AccessUnitInfo& info);
    bool restartsSequence(const hevc::NALUnitHeader& nal) const;
    std::int32_t nextPictureOrderCount(const hevc::NALUnitHeader& nal, const hevc::SliceSegmentHeader& slice,
                                       bool restarts);

    std::bitset<layerCount> seenLayers_;
    hevc::ParameterSets parameterSets_;
    std::uint32_t prevTid0PicOrderCntLsb_ = 0;
    std::uint32_t prevTid0PicOrderCntMsb_ = 0;
};

} // namespace vexa
