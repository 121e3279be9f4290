#pragma once

#include "vexa/metadata/model/metadata_object.h"
#include "vexa/util/umid.h"

#include <cstdint>
#include <memory>

namespace vexa {

/// Links a source package to the streams that carry its essence and its index (SMPTE ST 377-1, A.5).
class VEXA_API EssenceContainerData : public MetadataObject {
public:
    VEXA_SET(EssenceContainerData)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<EssenceContainerData> create();

    /// A fresh UMID in a new object.
    VEXA_REQUIRED(UMID, LinkedPackageUID, linkedPackageUID)
    /// The stream ID of the index table.
    VEXA_OPTIONAL(std::uint32_t, IndexSID, indexSID)
    /// The stream ID of the essence container; 0 when the essence is outside the file.
    VEXA_REQUIRED(std::uint32_t, BodySID, bodySID)
    /// Whether all index segments precede the essence that they index.
    VEXA_OPTIONAL(bool, PrecedingIndexTable, precedingIndexTable)
    /// Whether every partition holds only one of header metadata, index and essence.
    VEXA_OPTIONAL(bool, SingularPartitionUsage, singularPartitionUsage)
    /// Whether all index segments follow the essence that they index.
    VEXA_OPTIONAL(bool, FollowingIndexTable, followingIndexTable)
    /// Whether the index leaves edit units out.
    VEXA_OPTIONAL(bool, Sparse, sparse)

protected:
    EssenceContainerData() = default;
};

} // namespace vexa
