#pragma once

#include "vexa/util/check.h"
#include "vexa/util/klv_key_pattern.h"

#include <cstdint>

namespace vexa {

/// The keys that stand for a local item by its tag alone, which is in bytes 10 and 11.
inline constexpr KLVKeyPattern darkAcquisitionMetadataKeyPattern =
    "9c.ef.38.e7.d8.04.25.c1.c3.d1.00.00.9c.ad.11.e0"_pattern;

/// The key of the dark property that is written as the item with this tag.
constexpr KLVKey darkAcquisitionMetadataKey(std::uint16_t tag) {
    KLVKey key = darkAcquisitionMetadataKeyPattern.label;
    util::storeBigEndian(&key.bytes[10], tag);
    return key;
}

/// Whether the key stands for a local item.
constexpr bool isDarkAcquisitionMetadataKey(const KLVKey& key) {
    return darkAcquisitionMetadataKeyPattern.matches(key);
}

/// The tag that the key stands for. Throws `util::assertion_failure` for a key of another form.
constexpr std::uint16_t darkAcquisitionMetadataTag(const KLVKey& key) {
    util::check(isDarkAcquisitionMetadataKey(key), "is dark acquisition metadata key");
    return util::loadBigEndian<std::uint16_t>(&key.bytes[10]);
}

} // namespace vexa
