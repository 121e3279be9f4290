/*
 * Adds the sound of one descriptor to a record, which gathers the tracks over repeated calls. The
 * essence format decides which class of descriptor counts, and others are passed over without an
 * error. Sampling rates, and channel status where it is kept, have one entry per channel, so these
 * lists have to grow in step with the channel count.
 */
#include "formats/master/readers.h"

#include "formats/table_lookup.h"
#include "vexa/metadata/descriptors/aes3_audio_descriptor.h"
#include "vexa/metadata/descriptors/mpeg_audio_descriptor.h"
#include "vexa/metadata/descriptors/wave_audio_descriptor.h"

namespace vexa {
namespace {

/// Each channel gets entries in the record's lists, so the count from a file must be bounded.
constexpr std::uint32_t maxChannelCount = 0xFFFF;

/// A source package without pictures has no essence format, and its sound is taken for AES3.
SoundCarriage carriageOf(const VEXADefaultMetadata& record) {
    return record.essenceFormat == VEXAEssenceFormat::notSet ? SoundCarriage::aes3
                                                             : soundCarriage(record.essenceFormat);
}

// D-10 and A-Law accept a sound descriptor of any class. The carriages not named here need a wave
// descriptor.
bool describes(const SoundDescriptor& sound, SoundCarriage carriage) {
    if (carriage == SoundCarriage::aes3)
        return dynamic_cast<const AES3AudioDescriptor*>(&sound) != nullptr;
    if (carriage == SoundCarriage::aac)
        return dynamic_cast<const MPEGAudioDescriptor*>(&sound) != nullptr;
    return isOneOf(carriage, SoundCarriage::d10, SoundCarriage::aLaw) ||
           dynamic_cast<const WaveAudioDescriptor*>(&sound) != nullptr;
}

void addTrack(VEXADefaultMetadata& record, const SoundDescriptor& sound) {
    const std::uint32_t channels = sound.getChannelCount();
    // Subtracting from the limit avoids a sum that could wrap. With 65530 channels in the record,
    // 5 more pass and 6 fail.
    util::check(channels <= maxChannelCount - record.channelCount, "valid audioChannels count");
    // A depth of 0 in the record means that none is known yet; after that, each track must have
    // the same one.
    util::check(isOneOf(record.quantizationBits, 0U, sound.getQuantizationBits()),
                "SoundDescriptor has consistent quantizationBits");
    record.quantizationBits = sound.getQuantizationBits();
    record.channelCount += channels;
    record.audioTrackChannelCounts.push_back(channels);
    // Resizing gives the new rate to the added channels alone, and earlier tracks keep theirs.
    record.audioSamplingRates.resize(record.channelCount, sound.getAudioSamplingRate());
}

void addChannelStatus(VEXADefaultMetadata& record, const AES3AudioDescriptor& sound) {
    if (!sound.hasFixedChannelStatusData())
        return;
    const auto& status = sound.getFixedChannelStatusData();
    // The status has one entry per channel, or the entries of later tracks would shift to the
    // wrong channels.
    util::check(status.size() == sound.getChannelCount(), "AES3AudioDescriptor has consistent fixedChannelStatusData");
    record.fixedChannelStatusData.insert(record.fixedChannelStatusData.end(), status.begin(), status.end());
}

} // namespace

void readSound(VEXADefaultMetadata& record, const SoundDescriptor& sound) {
    const SoundCarriage carriage = carriageOf(record);
    if (!describes(sound, carriage))
        return;
    // D-10 has a single sound descriptor, so a second one is refused.
    if (carriage == SoundCarriage::d10)
        util::check(record.audioTrackChannelCounts.empty(), "SoundDescriptor not already found");
    if (carriage == SoundCarriage::aLaw)
        util::check(sound.getChannelCount() == 2, "SoundDescriptor has 2 channels");
    addTrack(record, sound);
    // The cast relies on describes, which has already confirmed the class.
    if (carriage == SoundCarriage::aes3)
        addChannelStatus(record, static_cast<const AES3AudioDescriptor&>(sound));
    // Fills up the entries of channels without a stated status, so that the status of the next
    // track starts at its own first channel. This must follow addChannelStatus, which appends at
    // the end.
    if (!isOneOf(carriage, SoundCarriage::d10, SoundCarriage::aLaw))
        record.fixedChannelStatusData.resize(record.channelCount);
}

} // namespace vexa
