#pragma once

#include "vexa/metadata/descriptors/sound_descriptor.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/timestamp.h"

namespace vexa {

/// Describes PCM sound in broadcast-wave form (SMPTE ST 382).
class VEXA_API WaveAudioDescriptor : public SoundDescriptor {
public:
    VEXA_SET(WaveAudioDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<WaveAudioDescriptor> create();

    /// Bytes in one sample of all channels together.
    VEXA_REQUIRED(std::uint16_t, BlockAlign, blockAlign)

    /// The place of the first frame in the five-frame audio sequence, counted from 0.
    VEXA_OPTIONAL(std::uint8_t, SequenceOffset, sequenceOffset)

    /// Bytes in one second of sound.
    VEXA_REQUIRED(std::uint32_t, AverageBytesPerSecond, averageBytesPerSecond)

    /// The label of the channel layout.
    VEXA_OPTIONAL(KLVKey, ChannelAssignment, channelAssignment)

    /// The version of the peak envelope chunk (EBU Tech 3285, supplement 3).
    VEXA_OPTIONAL(std::uint32_t, PeakEnvelopeVersion, peakEnvelopeVersion)

    /// The size of a peak point: 1 for 8 bits, 2 for 16 bits.
    VEXA_OPTIONAL(std::uint32_t, PeakEnvelopeFormat, peakEnvelopeFormat)

    /// 1 for positive peaks only, 2 for positive and negative ones.
    VEXA_OPTIONAL(std::uint32_t, PointsPerPeakValue, pointsPerPeakValue)

    /// Audio samples that each peak frame sums up.
    VEXA_OPTIONAL(std::uint32_t, PeakEnvelopeBlockSize, peakEnvelopeBlockSize)

    /// The number of channels in the envelope.
    VEXA_OPTIONAL(std::uint32_t, PeakChannels, peakChannels)

    /// The number of peak frames in the envelope.
    VEXA_OPTIONAL(std::uint32_t, PeakFrames, peakFrames)

    /// The first audio sample that reaches the highest level of the whole sound.
    VEXA_OPTIONAL(std::int64_t, PeakOfPeaksPosition, peakOfPeaksPosition)

    /// When the envelope was made.
    VEXA_OPTIONAL(MXFTimestamp, PeakEnvelopeTimestamp, peakEnvelopeTimestamp)

    /// The peak points; coded as a batch of bytes.
    VEXA_OPTIONAL(Bytes, PeakEnvelopeDataStream, peakEnvelopeDataStream)

protected:
    WaveAudioDescriptor() = default;
};

} // namespace vexa
