#pragma once

#include "vexa/metadata/model/metadata_object.h"
#include "vexa/util/product_version.h"
#include "vexa/util/timestamp.h"

#include <memory>
#include <string>

namespace vexa {

/// One application that created or changed the file (SMPTE ST 377-1, A.3).
class VEXA_API Identification : public MetadataObject {
public:
    VEXA_SET(Identification)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<Identification> create();

    /// Random in a new object.
    VEXA_REQUIRED(MXFUID, ThisGenerationUID, thisGenerationUID)
    VEXA_REQUIRED(std::wstring, CompanyName, companyName)
    VEXA_REQUIRED(std::wstring, ProductName, productName)
    VEXA_OPTIONAL(MXFProductVersion, ProductVersion, productVersion)
    VEXA_REQUIRED(std::wstring, VersionString, versionString)
    VEXA_REQUIRED(MXFUID, ProductUID, productUID, MXFUID::zero())
    VEXA_REQUIRED(MXFTimestamp, ModificationDate, modificationDate, currentTimestamp())
    VEXA_OPTIONAL(MXFProductVersion, ToolkitVersion, toolkitVersion)
    VEXA_OPTIONAL(std::wstring, Platform, platform)

protected:
    Identification() = default;
};

} // namespace vexa
