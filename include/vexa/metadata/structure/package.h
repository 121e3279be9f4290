#pragma once

#include "vexa/metadata/descriptors/generic_descriptor.h"
#include "vexa/metadata/model/metadata_object.h"
#include "vexa/metadata/structure/track.h"
#include "vexa/util/timestamp.h"
#include "vexa/util/umid.h"

#include <memory>
#include <string>

namespace vexa {

/// What all packages have: an identity and tracks (SMPTE ST 377-1, B.1).
class VEXA_API GenericPackage : public MetadataObject {
public:
    VEXA_SET(GenericPackage)

    /// A fresh UMID in a new object.
    VEXA_REQUIRED(UMID, PackageUID, packageUID)
    /// A name for people to read.
    VEXA_OPTIONAL(std::wstring, Name, name)
    /// When the package was made; the current UTC time in a new object.
    VEXA_REQUIRED(MXFTimestamp, PackageCreationDate, packageCreationDate, currentTimestamp())
    /// When it was last changed; whoever edits it sets this.
    VEXA_REQUIRED(MXFTimestamp, PackageModifiedDate, packageModifiedDate, currentTimestamp())
    /// The tracks; nothing checks that their IDs differ.
    VEXA_REFERENCE_ARRAY(Track, Track, tracks, track)

protected:
    GenericPackage() = default;
};

/// The timeline that is played.
class VEXA_API MaterialPackage : public GenericPackage {
public:
    VEXA_SET(MaterialPackage)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<MaterialPackage> create();

protected:
    MaterialPackage() = default;
};

/// Stored essence, or the material from which it was derived.
class VEXA_API SourcePackage : public GenericPackage {
public:
    VEXA_SET(SourcePackage)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<SourcePackage> create();

    /// What kind of essence the package stands for.
    VEXA_REFERENCE(GenericDescriptor, Descriptor, descriptor)

protected:
    SourcePackage() = default;
};

} // namespace vexa
