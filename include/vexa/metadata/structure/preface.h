#pragma once

#include "vexa/metadata/model/metadata_object.h"
#include "vexa/metadata/structure/content_storage.h"
#include "vexa/metadata/structure/identification.h"
#include "vexa/metadata/structure/package.h"
#include "vexa/util/timestamp.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa {

/// The root of a header-metadata model (SMPTE ST 377-1, A.2).
class VEXA_API Preface : public MetadataObject {
public:
    VEXA_SET(Preface)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<Preface> create();

    /// Whoever edits a model sets this.
    VEXA_REQUIRED(MXFTimestamp, LastModifiedDate, lastModifiedDate, currentTimestamp())
    /// From 0x0103 on, the set is written on a KAG boundary.
    VEXA_REQUIRED(std::uint16_t, Version, version, 0x0102)
    /// The version of the object model that the sets follow.
    VEXA_OPTIONAL(std::uint32_t, ObjectModelVersion, objectModelVersion)
    /// Owned by the content storage.
    VEXA_WEAK_REFERENCE(GenericPackage, PrimaryPackage, primaryPackage)
    /// The applications that have written the file, the latest last.
    VEXA_REFERENCE_ARRAY(Identification, Identification, identifications, identification)
    /// The holder of the packages.
    VEXA_REFERENCE(ContentStorage, ContentStorage, contentStorage)
    /// The label of the operational pattern.
    VEXA_REQUIRED(KLVKey, OperationalPattern, operationalPattern)
    /// The labels of the essence container mappings in use.
    VEXA_REQUIRED(std::vector<KLVKey>, EssenceContainers, essenceContainers)
    /// The labels of the descriptive-metadata schemes in use.
    VEXA_REQUIRED(std::vector<KLVKey>, DMSchemes, dmSchemes)
    /// Whether the file has a random index pack.
    VEXA_OPTIONAL(bool, RIPPresent, ripPresent)

protected:
    Preface() = default;
};

} // namespace vexa
