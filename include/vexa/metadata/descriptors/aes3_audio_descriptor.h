#pragma once

#include "vexa/metadata/descriptors/wave_audio_descriptor.h"
#include "vexa/metadata/values/aes3_channel_status_data.h"

#include <vector>

namespace vexa {

/// Describes PCM sound with the side information of an AES3 interface (SMPTE ST 382).
class VEXA_API AES3AudioDescriptor : public WaveAudioDescriptor {
public:
    VEXA_SET(AES3AudioDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<AES3AudioDescriptor> create();

    /// The pre-emphasis, coded as in the channel status.
    VEXA_OPTIONAL(std::uint8_t, Emphasis, emphasis)

    /// The position of the first Z preamble, which starts a channel status block.
    VEXA_OPTIONAL(std::uint16_t, BlockStartOffset, blockStartOffset)

    /// What the auxiliary bits of each sample are used for.
    VEXA_OPTIONAL(std::uint8_t, AuxiliaryBitsMode, auxiliaryBitsMode)

    /// For each channel, how its channel status is carried.
    VEXA_OPTIONAL(Bytes, ChannelStatusDataMode, channelStatusDataMode)

    /// For each channel, the status block that holds throughout the essence.
    VEXA_OPTIONAL(std::vector<AES3ChannelStatusData>, FixedChannelStatusData, fixedChannelStatusData)

protected:
    AES3AudioDescriptor() = default;
};

} // namespace vexa
