#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>

namespace vexa {

/// Byte 13 of a partition pack key (SMPTE ST 377-1, 7.1).
enum class PartitionKind : std::uint8_t { header = 2, body = 3, footer = 4 };

/// Byte 14 of a partition pack key.
enum class PartitionStatus : std::uint8_t {
    openIncomplete = 1,
    closedIncomplete = 2,
    openComplete = 3,
    closedComplete = 4
};

inline constexpr std::size_t partitionKindByte = 13;
inline constexpr std::size_t partitionStatusByte = 14;

/// The key of the partition pack of this kind and status.
constexpr KLVKey partitionPackKey(PartitionKind kind, PartitionStatus status) {
    KLVKey key = "06.0e.2b.34.02.05.01.01.0d.01.02.01.01.00.00.00"_ul;
    key[partitionKindByte] = static_cast<std::uint8_t>(kind);
    key[partitionStatusByte] = static_cast<std::uint8_t>(status);
    return key;
}

/// Whether the key is that of a partition pack of any kind and status, in any non-zero version.
VEXA_API bool isPartitionPackKey(const KLVKey& key);

/// \{
/// What a partition pack key says of its partition. Throws `util::assertion_failure` for any other key.
VEXA_API bool isHeaderPartitionKey(const KLVKey& key);
VEXA_API bool isBodyPartitionKey(const KLVKey& key);
VEXA_API bool isFooterPartitionKey(const KLVKey& key);
VEXA_API bool isClosedPartitionKey(const KLVKey& key);
/// \}

} // namespace vexa
