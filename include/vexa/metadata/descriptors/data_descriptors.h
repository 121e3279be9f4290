#pragma once

#include "vexa/metadata/descriptors/file_descriptor.h"
#include "vexa/util/klv_key.h"

namespace vexa {

/// Generic data essence descriptor (SMPTE ST 377-1).
class VEXA_API DataDescriptor : public FileDescriptor {
public:
    VEXA_SET(DataDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<DataDescriptor> create();

    /// The label of the coding of the data.
    VEXA_OPTIONAL(KLVKey, DataEssenceCoding, dataEssenceCoding)

protected:
    DataDescriptor() = default;
};

/// Describes a track of vertical-blanking-interval lines (SMPTE ST 436).
class VEXA_API VBIDataDescriptor : public DataDescriptor {
public:
    VEXA_SET(VBIDataDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<VBIDataDescriptor> create();

protected:
    VBIDataDescriptor() = default;
};

/// Describes a track of ancillary data packets (SMPTE ST 436).
class VEXA_API ANCDataDescriptor : public DataDescriptor {
public:
    VEXA_SET(ANCDataDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<ANCDataDescriptor> create();

protected:
    ANCDataDescriptor() = default;
};

} // namespace vexa
