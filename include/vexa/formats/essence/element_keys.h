#pragma once

#include "vexa/formats/essence_format.h"
#include "vexa/mxf/container/element_key.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key_pattern.h"

#include <cstdint>

namespace vexa {

/// The keys of the generic-container elements that the kit writes. Byte 13 counts the elements of a kind and byte 15
/// numbers them.
namespace elementKeys {

/// @name Element keys
/// @{

/// Each names the essence that its elements hold.
inline constexpr KLVKey d10Picture = "06.0e.2b.34.01.02.01.01.0d.01.03.01.05.01.01.00"_ul;
inline constexpr KLVKey dvCompound = "06.0e.2b.34.01.02.01.01.0d.01.03.01.18.01.01.00"_ul;
inline constexpr KLVKey mpegPicture = gcMPEGPictureElementKey; // Also AVC and HEVC
inline constexpr KLVKey gwProxyPicture = "06.0e.2b.34.01.02.01.01.0d.01.03.01.15.01.07.00"_ul;
inline constexpr KLVKey ulvoRawPicture = "06.0e.2b.34.01.02.01.06.0e.06.7f.03.15.01.7f.00"_ul;
inline constexpr KLVKey vc3Picture = "06.0e.2b.34.01.02.01.01.0d.01.03.01.15.01.0c.00"_ul;
inline constexpr KLVKey proResPicture = "06.0e.2b.34.01.02.01.01.0d.01.03.01.15.01.17.00"_ul;
inline constexpr KLVKey uncompressedPicture = "06.0e.2b.34.01.02.01.01.0d.01.03.01.15.01.02.00"_ul;
inline constexpr KLVKey rvelPicture = "06.0e.2b.34.01.02.01.06.0e.06.0d.03.19.01.45.00"_ul;

inline constexpr KLVKey d10Sound = "06.0e.2b.34.01.02.01.01.0d.01.03.01.06.01.10.00"_ul;
inline constexpr KLVKey aes3Sound = "06.0e.2b.34.01.02.01.01.0d.01.03.01.16.00.03.00"_ul;
inline constexpr KLVKey aLawSound = "06.0e.2b.34.01.02.01.01.0d.01.03.01.16.00.0a.00"_ul;
inline constexpr KLVKey waveSound = "06.0e.2b.34.01.02.01.01.0d.01.03.01.16.00.01.00"_ul;

inline constexpr KLVKey ancData = "06.0e.2b.34.01.02.01.01.0d.01.03.01.17.01.02.01"_ul;
/// @}

} // namespace elementKeys

/// The key of element `number` among `count` elements of one kind.
constexpr KLVKey elementKeyWithNumber(const KLVKey& key, std::uint8_t count, std::uint8_t number) {
    return key.with(13, count).with(15, number);
}

/// The track number that links a source package track to the elements with this key (SMPTE ST 379-1).
constexpr std::uint32_t trackNumberFromElementKey(const KLVKey& key) {
    return util::loadBigEndian<std::uint32_t>(&key.bytes[12]);
}

/// The key of a family's pictures. Throws `util::assertion_failure` for a number that is no family.
VEXA_API const KLVKey& pictureElementKeyForFormat(EssenceFamily family);

/// Matches the keys of a format's sound elements. Throws `util::assertion_failure` for an unknown sound carriage.
VEXA_API KLVKeyPattern soundElementKeyPatternForFormat(VEXAEssenceFormat::Enum format);

} // namespace vexa
