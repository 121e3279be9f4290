#pragma once

#include "vexa/metadata/sub_descriptors/sub_descriptor.h"

namespace vexa {

/// Adds the parameters of an MPEG-4 visual stream to a picture descriptor (SMPTE ST 381-2).
class VEXA_API MPEG4VideoSubDescriptor : public SubDescriptor {
public:
    VEXA_SET(MPEG4VideoSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<MPEG4VideoSubDescriptor> create();

    /// Whether the essence is a single visual object sequence.
    VEXA_OPTIONAL(bool, SingleSequence, singleSequence)

    /// Whether the number of B-VOPs (video object planes) between anchor VOPs never changes.
    VEXA_OPTIONAL(bool, ConstantBVOPs, constantBVOPs)

    /// 0 unknown, 1 progressive, 2 interlaced, 3 mixed.
    VEXA_OPTIONAL(std::uint8_t, CodedContentType, codedContentType)

    /// Whether the sequence is coded in low-delay mode.
    VEXA_OPTIONAL(bool, LowDelay, lowDelay)

    /// Whether every group of VOPs is closed.
    VEXA_OPTIONAL(bool, ClosedGOV, closedGOV)

    /// Whether every group of VOPs has the same structure.
    VEXA_OPTIONAL(bool, IdenticalGOV, identicalGOV)

    /// VOPs in the longest group.
    VEXA_OPTIONAL(std::uint16_t, MaxGOV, maxGOV)

    /// The most B-VOPs between two anchor VOPs.
    VEXA_OPTIONAL(std::uint16_t, BVOPCount, bVOPCount)

    /// The highest bit rate of the stream, in bits per second.
    VEXA_OPTIONAL(std::uint32_t, BitRate, bitRate)

    /// The `profile_and_level_indication` of the visual object sequence.
    VEXA_OPTIONAL(std::uint8_t, ProfileAndLevel, profileAndLevel)

protected:
    MPEG4VideoSubDescriptor() = default;
};

} // namespace vexa
