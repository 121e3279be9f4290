#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>
#include <vector>

namespace vexa {

class KLVHandler;

/// The value of a partition pack (SMPTE ST 377-1, 7.1). Offsets count from the key of the header partition pack, so
/// they leave out the run-in.
struct VEXA_API MXFPartitionPack {
    MXFPartitionPack() = default;

    /// Decodes a pack's value as `internalizePartitionPack` does.
    explicit MXFPartitionPack(ByteSpan value);

    std::uint16_t majorVersion = 1;        ///< Of the MXF format.
    std::uint16_t minorVersion = 2;        ///< Of the MXF format.
    std::uint32_t kagSize = 0;             ///< KLV alignment grid in bytes; 0 for none.
    std::uint64_t thisPartition = 0;       ///< Offset of this pack's key.
    std::uint64_t previousPartition = 0;   ///< Offset of the previous pack; 0 for the first.
    std::uint64_t footerPartition = 0;     ///< Offset of the footer's pack; 0 when not given.
    std::uint64_t headerByteCount = 0;     ///< Bytes of header metadata after the pack and its fill.
    std::uint64_t indexByteCount = 0;      ///< Bytes of index table segments after the header metadata.
    std::uint32_t indexSID = 0;            ///< Stream of the index table segments; 0 for none.
    std::uint64_t bodyOffset = 0;          ///< Offset of this partition's essence within its stream.
    std::uint32_t bodySID = 0;             ///< Stream of the essence; 0 for none.
    KLVKey operationalPattern{};           ///< The label of the file's operational pattern.
    std::vector<KLVKey> essenceContainers; ///< The labels of the containers in the file.
};

/// Whether a byte count is a multiple of a KAG, as every count is when there is no KAG.
constexpr bool isOnKAG(std::uint64_t byteCount, std::uint32_t kagSize) {
    return kagSize == 0 || byteCount % kagSize == 0;
}

/// Decodes a pack's whole value. Throws `util::assertion_failure` when it is too short or too long.
VEXA_API void internalizePartitionPack(ByteSpan value, MXFPartitionPack& pack);

/// Appends the pack's value to `out`, which is emptied first when `clear` is set.
VEXA_API void externalizePartitionPack(Bytes& out, const MXFPartitionPack& pack, bool clear);

/// Sends the pack to `out` as it stands, with a four-byte length and without fill.
VEXA_API void writePartitionPack(KLVHandler& out, const KLVKey& key, const MXFPartitionPack& pack);

} // namespace vexa
