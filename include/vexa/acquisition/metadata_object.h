#pragma once

#include "vexa/metadata/model/metadata_root.h"
#include "vexa/metadata/model/property.h"
#include "vexa/util/export.h"

#include <memory>
#include <vector>

namespace vexa {

/// The base of the sets of frame-wise acquisition metadata. They are never part of a header-metadata model. An item
/// that has no property of its own is a dark property under `darkAcquisitionMetadataKey` of its tag.
class VEXA_API AcquisitionMetadataObject : public MetadataRoot {
public:
    ~AcquisitionMetadataObject() override;

protected:
    AcquisitionMetadataObject() = default;
};

/// The sets of one frame.
using AcquisitionMetadataObjects = std::vector<std::shared_ptr<AcquisitionMetadataObject>>;

} // namespace vexa
