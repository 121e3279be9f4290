#pragma once

#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"

namespace vexa {

/// Describes MPEG video essence (SMPTE ST 381).
class VEXA_API MPEGVideoDescriptor : public CDCIPictureDescriptor {
public:
    VEXA_SET(MPEGVideoDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<MPEGVideoDescriptor> create();

    /// Whether the essence is a single MPEG sequence.
    VEXA_OPTIONAL(bool, SingleSequence, singleSequence)

    /// Whether the number of B pictures between anchor pictures never changes.
    VEXA_OPTIONAL(bool, ConstantBFrames, constantBFrames)

    /// 0 unknown, 1 progressive, 2 interlaced, 3 mixed.
    VEXA_OPTIONAL(std::uint8_t, CodedContentType, codedContentType)

    /// Whether the sequence is coded in low-delay mode.
    VEXA_OPTIONAL(bool, LowDelay, lowDelay)

    /// Whether every group of pictures is closed.
    VEXA_OPTIONAL(bool, ClosedGOP, closedGOP)

    /// Whether every group of pictures has the same structure.
    VEXA_OPTIONAL(bool, IdenticalGOP, identicalGOP)

    /// Pictures in the longest group of pictures.
    VEXA_OPTIONAL(std::uint16_t, MaxGOP, maxGOP)

    /// The most B pictures between two anchor pictures.
    VEXA_OPTIONAL(std::uint16_t, BPictureCount, bPictureCount)

    /// The highest bit rate of the stream, in bits per second.
    VEXA_OPTIONAL(std::uint32_t, BitRate, bitRate)

    /// The `profile_and_level_indication` of the sequence extension.
    VEXA_OPTIONAL(std::uint8_t, ProfileAndLevel, profileAndLevel)

protected:
    MPEGVideoDescriptor() = default;
};

} // namespace vexa
