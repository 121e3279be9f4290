/*
 * Converts a dark property between its stored bytes and a list of labels; reading fails if the
 * property is absent or holds a reference.
 */
#include "vexa/metadata/model/dark_properties.h"

#include "vexa/util/value_coder.h"

namespace vexa {

std::vector<KLVKey> getLabelBatchDarkProperty(const MetadataRoot& object, const KLVKey& key) {
    return internalize<std::vector<KLVKey>>(object.getDarkProperty(key));
}

void setLabelBatchDarkProperty(MetadataRoot& object, const KLVKey& key, const std::vector<KLVKey>& labels) {
    object.setDarkProperty(key, externalize(labels));
}

} // namespace vexa
