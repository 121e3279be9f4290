#pragma once

#include "vexa/metadata/model/metadata_root.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa {

/// The bytes that a model takes in a file, keys and lengths included and fill not counted.
struct MXFMetadataModelSize {
    /// Of the primer pack.
    std::uint64_t primerPackSize = 0;
    /// Of all sets together.
    std::uint64_t localSetsSize = 0;
};

/// Receives header metadata as whole object models, each between `startMetadata` and `endMetadata`.
class VEXA_API MXFMetadataModelHandler {
public:
    virtual ~MXFMetadataModelHandler() = default;

    /// A block of header metadata begins.
    virtual void startMetadata() = 0;

    /// The block has ended.
    virtual void endMetadata() = 0;

    /// The objects that nothing owns: the root of the model, in a valid block the `Preface`, and then any strays. The
    /// handler may keep them.
    virtual void model(const std::vector<std::shared_ptr<MetadataRoot>>& objects) = 0;

    /// What `model` would write, with the lengths of the primer pack and the sets in the given form. Readers never ask.
    virtual MXFMetadataModelSize modelSize(const std::vector<std::shared_ptr<MetadataRoot>>& objects,
                                           std::uint8_t berLengthForm) = 0;
};

} // namespace vexa
