/*
 * Recognises partition pack keys and tells their kind and status from two bytes of the key. The
 * questions about kind and closed status first refuse a key that is not a partition pack key.
 */
#include "vexa/mxf/structure/partition_key.h"

#include "vexa/util/check.h"

namespace vexa {
namespace {

// Unchecked: the result may be outside the named kinds until isPartitionPackKey has tested it.
PartitionKind kindByte(const KLVKey& key) {
    return PartitionKind{key[partitionKindByte]};
}

PartitionStatus statusByte(const KLVKey& key) {
    return PartitionStatus{key[partitionStatusByte]};
}

const KLVKey& checked(const KLVKey& key) {
    util::check(isPartitionPackKey(key), "valid partition key");
    return key;
}

} // namespace

bool isPartitionPackKey(const KLVKey& key) {
    const PartitionKind kind = kindByte(key);
    const PartitionStatus status = statusByte(key);
    // The expected key is built from this key's own kind and status, so the comparison judges the
    // rest, and those two bytes need the range checks that follow.
    return key == partitionPackKey(kind, status) && key[KLVKey::versionByte] != 0 && kind >= PartitionKind::header &&
           kind <= PartitionKind::footer && status >= PartitionStatus::openIncomplete &&
           status <= PartitionStatus::closedComplete;
}

bool isHeaderPartitionKey(const KLVKey& key) {
    return kindByte(checked(key)) == PartitionKind::header;
}

bool isBodyPartitionKey(const KLVKey& key) {
    return kindByte(checked(key)) == PartitionKind::body;
}

bool isFooterPartitionKey(const KLVKey& key) {
    return kindByte(checked(key)) == PartitionKind::footer;
}

bool isClosedPartitionKey(const KLVKey& key) {
    const PartitionStatus status = statusByte(checked(key));
    return status == PartitionStatus::closedIncomplete || status == PartitionStatus::closedComplete;
}

} // namespace vexa
