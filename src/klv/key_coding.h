#pragma once

#include "vexa/klv/coding.h"
#include "vexa/util/bytes.h"
#include "vexa/util/parse_error.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vexa::keycoding {

// SMPTE ST 336, table 3: byte 4 of a key names its category, byte 5 the registry within it.
constexpr std::size_t categoryByte = 4;
constexpr std::size_t registryByte = 5;
enum Category : std::uint8_t { dictionaries = 1, groups, wrappers, labels };

// The registry byte of a group: bits 0 to 2 give its kind, 3 and 4 the tag coding, 5 and 6 the length coding.
enum GroupKind : std::uint8_t { universalSets = 1, localSets = 3, variableLengthPacks, fixedLengthPacks };
constexpr std::uint8_t groupKindBits = 0x07;

/// The first four bytes of every SMPTE key (SMPTE ST 336).
constexpr std::array<std::uint8_t, 4> smptePrefix{0x06, 0x0E, 0x2B, 0x34};

/// Whether the key begins with the SMPTE prefix.
constexpr bool hasSMPTEPrefix(const KLVKey& key) {
    return util::loadBigEndian<std::uint32_t>(key.bytes.data()) ==
           util::loadBigEndian<std::uint32_t>(smptePrefix.data());
}

inline KLVElementKind groupKind(const KLVKey& key) {
    switch (key[registryByte] & groupKindBits) {
    case universalSets:
        return KLVElementKind::universalSet;
    case localSets:
        return KLVElementKind::localSet;
    case variableLengthPacks:
        return KLVElementKind::variableLengthPack;
    case fixedLengthPacks:
        return KLVElementKind::fixedLengthPack;
    default:
        klvutil::failParse(klvutil::invalidCoding, "unimplemented SMPTE KLV coding", key);
    }
}

} // namespace vexa::keycoding

namespace vexa {

/// What elementKind() does, for the reader, which asks it of every key.
inline KLVElementKind elementKindOf(const KLVKey& key) {
    using namespace keycoding;
    klvutil::checkParse(hasSMPTEPrefix(key), klvutil::invalidCoding, "invalid SMPTE key", key);
    switch (key[categoryByte]) {
    case dictionaries:
        return KLVElementKind::individualItem;
    case groups:
        return groupKind(key);
    case wrappers:
        return KLVElementKind::wrapper;
    case labels:
        return KLVElementKind::label;
    default:
        klvutil::failParse(klvutil::invalidCoding, "unimplemented SMPTE KLV coding", key);
    }
}

} // namespace vexa
