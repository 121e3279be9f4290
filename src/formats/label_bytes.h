#pragma once

#include "vexa/util/klv_key.h"

#include <cstddef>
#include <cstdint>

namespace vexa {

/// The bytes of an essence container label that its mapping defines: the kind of content, then the wrapping.
inline constexpr std::size_t mappingByte = 14;
inline constexpr std::size_t wrappingByte = 15;

/// A label with other values in its last two bytes.
constexpr KLVKey withTail(const KLVKey& label, std::uint8_t mapping, std::uint8_t wrapping) {
    return label.with(mappingByte, mapping).with(wrappingByte, wrapping);
}

/// The D-10, DV and uncompressed essence container labels, without their last two bytes.
inline constexpr KLVKey d10Containers = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.01.00.00"_ul;
inline constexpr KLVKey dvContainers = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.02.00.00"_ul;
inline constexpr KLVKey uncompressedContainers = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.05.00.00"_ul;

inline constexpr std::uint8_t frameWrapped = 0x01;

} // namespace vexa
