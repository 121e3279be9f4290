/*
 * Compares sound descriptors with the expected container, rates and sample layout, and reports
 * what differs. Every entry point begins with the general file descriptor check, which also
 * receives the track list, and then judges the fields of its own format. Wave and AES3 descriptors
 * share a middle step whose rules apply only in detailed mode, while the D-10 and GW-Proxy rules
 * apply in all modes. AES3 descriptors are further judged by their channel status, of which only
 * the first block is decoded.
 */
#include "validation/metadata/sound_descriptors.h"

#include "formats/table_lookup.h"
#include "vexa/metadata/structure/data_definitions.h"

namespace vexa {
namespace {

constexpr MXFRational rate8kHz{8000, 1};
constexpr MXFRational rate48kHz{48000, 1};
constexpr MXFRational rate96kHz{96000, 1};

/// The fields of a channel status block (AES3-2, 5.5) that are judged.
class ChannelStatus {
public:
    explicit ChannelStatus(const AES3ChannelStatusData& block)
        : byte0_(block.bytes[modeByte]), byte4_(block.bytes[rateByte]) {}

    bool isProfessional() const { return (byte0_ & professionalBit) != 0; }
    // The shift and mask take bits 2 to 4, so 0x04 gives 1 and 0x1C gives 7. In AES3 code 1 says
    // that there is no emphasis and still passes; code 0, which leaves emphasis unstated, does
    // not.
    bool indicatesEmphasis() const { return isOneOf(byte0_ >> emphasisShift & emphasisMask, 1U, 3U, 7U); }
    // The bit is set for an unlocked source, so a block that leaves it at zero counts as locked.
    bool isLocked() const { return (byte0_ & unlockedBit) == 0; }

    bool indicatesRate(MXFRational rate) const {
        const bool scaled = (byte4_ & pullDownBit) != 0;
        // Cross-multiplying avoids rounding. With the pull-down bit and a 48000 code,
        // 48000000/1001 matches because 48000000 * 1001 equals 1001 * 48000 * 1000. Such products
        // exceed 32 bits, hence the 64-bit operands.
        return rate.denominator != 0 && std::int64_t{rate.numerator} * (scaled ? 1001 : 1) ==
                                            std::int64_t{rate.denominator} * frequency() * (scaled ? 1000 : 1);
    }

private:
    static constexpr std::size_t modeByte = 0;
    static constexpr std::uint8_t professionalBit = 0x01;
    static constexpr unsigned emphasisShift = 2;
    static constexpr unsigned emphasisMask = 0x07;
    static constexpr std::uint8_t unlockedBit = 0x20;
    static constexpr unsigned frequencyShift = 6;

    static constexpr std::size_t rateByte = 4;
    static constexpr unsigned extendedFrequencyShift = 3;
    static constexpr unsigned extendedFrequencyMask = 0x0F;
    /// The frequency is scaled by 1/1.001.
    static constexpr std::uint8_t pullDownBit = 0x80;

    std::int32_t frequency() const {
        constexpr std::int32_t basic[] = {0, 44100, 48000, 32000};
        // Codes without an entry, the last four included, give 0, which no rate with a nonzero
        // numerator can match.
        constexpr std::int32_t extended[16] = {0, 24000, 96000, 192000, 0, 0, 0, 0, 0, 22050, 88200, 176400};
        const unsigned basicCode = byte0_ >> frequencyShift;
        // Byte 0 has precedence: 0x80 gives code 2 and so 48000. Only if its top two bits are zero
        // does byte 4 decide, where 0x10 gives code 2 and so 96000. The mask keeps the index below
        // 16 and drops the pull-down bit, so 0x90 finds 96000 too.
        return basicCode != 0 ? basic[basicCode] : extended[byte4_ >> extendedFrequencyShift & extendedFrequencyMask];
    }

