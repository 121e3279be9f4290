#pragma once

#include "vexa/metadata/sub_descriptors/sub_descriptor.h"

namespace vexa {

/// Adds the parameters of an H.264 stream to a picture descriptor (SMPTE ST 381-3).
class VEXA_API AVCVideoSubDescriptor : public SubDescriptor {
public:
    VEXA_SET(AVCVideoSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<AVCVideoSubDescriptor> create();

    /// Whether the number of B pictures between anchor pictures never changes.
    VEXA_OPTIONAL(bool, ConstantBPicture, constantBPicture)

    /// Whether pictures are progressive or interlaced, and coded as frames or fields.
    VEXA_OPTIONAL(std::uint8_t, CodedContentKind, codedContentKind)

    /// Whether every group of pictures starts with an IDR picture.
    VEXA_OPTIONAL(bool, ClosedGOP, closedGOP)

    /// Whether every group of pictures has the same structure.
    VEXA_OPTIONAL(bool, IdenticalGOP, identicalGOP)

    /// Pictures in the longest group of pictures.
    VEXA_OPTIONAL(std::uint16_t, MaxGOP, maxGOP)

    /// The most B pictures between two anchor pictures.
    VEXA_OPTIONAL(std::uint16_t, BPictureCount, bPictureCount)

    /// The highest bit rate of the stream, in bits per second.
    VEXA_OPTIONAL(std::uint32_t, MaximumBitRate, maximumBitRate)

    /// The mean bit rate of the stream, in bits per second.
    VEXA_OPTIONAL(std::uint32_t, AverageBitRate, averageBitRate)

    /// The `profile_idc` of the sequence parameter set.
    VEXA_OPTIONAL(std::uint8_t, Profile, profile)

    /// The byte of constraint flags that follows `profile_idc`.
    VEXA_OPTIONAL(std::uint8_t, ProfileConstraint, profileConstraint)

    /// The `level_idc` of the sequence parameter set.
    VEXA_OPTIONAL(std::uint8_t, Level, level)

    /// Access units between decoding a picture and presenting it; 0xFF when unknown.
    VEXA_REQUIRED(std::uint8_t, DecodingDelay, decodingDelay)

    /// The most reference frames that a decoder has to hold.
    VEXA_OPTIONAL(std::uint8_t, MaximumRefFrames, maximumRefFrames)

    /// Whether the sequence parameter sets are constant, and where in the stream they occur.
    VEXA_OPTIONAL(std::uint8_t, SequenceParameterSetFlag, sequenceParameterSetFlag)

    /// The same for the picture parameter sets.
    VEXA_OPTIONAL(std::uint8_t, PictureParameterSetFlag, pictureParameterSetFlag)

protected:
    AVCVideoSubDescriptor() = default;
};

} // namespace vexa
