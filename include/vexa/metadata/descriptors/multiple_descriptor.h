#pragma once

#include "vexa/metadata/descriptors/file_descriptor.h"

namespace vexa {

/// Describes a container that interleaves several essence streams (SMPTE ST 377-1).
class VEXA_API MultipleDescriptor : public FileDescriptor {
public:
    VEXA_SET(MultipleDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<MultipleDescriptor> create();

    /// One descriptor for each stream.
    VEXA_REFERENCE_ARRAY(FileDescriptor, SubDescriptor, subDescriptors, subDescriptor)

protected:
    MultipleDescriptor() = default;
};

} // namespace vexa