    std::uint8_t byte0_;
    std::uint8_t byte4_;
};

/// Sound may count edit units or samples.
void validateSoundFileDescriptor(const SoundDescriptor& sound, const SoundExpectation& expected, TrackList& tracks,
                                 const CheckContext& context) {
    // A default rate is handed over here because the sample rate is judged just below, where two
    // values are allowed: the edit rate, such as 25/1, or the audio sampling rate, such as
    // 48000/1.
    validateFileDescriptor(sound, {MXFRational(), expected.container, soundDataDefinition}, tracks, context);
    Reporter(context, &sound)
        .expectValue(isOneOf(sound.getSampleRate(), expected.editRate, sound.getAudioSamplingRate()),
                     "FileDescriptor.sampleRate");
}

void validateSoundDescriptor(const SoundDescriptor& sound, const SoundExpectation& expected, TrackList& tracks,
                             const CheckContext& context) {
    validateSoundFileDescriptor(sound, expected, tracks, context);
    // Callers go on with their own checks after this return, so they must not assume that channel
    // count or bit depth has been judged.
    if (!context.isDetailed())
        return;
    const Reporter report(context, &sound, "SoundDescriptor");
    report.requireValue(isOneOf(sound.getAudioSamplingRate(), rate48kHz, rate96kHz), "audioSamplingRate");
    report.expectPresent(sound.hasAudioReferenceLevel(), "audioReferenceLevel");
    report.requireValue(sound.getChannelCount() == 1, "channelCount");
    report.requireValue(sound.getQuantizationBits() == expected.quantizationBits, "quantizationBits");
}

void checkBlockAlign(const WaveAudioDescriptor& wave, const Reporter& report) {
    // Comparing bits instead of dividing keeps odd sizes from being rounded into a match: one
    // channel of 20 bits fits neither 2 nor 3 bytes, while two of 24 bits make 48 and need a
    // BlockAlign of 6. The product is formed in 64 bits so that large fields cannot wrap.
    const std::uint64_t blockBits = std::uint64_t{wave.getQuantizationBits()} * wave.getChannelCount();
    report.requireValue(blockBits == std::uint64_t{wave.getBlockAlign()} * 8, "BlockAlign");
}

void checkByteRateAndChannels(const WaveAudioDescriptor& wave, const Reporter& report, const CheckContext& context) {
    const auto [samples, seconds] = wave.getAudioSamplingRate();
    // The zero test must come first, as it guards the division. A BlockAlign of 3 at 48000/1 needs
    // 144000; at 48000000/1001 the quotient is cut to 143856.
    report.requireValue(seconds != 0 &&
                            wave.getAverageBytesPerSecond() == std::int64_t{wave.getBlockAlign()} * samples / seconds,
                        "AverageBytesPerSecond");
    if (context.isDetailed())
        report.requireValue(wave.getChannelCount() == 1, "channelCount");
}

void checkChannelStatusMode(const AES3AudioDescriptor& aes3, const Reporter& report) {
    constexpr std::uint8_t noChannelStatus = 0;
    constexpr std::string_view name = "channelStatusDataMode";
    if (!report.expectPresent(aes3.hasChannelStatusDataMode(), name))
        return;
    const Bytes& modes = aes3.getChannelStatusDataMode();
    report.requireValue(modes.size() == aes3.getChannelCount(), name);
    // An empty list passes here because front() needs an element; its length has been judged by
    // the line above.
    report.requireValue(modes.empty() || modes.front() != noChannelStatus, name);
}

void checkFixedChannelStatus(const AES3AudioDescriptor& aes3, const Reporter& report, const CheckContext& context) {
    if (!report.expectPresent(aes3.hasFixedChannelStatusData(), "fixedChannelStatusData"))
        return;
    const auto& blocks = aes3.getFixedChannelStatusData();
    report.requireValue(blocks.size() == aes3.getChannelCount(), "fixedChannelStatusData");
    // Without a block there is nothing to decode, and the count check has already compared the
    // size with the channel count.
    if (blocks.empty())
        return;
    const ChannelStatus status(blocks.front());
    // The longer class name makes the findings read like "unexpected
    // AES3AudioDescriptor.fixedChannelStatusData.emphasis value".
    const Reporter field = report.as("AES3AudioDescriptor.fixedChannelStatusData");
    if (context.isDetailed()) {
        field.requireValue(status.isProfessional(), "professional_use");
        field.requireValue(status.indicatesEmphasis(), "emphasis");
        field.requireValue(status.isLocked(), "unlocked");
    }
    // This one is judged in every mode, against the rate that the descriptor itself states.
    field.requireValue(status.indicatesRate(aes3.getAudioSamplingRate()), "sampling_frequency");
}

} // namespace

void validateD10SoundDescriptor(const SoundDescriptor& sound, const SoundExpectation& expected, TrackList& tracks,
                                const CheckContext& context) {
    validateSoundFileDescriptor(sound, expected, tracks, context);
    const Reporter report(context, &sound, "SoundDescriptor");
    const std::uint32_t channels = sound.getChannelCount();
    const std::uint32_t bits = sound.getQuantizationBits();
    report.requireValue(sound.getAudioSamplingRate() == rate48kHz, "audioSamplingRate");
    report.expectPresent(sound.hasAudioReferenceLevel(), "audioReferenceLevel");
    // The bit depth is judged only when the channel count is valid, since it depends on it: four
    // channels want 24 bits, eight want 16. A depth of 16 is never more than a warning, so four
    // channels with 16 bits give a warning, but four with 20 or eight with 24 give an error.
    if (report.requireValue(channels == 4 || channels == 8, "channelCount"))
        report.checkValue(bits == (channels == 4 ? 24U : 16U), bits == 16, "quantizationBits");
}

void validateGWProxySoundDescriptor(const SoundDescriptor& sound, const SoundExpectation& expected, TrackList& tracks,
                                    const CheckContext& context) {
    // Here the edit rate itself is handed over, and the audio sampling rate is not offered as an
    // alternative sample rate.
    validateFileDescriptor(sound, {expected.editRate, expected.container, soundDataDefinition}, tracks, context);
    const Reporter report(context, &sound, "SoundDescriptor");
    report.requireValue(sound.getAudioSamplingRate() == rate8kHz, "audioSamplingRate");
    report.requireValue(sound.getChannelCount() == 2, "channelCount");
    report.requireValue(sound.getQuantizationBits() == 8, "quantizationBits");
}

void validateWaveAudioDescriptor(const WaveAudioDescriptor& wave, const SoundExpectation& expected, TrackList& tracks,
                                 const CheckContext& context) {
    validateSoundDescriptor(wave, expected, tracks, context);
    const Reporter report(context, &wave, "WaveAudioDescriptor");
    checkBlockAlign(wave, report);
    checkByteRateAndChannels(wave, report, context);
}

void validateAES3AudioDescriptor(const AES3AudioDescriptor& aes3, const SoundExpectation& expected, TrackList& tracks,
                                 const CheckContext& context) {
    validateSoundDescriptor(aes3, expected, tracks, context);
    const Reporter report(context, &aes3, "AES3AudioDescriptor");
    // Wave descriptors have this judged in every mode, AES3 descriptors only in detailed mode. The
    // byte rate check below uses the stated BlockAlign either way.
    if (context.isDetailed())
        checkBlockAlign(aes3, report);
    checkByteRateAndChannels(aes3, report, context);
    checkChannelStatusMode(aes3, report);
    checkFixedChannelStatus(aes3, report, context);
}

} // namespace vexa
