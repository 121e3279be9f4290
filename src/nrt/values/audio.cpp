#include "nrt/values/audio.h"

#include "vexa/util/check.h"

namespace vexa {
namespace {

constexpr std::uint8_t nonAudioBit = 0x02;
constexpr std::string_view validAudioCodec = "valid audioCodec";

} // namespace

std::string audioCodecToText(VEXAEssenceFormat::Enum format, std::uint32_t quantizationBits,
                             const AES3ChannelStatusData& status) {
    switch (soundCarriage(format)) {
    case SoundCarriage::d10:
    case SoundCarriage::aes3:
    case SoundCarriage::wave:
        util::check(quantizationBits == 16 || quantizationBits == 24, "valid AES3 audioCodec");
        return (status.bytes[0] & nonAudioBit ? "NonLPCM" : "LPCM") + std::to_string(quantizationBits);
    case SoundCarriage::aLaw:
        return "A-Law";
    case SoundCarriage::aac:
        return "AAC-LC";
    case SoundCarriage::float32:
        return "FLOAT32";
    default:
        util::fail(validAudioCodec);
    }
}

bool isAES3AudioCodec(std::string_view text) {
    return text.starts_with("LPCM") || text.starts_with("NonLPCM");
}

std::uint32_t textToAudioCodec(std::string_view text) {
    util::check(text.ends_with("16") || text.ends_with("24"), validAudioCodec);
    return text.ends_with("16") ? 16 : 24;
}

AES3ChannelStatusData textToChannelStatus(std::string_view text) {
    AES3ChannelStatusData status;
    if (text.starts_with("Non"))
        status.bytes[0] |= nonAudioBit;
    return status;
}

std::string samplingRateToText(MXFRational rate) {
    const std::int64_t numerator = rate.numerator;
    if (numerator == 0 || rate.denominator == 0)
        return {};
    util::check(numerator % rate.denominator == 0, "integer audio sampling rate");
    return std::to_string(numerator / rate.denominator);
}

} // namespace vexa
