#pragma once

#include "vexa/metadata/descriptors/sound_descriptor.h"
#include "vexa/util/klv_key.h"

namespace vexa {

/// Describes MPEG audio essence (SMPTE ST 381).
class VEXA_API MPEGAudioDescriptor : public SoundDescriptor {
public:
    VEXA_SET(MPEGAudioDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<MPEGAudioDescriptor> create();

    /// The bit rate of the stream.
    VEXA_OPTIONAL(std::uint32_t, BitRate, bitRate)

    /// The label of the channel layout.
    VEXA_OPTIONAL(KLVKey, ChannelAssignment, channelAssignment)

protected:
    MPEGAudioDescriptor() = default;
};

} // namespace vexa
