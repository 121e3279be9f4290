#pragma once

#include "vexa/util/klv_key_pattern.h"

#include <cstddef>
#include <cstdint>

namespace vexa {

/// The keys of essence elements (SMPTE ST 379-1, 7.1).
inline constexpr KLVKeyPattern gcEssenceElementPattern = "06.0e.2b.34.01.02.01.00.0d.01.03.01.00.00.00.00"_pattern;

/// The keys of system elements (SMPTE ST 379-1, 6.2.1).
inline constexpr KLVKeyPattern gcSystemElementPattern = "06.0e.2b.34.02.00.01.00.0d.01.03.01.00.00.00.00"_pattern;

/// The key of a frame-wrapped MPEG-2, AVC or HEVC picture element (SMPTE ST 381).
inline constexpr KLVKey gcMPEGPictureElementKey = "06.0e.2b.34.01.02.01.01.0d.01.03.01.15.01.05.00"_ul;

/// The byte of an element key that holds its `GCItemType`.
inline constexpr std::size_t gcItemTypeByte = 12;

/// The item that an element belongs to. The `cp` types are those compatible with SDTI content packages.
enum class GCItemType : std::uint8_t {
    cpSystem = 0x04,
    cpPicture = 0x05,
    cpSound = 0x06,
    cpData = 0x07,
    system = 0x14,
    picture = 0x15,
    sound = 0x16,
    data = 0x17,
    compound = 0x18
};

/// The item type that an element key names.
constexpr GCItemType gcItemType(const KLVKey& key) {
    return static_cast<GCItemType>(key[gcItemTypeByte]);
}

} // namespace vexa
