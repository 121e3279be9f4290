/*
 * Defines the layout of the SDTI-CP system metadata pack and the keys and set types of the
 * elements around it. The coder and the parser both rely on these definitions, so a change here
 * alters what is written and what is recognized alike.
 */
#pragma once

#include "vexa/mxf/system/sdticp_handler.h"
#include "vexa/util/klv_key_pattern.h"
#include "vexa/util/value_coder.h"

#include <array>
#include <string_view>

namespace vexa {

template <>
struct ValueCoder<SMPTE326MDateTime> : ByteArrayCoder<SMPTE326MDateTime> {};

/// The pack of SMPTE ST 385. The channel handle precedes the continuity count, unlike in the record.
template <>
struct ValueCoder<MXFSDTICPSystemMetadata>
    : RecordCoder<MXFSDTICPSystemMetadata, &MXFSDTICPSystemMetadata::systemMetadataBitmap,
                  &MXFSDTICPSystemMetadata::contentPackageRate, &MXFSDTICPSystemMetadata::contentPackageType,
                  &MXFSDTICPSystemMetadata::channelHandle, &MXFSDTICPSystemMetadata::continuityCount,
                  &MXFSDTICPSystemMetadata::essenceContainer, &MXFSDTICPSystemMetadata::creationStamp,
                  &MXFSDTICPSystemMetadata::userStamp> {};

namespace sdticp {

inline constexpr std::size_t elementTypeByte = 14;
inline constexpr std::size_t itemCountByte = 15;

inline constexpr KLVKey systemMetadataKey = "06.0e.2b.34.02.05.01.01.0d.01.03.01.04.01.01.00"_ul;
inline constexpr KLVKey controlKey = "06.0e.2b.34.02.63.01.01.0d.01.03.01.04.01.06.00"_ul;
inline constexpr KLVKeyPattern controlPattern(controlKey, elementTypeByte);
// The coder fills bytes 14 and 15 with the set type and the item count, so keys of the same set
// differ in their last byte.
inline constexpr KLVKeyPattern metadataSetPattern = "06.0e.2b.34.02.43.01.01.0d.01.03.01.04.01.00.00"_pattern;

/// One of the four metadata sets of a system item.
struct MetadataSet {
    std::uint8_t elementType;
    std::string_view name;
    // Lets the parser call the right handler method from the table instead of branching on the
    // type.
    void (MXFSDTICPSystemHandler::*deliver)(const MXFSystemItems&);
};

inline constexpr MetadataSet packageSet{2, "package", &MXFSDTICPSystemHandler::packageMetadata};
inline constexpr MetadataSet pictureSet{3, "picture", &MXFSDTICPSystemHandler::pictureMetadata};
inline constexpr MetadataSet soundSet{4, "sound", &MXFSDTICPSystemHandler::soundMetadata};
inline constexpr MetadataSet dataSet{5, "data", &MXFSDTICPSystemHandler::dataMetadata};
// The parser uses the position in this array as the kind of a set and as its index in setsSeen_:
// element type 4 is found at position 2, the sound set.
inline constexpr std::array metadataSets{packageSet, pictureSet, soundSet, dataSet};

} // namespace sdticp
} // namespace vexa
