#pragma once

#include "vexa/util/value_coder.h"

#include <array>

namespace vexa {

/// One channel status block of an AES3 interface.
struct AES3ChannelStatusData {
    std::array<std::uint8_t, 24> bytes{0x01}; ///< Byte 0 first; initially only the "professional use" bit is set.

    /// Whether all bytes are equal.
    constexpr bool operator==(const AES3ChannelStatusData&) const = default;
};

/// The 24 bytes as they are.
template <>
struct ValueCoder<AES3ChannelStatusData> : ByteArrayCoder<AES3ChannelStatusData> {};

} // namespace vexa
