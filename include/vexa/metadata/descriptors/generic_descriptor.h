#pragma once

#include "vexa/metadata/descriptors/locators.h"
#include "vexa/metadata/model/metadata_object.h"
#include "vexa/metadata/sub_descriptors/sub_descriptor.h"

namespace vexa {

/// Base of every essence descriptor (SMPTE ST 377-1).
class VEXA_API GenericDescriptor : public MetadataObject {
public:
    VEXA_SET(GenericDescriptor)

    /// The places outside the file where the essence may be found, the preferred one first.
    VEXA_OPTIONAL_REFERENCE_ARRAY(GenericLocator, Locator, Locators, locators, locator)

    /// The sets that refine this descriptor, such as codec parameters and audio labels.
    VEXA_OPTIONAL_REFERENCE_ARRAY(SubDescriptor, GenericSubDescriptor, GenericSubDescriptors, genericSubDescriptors,
                                  genericSubDescriptor)

protected:
    GenericDescriptor() = default;
};

} // namespace vexa
