#pragma once

#include "vexa/metadata/structure/descriptive_metadata.h"

namespace vexa {

/// Marks the segment that holds it as a part of the programme.
class VEXA_API DMSegmentationFramework : public DescriptiveMetadataFramework {
public:
    VEXA_SET(DMSegmentationFramework)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<DMSegmentationFramework> create();

protected:
    DMSegmentationFramework() = default;
};

/// Numbers a part of an AMWA AS-11 programme.
class VEXA_API AS11SegmentationFramework : public DMSegmentationFramework {
public:
    VEXA_SET(AS11SegmentationFramework)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<AS11SegmentationFramework> create();

    /// Which part this is, counted from 1.
    VEXA_REQUIRED(std::uint16_t, PartNumber, partNumber)

    /// The number of parts of the programme.
    VEXA_REQUIRED(std::uint16_t, PartTotal, partTotal)

protected:
    AS11SegmentationFramework() = default;
};

} // namespace vexa
