#pragma once

#include "vexa/metadata/model/metadata_root.h"
#include "vexa/mxf/header/primed_set.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// The key with these two number bytes in the family of `privatePropertyKeyPattern`, whose dark properties are never
/// written.
constexpr KLVKey privateGUIDFormKey(std::uint8_t byte10, std::uint8_t byte11) {
    return propertyOrderHintKey.with(10, byte10).with(11, byte11);
}

/// The labels in a dark property. Throws `util::assertion_failure` when it is absent or not a batch of labels.
VEXA_API std::vector<KLVKey> getLabelBatchDarkProperty(const MetadataRoot& object, const KLVKey& key);

/// Stores the labels as a batch in a dark property, in place of what it held.
VEXA_API void setLabelBatchDarkProperty(MetadataRoot& object, const KLVKey& key, const std::vector<KLVKey>& labels);

} // namespace vexa
