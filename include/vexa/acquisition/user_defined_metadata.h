#pragma once

#include "vexa/acquisition/dark_key.h"
#include "vexa/acquisition/metadata_object.h"

namespace vexa {

/// Frame-wise items that no other set defines (SMPTE RDD 18). Each is a dark property under
/// `darkAcquisitionMetadataKey` of its tag.
class VEXA_API UserDefinedAcquisitionMetadata : public AcquisitionMetadataObject {
public:
    VEXA_SET(UserDefinedAcquisitionMetadata)

    /// A new object with a fresh instance UID, a zero identifier and nothing else.
    static std::shared_ptr<UserDefinedAcquisitionMetadata> create();

    /// The kind of set, which gives the tags their meaning. Some kinds have a fixed order of items.
    VEXA_REQUIRED(KLVKey, UDAMSetIdentifier, udamSetIdentifier)

    /// The version of that kind.
    VEXA_OPTIONAL(std::uint16_t, UDAMSetVersion, udamSetVersion)

    /// Whether the set holds a user item with this tag.
    bool hasUserDefinedMetadata(const std::uint16_t& tag) const;

protected:
    UserDefinedAcquisitionMetadata() = default;
};

} // namespace vexa
