#pragma once

#include "vexa/metadata/sub_descriptors/sub_descriptor.h"

namespace vexa {

/// Adds the parameters of an AAC stream to a sound descriptor (SMPTE ST 381-4).
class VEXA_API AACAudioSubDescriptor : public SubDescriptor {
public:
    VEXA_SET(AACAudioSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<AACAudioSubDescriptor> create();

    /// The sampling frequency index of ISO/IEC 14496-3, not a rate in hertz.
    VEXA_OPTIONAL(std::uint8_t, SamplingFrequency, samplingFrequency)

    /// The channel configuration code of ISO/IEC 14496-3.
    VEXA_OPTIONAL(std::uint8_t, ChannelConfiguration, channelConfiguration)

protected:
    AACAudioSubDescriptor() = default;
};

} // namespace vexa
