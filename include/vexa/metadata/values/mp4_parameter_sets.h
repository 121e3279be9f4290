#pragma once

#include "vexa/util/value_coder.h"

#include <map>

namespace vexa {

/// The NAL units of one type in a decoder configuration record (ISO/IEC 14496-15).
struct MP4ParameterSetArray {
    bool arrayCompleteness = false; ///< Whether the stream holds no further units of this type; false for H.264.
    std::vector<Bytes> nalUnits;    ///< Without length prefixes, in the order of the record.

    /// Whether the flag and the units are equal.
    bool operator==(const MP4ParameterSetArray&) const = default;
};

/// The parameter sets of an H.264 or H.265 sample entry.
struct MP4ParameterSets {
    /// By NAL unit type, in the numbering of H.265 for both codecs: 32 video, 33 sequence, 34 picture.
    std::map<std::uint8_t, MP4ParameterSetArray> arrays;

    /// Whether the same types have equal arrays.
    bool operator==(const MP4ParameterSets&) const = default;
};

/// A count of arrays; for each its type, its completeness, a count of units and the units as batches of bytes.
/// Of two arrays with one type, the later is kept.
template <>
struct VEXA_API ValueCoder<MP4ParameterSets> {
    /// Appends the arrays in the order of their types.
    static void encode(Bytes& out, const MP4ParameterSets& sets);
    /// Reads the arrays at the cursor. Throws `util::assertion_failure` when the bytes end before the last one.
    static MP4ParameterSets decode(ByteCursor& in);
};

} // namespace vexa
