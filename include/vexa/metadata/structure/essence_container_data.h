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
    VEXA_OPTIONAL(std::uint32_t, IndexSID, indexSID)
    VEXA_REQUIRED(std::uint32_t, BodySID, bodySID)
    VEXA_OPTIONAL(bool, PrecedingIndexTable, precedingIndexTable)
    VEXA_OPTIONAL(bool, SingularPartitionUsage, singularPartitionUsage)
    VEXA_OPTIONAL(bool, FollowingIndexTable, followingIndexTable)
    VEXA_OPTIONAL(bool, Sparse, sparse)

protected:
    EssenceContainerData() = default;
};

} // namespace vexa
