/*
 * Builds the sound descriptors of a file, track by track. `makeSoundDescriptors` finds the table
 * row for the format's sound carriage and calls its maker with the ID and the channel range of
 * each track. The makers build on one another: `makeSound` sets the common properties,
 * `makeStatedSound` adds the stated word length, and `makeLinearSound` adds the byte sizes
 * computed from it. Channels are numbered across all tracks, so the tracks have to be visited in
 * order.
 */
#include "formats/model/sound_descriptors.h"

#include "formats/essence/families.h"
#include "formats/table_lookup.h"
#include "vexa/formats/essence/sound.h"
#include "vexa/metadata/descriptors/aes3_audio_descriptor.h"
#include "vexa/metadata/descriptors/mpeg_audio_descriptor.h"
#include "vexa/metadata/descriptors/wave_audio_descriptor.h"
#include "vexa/metadata/sub_descriptors/aac_audio_sub_descriptor.h"

namespace vexa {
namespace {

// The channels of one track. `firstChannel` counts from 0 over all tracks of the file and is the
// index for metadata that is kept per channel.
struct SoundTrack {
    std::uint32_t trackID;
    std::uint32_t firstChannel;
    std::uint32_t channelCount;
};

// An empty `givenRate` leaves the choice of the sampling rate to `defaultAudioSamplingRate`, which
// also knows the format.
template <typename Descriptor>
std::shared_ptr<Descriptor> makeSound(const ModelContext& context, const SoundTrack& track, MXFRational givenRate) {
    const MXFRational samplingRate = defaultAudioSamplingRate(context.format, givenRate);
    const KLVKey* ownContainer = soundWrapping(soundCarriage(context.format)).containerLabel;
    auto descriptor = context.make<Descriptor>();
    descriptor->setLinkedTrackID(track.trackID);
    // In version 1.3 the sample rate equals the audio sampling rate. Otherwise it is the edit rate
    // of the pictures, and only the audio sampling rate property tells the real rate.
    descriptor->setSampleRate(context.isVersion1_3() ? samplingRate : context.metadata.getEditRate());
    // A wrapping without a container label of its own, marked by a null pointer, uses the essence
    // container of the context.
    descriptor->setEssenceContainer(ownContainer ? *ownContainer : context.essenceContainer);
    descriptor->setAudioSamplingRate(samplingRate);
    descriptor->setLocked(true);
    descriptor->setChannelCount(track.channelCount);
    return descriptor;
}

/// Sound whose word length the master metadata states.
template <typename Descriptor>
std::shared_ptr<Descriptor> makeStatedSound(const ModelContext& context, const SoundTrack& track,
                                            MXFRational givenRate) {
    auto descriptor = makeSound<Descriptor>(context, track, givenRate);
    descriptor->setAudioReferenceLevel(0);
    descriptor->setQuantizationBits(context.metadata.getQuantizationBits());
    return descriptor;
}

// The sampling rate of the track's first channel stands for the whole track.
template <typename Descriptor>
std::shared_ptr<Descriptor> makeLinearSound(const ModelContext& context, const SoundTrack& track) {
    auto descriptor =
        makeStatedSound<Descriptor>(context, track, context.metadata.getAudioSamplingRate(track.firstChannel));
    // Word length and rate are read back from the descriptor, so the byte sizes agree with what it
    // states, including a sampling rate that was filled in by default.
    const std::uint32_t bits = descriptor->getQuantizationBits();
    descriptor->setBlockAlign(soundBlockAlign(bits, track.channelCount));
    descriptor->setAverageBytesPerSecond(averageBytesPerSecond(bits, descriptor->getAudioSamplingRate(),
                                                               static_cast<std::uint16_t>(track.channelCount)));
    return descriptor;
}

// D-10 keeps all channels in a single track, so exactly one track is allowed. The channel count
// comes from the metadata and replaces the one in `track`, which is why the table can hold 0 for
// it.
std::shared_ptr<SoundDescriptor> makeD10Sound(const ModelContext& context, const SoundTrack& track) {
    const std::uint32_t channelCount = context.metadata.getChannelCount();
    util::check(isOneOf(channelCount, 4U, 8U), "valid audioChannels count");
    util::check(context.soundTrackCount == 1, "valid audio track count");
    return makeStatedSound<SoundDescriptor>(context, {track.trackID, 0, channelCount}, {});
}

// A-law samples have 8 bits whatever the metadata says. For that reason this calls `makeSound`
// directly, which also leaves the audio reference level unset.
std::shared_ptr<SoundDescriptor> makeALawSound(const ModelContext& context, const SoundTrack& track) {
    auto descriptor = makeSound<SoundDescriptor>(context, track, {});
    descriptor->setQuantizationBits(8);
    descriptor->setSoundEssenceCompression(soundCodings::aLaw);
    return descriptor;
}

std::shared_ptr<SoundDescriptor> makeAES3Sound(const ModelContext& context, const SoundTrack& track) {
    constexpr std::uint8_t minimumStatusMode = 1;
    auto descriptor = makeLinearSound<AES3AudioDescriptor>(context, track);
    if (isOneOf(context.family(), EssenceFamily::avc, EssenceFamily::hevc))
        descriptor->setSoundEssenceCompression(soundCodings::pcm);
    std::vector<AES3ChannelStatusData> status;
    // Offset by the first channel of the track: a track with `firstChannel` 2 and two channels
    // reads the status of channels 2 and 3.
    for (std::uint32_t channel = 0; channel < track.channelCount; ++channel)
        status.push_back(context.metadata.getFixedChannelStatusData(track.firstChannel + channel));
    // Both lists must have one entry per channel, in channel order.
    descriptor->setChannelStatusDataMode(std::vector<std::uint8_t>(track.channelCount, minimumStatusMode));
    descriptor->setFixedChannelStatusData(status);
    return descriptor;
}

std::shared_ptr<SoundDescriptor> makeWaveSound(const ModelContext& context, const SoundTrack& track) {
    return makeLinearSound<WaveAudioDescriptor>(context, track);
}

// Differs from plain wave sound only in the compression label, which tells readers that the
// samples are floating-point numbers.
std::shared_ptr<SoundDescriptor> makeFloatSound(const ModelContext& context, const SoundTrack& track) {
    auto descriptor = makeWaveSound(context, track);
    descriptor->setSoundEssenceCompression(soundCodings::float32);
    return descriptor;
}

// Compressed sound has no fixed sample size in bytes, so this stops at `makeStatedSound` and sets
// neither block alignment nor byte rate.
std::shared_ptr<SoundDescriptor> makeAACSound(const ModelContext& context, const SoundTrack& track) {
    auto descriptor =
        makeStatedSound<MPEGAudioDescriptor>(context, track, context.metadata.getAudioSamplingRate(track.firstChannel));
    descriptor->addGenericSubDescriptor(context.make<AACAudioSubDescriptor>());
    return descriptor;
}

// Ties a carriage to its maker. `onlyFamily` limits the row to one essence family, and `notSet`
// allows any. `defaultTrackChannels` applies when the metadata lists no audio tracks.
struct SoundTemplate {
    SoundCarriage carriage;
    std::shared_ptr<SoundDescriptor> (*make)(const ModelContext&, const SoundTrack&);
    std::uint32_t defaultTrackChannels;
    EssenceFamily onlyFamily = EssenceFamily::notSet;
};

constexpr SoundTemplate soundTemplates[] = {
    {SoundCarriage::d10, makeD10Sound, 0, EssenceFamily::d10},
    {SoundCarriage::aes3, makeAES3Sound, 1},
    {SoundCarriage::aLaw, makeALawSound, 2, EssenceFamily::gwProxy},
    {SoundCarriage::wave, makeWaveSound, 1},
    {SoundCarriage::aac, makeAACSound, 1},
    {SoundCarriage::float32, makeFloatSound, 1},
};

} // namespace

std::vector<std::shared_ptr<SoundDescriptor>> makeSoundDescriptors(const ModelContext& context) {
    const auto* sound = findRow(soundTemplates, &SoundTemplate::carriage, soundCarriage(context.format));
    // A carriage without a row, or one bound to another family, gives an empty result and not an
    // error. A-law sound with DV pictures is such a case, since its row names GW-Proxy.
    if (sound == nullptr || !isOneOf(sound->onlyFamily, EssenceFamily::notSet, context.family()))
        return {};
    const bool hasTrackList = context.metadata.getAudioTrackCount() != 0;
    std::vector<std::shared_ptr<SoundDescriptor>> descriptors;
    std::uint32_t firstChannel = 0;
    for (std::uint32_t i = 0; i < context.soundTrackCount; ++i) {
        // Without a track list, each track gets the default count of the row. Three wave tracks
        // then have one channel each and start at channels 0, 1 and 2, while A-law tracks with two
        // channels start at 0, 2 and 4.
        const std::uint32_t channels =
            hasTrackList ? context.metadata.getAudioTrackChannelCount(i) : sound->defaultTrackChannels;
        descriptors.push_back(sound->make(context, {firstSoundTrackID + i, firstChannel, channels}));
        firstChannel += channels;
    }
    return descriptors;
}

} // namespace vexa
