#pragma once

#include "vexa/metadata/sub_descriptors/sub_descriptor.h"

#include <vector>

namespace vexa {

/// Adds the parameters of an H.265 stream to a picture descriptor.
class VEXA_API HEVCVideoSubDescriptor : public SubDescriptor {
public:
    VEXA_SET(HEVCVideoSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<HEVCVideoSubDescriptor> create();

    /// Access units between decoding a picture and presenting it.
    VEXA_REQUIRED(std::uint8_t, DecodingDelay, decodingDelay)

    /// Whether the number of B pictures between anchor pictures never changes.
    VEXA_OPTIONAL(bool, ConstantBPicture, constantBPicture)

    /// Whether pictures are progressive or interlaced, and coded as frames or fields.
    VEXA_OPTIONAL(std::uint8_t, CodedContentKind, codedContentKind)

    /// Whether every group of pictures is closed.
    VEXA_OPTIONAL(bool, ClosedGOP, closedGOP)

    /// Whether every group of pictures has the same structure.
    VEXA_OPTIONAL(bool, IdenticalGOP, identicalGOP)

    /// Pictures in the longest group of pictures.
    VEXA_OPTIONAL(std::uint16_t, MaxGOP, maxGOP)

    /// The most B pictures between two anchor pictures.
    VEXA_OPTIONAL(std::uint16_t, MaxBPictureCount, maxBPictureCount)

    /// The highest bit rate of the stream, in bits per second.
    VEXA_OPTIONAL(std::uint32_t, MaximumBitRate, maximumBitRate)

    /// The mean bit rate of the stream, in bits per second.
    VEXA_OPTIONAL(std::uint32_t, AverageBitRate, averageBitRate)

    /// The `general_profile_idc` of the stream.
    VEXA_OPTIONAL(std::uint8_t, Profile, profile)

    /// The general constraint flags of the profile.
    VEXA_OPTIONAL(std::uint16_t, ProfileConstraint, profileConstraint)

    /// The `general_level_idc` of the stream.
    VEXA_OPTIONAL(std::uint8_t, Level, level)

    /// The `general_tier_flag` of the stream: 0 main, 1 high.
    VEXA_OPTIONAL(std::uint8_t, Tier, tier)

    /// The most reference frames that a decoder has to hold.
    VEXA_OPTIONAL(std::uint8_t, MaximumRefFrames, maximumRefFrames)

    /// Whether the video parameter sets are constant, and where in the stream they occur.
    VEXA_OPTIONAL(std::uint8_t, VideoParameterSetFlag, videoParameterSetFlag)

    /// The same for the sequence parameter sets.
    VEXA_OPTIONAL(std::uint8_t, SequenceParameterSetFlag, sequenceParameterSetFlag)

    /// The same for the picture parameter sets.
    VEXA_OPTIONAL(std::uint8_t, PictureParameterSetFlag, pictureParameterSetFlag)

    /// The size of the coding tree units.
    VEXA_OPTIONAL(std::uint8_t, CTUSize, ctuSize)

    /// Whether the tiles divide the picture evenly.
    VEXA_OPTIONAL(bool, TileUniformSpacingFlag, tileUniformSpacingFlag)

    /// The number of tile columns, less one.
    VEXA_OPTIONAL(std::uint8_t, TileColumnsMinus1, tileColumnsMinus1)

    /// The number of tile rows, less one.
    VEXA_OPTIONAL(std::uint8_t, TileRowsMinus1, tileRowsMinus1)

    /// The widths of the tile columns, each less one.
    VEXA_OPTIONAL(std::vector<std::uint16_t>, TileWidthMinus1, tileWidthMinus1)

    /// The heights of the tile rows, each less one.
    VEXA_OPTIONAL(std::vector<std::uint16_t>, TileHeightMinus1, tileHeightMinus1)

protected:
    HEVCVideoSubDescriptor() = default;
};

} // namespace vexa
