#pragma once

#include "vexa/formats/master_metadata.h"
#include "vexa/metadata/structure/preface.h"
#include "vexa/util/export.h"
#include "vexa/util/uid_generator.h"

#include <memory>

namespace vexa {

/// Choices of `createVEXAMetadataModel` that master metadata does not hold.
struct VEXAMetadataModelOptions {
    /// Describe AVC-Intra like other AVC, by a CDCI descriptor with an AVC sub-descriptor, rather than by an MPEG video
    /// descriptor.
    bool forceAVCSubDescriptor = false;
};

/// Builds the header metadata of an OP-1a file with one essence container; the caller owns the whole tree.
/// Instance UIDs are drawn from `generator` in a fixed order, and are random when it is empty.
/// Throws `util::assertion_failure` when `metadata` is empty or describes essence that has no template.
VEXA_API std::shared_ptr<Preface> createVEXAMetadataModel(const std::shared_ptr<VEXAMasterMetadata>& metadata,
                                                          const std::shared_ptr<MXFUIDGenerator>& generator = {},
                                                          const VEXAMetadataModelOptions& options = {});

} // namespace vexa
