#pragma once

#include "codec/avc/parameter_sets.h"
#include "codec/avc/picture_order_counter.h"
#include "codec/bitstream/access_unit.h"

#include <cstdint>

namespace vexa {

/// Reads the access units of one H.264 byte stream, in order, each as far as the end of its first slice header.
///
/// Parameter sets and the picture order count carry over from one access unit to the next, also past a failure.
class AVCParser {
public:
    /// Describes the access unit in [begin, end). Throws `util::assertion_failure` if it is damaged or has no slice.
    AccessUnitInfo parse(const std::uint8_t* begin, const std::uint8_t* end);

private:
    void parseAccessUnit(NALReader& reader, AccessUnitInfo& info);
    void parseSlice(NALReader& reader, avc::NALUnitHeader nal, AccessUnitInfo& info);

    avc::ParameterSets parameterSets_;
    avc::PictureOrderCounter pictureOrder_;
};

} // namespace vexa
