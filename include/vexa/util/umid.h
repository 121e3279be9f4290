#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/export.h"

#include <cstddef>

namespace vexa {

/// A unique material identifier (SMPTE ST 330).
struct VEXA_API UMID {
    static constexpr std::uint32_t basic = 0;       ///< The kind with 32 bytes.
    static constexpr std::uint32_t extended = 1;    ///< The kind with 64 bytes.
    static constexpr std::size_t basicSize = 32;    ///< The size of a basic UMID.
    static constexpr std::size_t extendedSize = 64; ///< The size of an extended UMID.

    std::uint32_t kind = basic; ///< Any value but `extended` counts as `basic`.
    Bytes bytes;                ///< As many as the kind implies.

    /// A fresh basic UMID whose material type is "not identified" (0x0F).
    UMID();

    /// A fresh UMID of this material type and kind; see `generateUMID`.
    UMID(std::uint8_t materialType, std::uint32_t umidKind);

    /// The all-zero UMID of this kind.
    UMID(std::nullptr_t, std::uint32_t umidKind);

    /// The all-zero UMID of this kind.
    static UMID zero(std::uint32_t umidKind = basic) { return {nullptr, umidKind}; }

    /// The bytes that the kind implies. Throws `util::assertion_failure` when `bytes` holds fewer.
    ByteSpan checkedBytes() const;

    /// Whether kind and bytes are equal.
    bool operator==(const UMID&) const = default;
};

/// A fresh basic UMID whose material type is "not identified" (0x0F).
VEXA_API UMID newUMID();

/// Fills the first 32 bytes: label, material type, instance number 0 and a fresh material number.
/// Like the two functions below, throws `util::assertion_failure` when `umid` is too short for its kind.
VEXA_API void generateUMID(UMID& umid, std::uint8_t materialType);

/// Writes only the first ten bytes of the label and the length byte.
VEXA_API void setUMIDLabel(UMID& umid);

/// Writes the instance number. Throws `util::assertion_failure` when it needs more than 24 bits.
VEXA_API void setUMIDInstanceNumber(UMID& umid, std::uint32_t instanceNumber);

} // namespace vexa
