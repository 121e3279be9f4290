#pragma once

#include "vexa/formats/essence_format.h"
#include "vexa/metadata/values/aes3_channel_status_data.h"
#include "vexa/util/rational.h"

#include <string>
#include <string_view>

namespace vexa {

/// "LPCM24", "NonLPCM16", "AAC-LC" and the like.
std::string audioCodecToText(VEXAEssenceFormat::Enum format, std::uint32_t quantizationBits,
                             const AES3ChannelStatusData& status);

/// Whether the name is one of AES3 sound, for which the next two hold.
bool isAES3AudioCodec(std::string_view text);

/// The quantization bits that a name ends in.
std::uint32_t textToAudioCodec(std::string_view text);

/// The channel status that a name implies.
AES3ChannelStatusData textToChannelStatus(std::string_view text);

/// A whole number of samples a second; empty when the rate is not set.
std::string samplingRateToText(MXFRational rate);

} // namespace vexa
