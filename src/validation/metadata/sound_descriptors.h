#pragma once

#include "validation/metadata/file_descriptor.h"
#include "vexa/metadata/descriptors/aes3_audio_descriptor.h"

/// \file
/// One check for each way of carrying sound. Each claims the track that its descriptor links to.

namespace vexa {

/// What all sound descriptors of a file should say.
struct SoundExpectation {
    MXFRational editRate;
    KLVKey container;
    std::uint32_t quantizationBits = 0; ///< D-10 and GW-Proxy have their own.
};

void validateD10SoundDescriptor(const SoundDescriptor& sound, const SoundExpectation& expected, TrackList& tracks,
                                const CheckContext& context);

void validateGWProxySoundDescriptor(const SoundDescriptor& sound, const SoundExpectation& expected, TrackList& tracks,
                                    const CheckContext& context);

void validateWaveAudioDescriptor(const WaveAudioDescriptor& wave, const SoundExpectation& expected, TrackList& tracks,
                                 const CheckContext& context);

void validateAES3AudioDescriptor(const AES3AudioDescriptor& aes3, const SoundExpectation& expected, TrackList& tracks,
                                 const CheckContext& context);

} // namespace vexa
