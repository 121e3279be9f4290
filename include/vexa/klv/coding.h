#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>
#include <string_view>

namespace vexa {

/// The bytes that a key takes in a stream.
inline constexpr std::uint64_t klvKeySize = 16;

/// The ways in which SMPTE ST 336 codes what follows a key.
enum class KLVElementKind {
    individualItem,
    label,
    universalSet,
    localSet,
    fixedLengthPack,
    variableLengthPack,
    wrapper
};

/// The width of the tags in a local set.
struct TagType {
    /// The values that events carry.
    enum Enum : std::uint32_t { oneByte, twoBytes, fourBytes };
};

/// The coding of the item lengths in a local set or variable-length pack.
struct LengthType {
    /// The values that events carry.
    enum Enum : std::uint32_t { ber, oneByte, twoBytes, fourBytes };
};

/// How the items of a local set are coded.
struct LocalSetCoding {
    std::uint32_t lengthType = LengthType::ber; ///< A LengthType.
    std::uint32_t tagType = TagType::oneByte;   ///< A TagType.

    /// Whether all fields are equal.
    bool operator==(const LocalSetCoding&) const = default;
};

/// The kind of element that a key starts. Throws klvutil::parse_error for a foreign key or an unimplemented coding.
VEXA_API KLVElementKind elementKind(const KLVKey& key);

/// The name of a kind as messages spell it, such as "fixed length pack".
VEXA_API std::string_view elementKindName(KLVElementKind kind);

/// The coding that byte 5 of a local set's key names. Throws util::assertion_failure when the key is not that of a
/// set or pack, and klvutil::parse_error when the byte names no local-set coding.
VEXA_API LocalSetCoding localSetCoding(const KLVKey& key);

/// The LengthType that byte 5 of a variable-length pack's key names. Throws as localSetCoding() does.
VEXA_API std::uint32_t variableLengthPackLengthType(const KLVKey& key);

/// Whether a wrapper's key names a simple wrapper rather than a complex one. Throws as localSetCoding() does.
VEXA_API bool wrapperKind(const KLVKey& key);

/// The size of a local tag. Throws util::assertion_failure for an unknown TagType.
VEXA_API std::uint8_t tagFieldSize(std::uint32_t tagType);

/// The size of an item's length field; `berForm` counts only for BER lengths. Throws util::assertion_failure for an
/// unknown LengthType or form.
VEXA_API std::uint8_t lengthFieldSize(std::uint32_t lengthType, std::uint8_t berForm);

} // namespace vexa
