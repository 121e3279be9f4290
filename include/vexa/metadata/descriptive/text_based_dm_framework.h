#pragma once

#include "vexa/metadata/descriptive/text_based_objects.h"
#include "vexa/metadata/structure/descriptive_metadata.h"

namespace vexa {

/// Attaches a text document to the header metadata (SMPTE RP 2057).
class VEXA_API TextBasedDMFramework : public DescriptiveMetadataFramework {
public:
    VEXA_SET(TextBasedDMFramework)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<TextBasedDMFramework> create();

    /// The set that describes the document; the framework cannot be coded without one.
    VEXA_REFERENCE(TextBasedObject, TextBasedObject, textBasedObject)

protected:
    TextBasedDMFramework() = default;
};

} // namespace vexa
