#pragma once

#include "vexa/formats/master_metadata.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vexa {

/// One essence element of every content package.
struct EssenceElement {
    KLVKey key;         ///< Byte 13 is the number of elements of this kind, byte 15 the number of this one.
    std::uint64_t size; ///< Of constant size: the bytes of the whole KLV with its fill. Else the alignment of the KLV.
    std::uint8_t berLengthForm; ///< The first byte of the length field; 0x83 is the usual one.
    std::uint8_t constantSize;  ///< 1 when the element takes `size` bytes in every edit unit, else 0.
    std::uint8_t notReordered;  ///< 1 when the elements are stored in the order in which they play, else 0.

    /// The element with these values.
    constexpr EssenceElement(const KLVKey& elementKey, std::uint64_t byteCount, std::uint8_t lengthForm,
                             std::uint8_t isConstant, std::uint8_t isInOrder)
        : key(elementKey), size(byteCount), berLengthForm(lengthForm), constantSize(isConstant),
          notReordered(isInOrder) {}

    /// Whether all values are equal.
    bool operator==(const EssenceElement&) const = default;
};

/// What shapes a content package besides the master metadata.
struct ContentPackageLayout {
    std::uint32_t kagSize = 1;                   ///< The grid on which elements start.
    bool isCBE = false;                          ///< Whether AVC pictures have a constant size.
    std::function<std::uint32_t()> ancDataSize;  ///< The room for ANC data; asked only when there is an ANC element.
    std::function<std::uint8_t()> berLengthForm; ///< The length form of the pictures; asked only for HEVC.
};

/// The room that `size` bytes take on a grid: `size` when it lies on the grid, else the next grid line that leaves
/// room for a fill item. A `kagSize` of 0 counts as 1.
VEXA_API std::uint64_t alignToKAG(std::uint64_t size, std::uint32_t kagSize);

/// The elements of every content package in their order: picture, one for each sound track, ANC data. AAC and A-law
/// sound get none. Throws `util::assertion_failure` for a format, profile, size or rate that cannot be written.
VEXA_API std::vector<EssenceElement> contentPackageElements(VEXAMasterMetadata& metadata,
                                                            const ContentPackageLayout& layout);

/// One element for each sound track, or for each channel when there is no list of tracks. A `samplingRate` with a zero
/// denominator stands for each track's own. Throws `util::assertion_failure` for more than 255 tracks.
VEXA_API std::vector<EssenceElement> soundEssenceElements(const KLVKey& elementKey, std::uint32_t kagSize,
                                                          VEXAMasterMetadata& metadata, MXFRational samplingRate);

/// `soundEssenceElements` with the key of AES3 sound.
VEXA_API std::vector<EssenceElement> aes3SoundEssenceElements(std::uint32_t kagSize, VEXAMasterMetadata& metadata,
                                                              MXFRational samplingRate);

/// `soundEssenceElements` with the key of Broadcast Wave sound.
VEXA_API std::vector<EssenceElement> waveSoundEssenceElements(std::uint32_t kagSize, VEXAMasterMetadata& metadata,
                                                              MXFRational samplingRate);

/// Sound element `number` of `count`, with room for the samples of any edit unit. Throws `util::assertion_failure` for
/// an edit rate that is not positive.
VEXA_API EssenceElement soundEssenceElement(const KLVKey& elementKey, std::uint32_t kagSize, std::uint8_t count,
                                            std::uint8_t number, MXFRational editRate, std::uint32_t quantizationBits,
                                            MXFRational samplingRate, std::uint16_t channelCount);

} // namespace vexa
