#pragma once

#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>
#include <memory>

namespace vexa {

/// The picture descriptor of the D-10 template that a container label names, with an aspect ratio of 4:3.
/// Throws `util::assertion_failure` for a label that is not D-10.
VEXA_API std::shared_ptr<CDCIPictureDescriptor> createD10Descriptor(const KLVKey& essenceContainer);

/// The picture descriptor of the DV type that a container label names, with an aspect ratio of 4:3, for a file of this
/// MXF version. Throws `util::assertion_failure` for a label that is not standard-definition DV.
VEXA_API std::shared_ptr<CDCIPictureDescriptor> createDVDescriptor(const KLVKey& essenceContainer,
                                                                   std::uint16_t version);

} // namespace vexa
