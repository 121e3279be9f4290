#pragma once

#include "vexa/metadata/sub_descriptors/sub_descriptor.h"

namespace vexa {

/// Declares, by its presence alone, that the essence follows the constrained generic container (SMPTE ST 379-2).
class VEXA_API ContainerConstraintsSubDescriptor : public SubDescriptor {
public:
    VEXA_SET(ContainerConstraintsSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<ContainerConstraintsSubDescriptor> create();

protected:
    ContainerConstraintsSubDescriptor() = default;
};

} // namespace vexa
