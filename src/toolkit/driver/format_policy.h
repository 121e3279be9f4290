#pragma once

#include "vexa/formats/master_metadata.h"

#include <cstdint>

// What the default driver configuration reserves for each essence format.
namespace vexa {

/// The key and the length of the item that holds the XML document.
inline constexpr std::uint64_t xmlItemHeaderSize = 20;

/// The room that partitions give to the index.
enum class IndexRoom {
    headerAndOpenFooter, ///< One KAG in the header, and in the footer when the header is open.
    header,              ///< One KAG in the header.
    headerSector,        ///< 512 bytes in the header.
    segments,            ///< What the segments take, outside the header.
    segmentsAnywhere,    ///< What the segments take.
    blocks,              ///< What the segments take in whole blocks of 512 KiB, outside the header.
};

struct FormatPolicy {
    std::uint32_t headerByteCount; ///< The least room for header metadata; 0 when it depends on the tracks.
    bool repeatsClosedHeader;      ///< Whether the footer holds header metadata even when the header is closed.
    bool footerNeedsDuration;      ///< Whether the footer is incomplete when the duration is unknown.
    IndexRoom indexRoom;
};

/// Throws `util::assertion_failure` for a format that the default configuration cannot write.
FormatPolicy formatPolicy(VEXAMasterMetadata& metadata, bool isCBE);

/// The least room for the header metadata.
std::uint64_t minimumHeaderByteCount(VEXAMasterMetadata& metadata, const FormatPolicy& policy, std::uint32_t kagSize);

/// The edit units of about ten seconds; 0 for essence that has no index entries. The edit rate is positive.
std::uint32_t maxIndexSegmentUnits(EssenceFamily family, MXFRational editRate, bool isCBE);

/// The room for the ancillary data of one edit unit. Throws `util::assertion_failure` for a format that carries none.
std::uint32_t ancDataSize(VEXAMasterMetadata& metadata, bool isCBE, std::uint32_t kagSize);

} // namespace vexa
