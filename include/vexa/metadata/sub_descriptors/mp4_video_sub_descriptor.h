#pragma once

#include "vexa/metadata/sub_descriptors/sub_descriptor.h"
#include "vexa/metadata/values/mp4_parameter_sets.h"

namespace vexa {

/// The decoder configuration of an H.264 or H.265 track of an MP4 file.
/// It lives in models only: its key is no local-set key, so writing it as header metadata throws "valid local set key".
class VEXA_API MP4VideoSubDescriptor : public SubDescriptor {
public:
    VEXA_SET(MP4VideoSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<MP4VideoSubDescriptor> create();

    /// Bytes in the length field before each NAL unit of a sample.
    VEXA_OPTIONAL(std::uint8_t, LengthSize, lengthSize)

    /// The parameter sets of the sample entry.
    VEXA_OPTIONAL(MP4ParameterSets, ParameterSets, parameterSets)

protected:
    MP4VideoSubDescriptor() = default;
};

} // namespace vexa
