#pragma once

#include "vexa/metadata/descriptors/file_descriptor.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

namespace vexa {

/// Generic sound essence descriptor (SMPTE ST 377-1).
class VEXA_API SoundDescriptor : public FileDescriptor {
public:
    VEXA_SET(SoundDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<SoundDescriptor> create();

    /// Samples per second in each channel; initially 0/1.
    VEXA_REQUIRED(MXFRational, AudioSamplingRate, audioSamplingRate, 0, 1)

    /// Whether the sampling clock is locked to the picture rate.
    VEXA_REQUIRED(bool, Locked, locked)

    /// The audio level, in dBm, that stands for 0 VU.
    VEXA_OPTIONAL(std::int8_t, AudioReferenceLevel, audioReferenceLevel)

    /// How the channels relate to each other, such as mono, dual mono or stereo.
    VEXA_OPTIONAL(std::uint8_t, ElectroSpatialFormulation, electroSpatialFormulation)

    /// The number of sound channels.
    VEXA_REQUIRED(std::uint32_t, ChannelCount, channelCount)

    /// Bits in each sample.
    VEXA_REQUIRED(std::uint32_t, QuantizationBits, quantizationBits)

    /// The gain, in dB, that normalises the perceived loudness.
    VEXA_OPTIONAL(std::int8_t, DialNorm, dialNorm)

    /// The label of the compression scheme.
    VEXA_OPTIONAL(KLVKey, SoundEssenceCompression, soundEssenceCompression)

protected:
    SoundDescriptor() = default;
};

} // namespace vexa
