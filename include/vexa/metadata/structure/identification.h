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
    /// The maker of the application.
    VEXA_REQUIRED(std::wstring, CompanyName, companyName)
    /// The name of the application.
    VEXA_REQUIRED(std::wstring, ProductName, productName)
    /// Its version in numbers.
    VEXA_OPTIONAL(MXFProductVersion, ProductVersion, productVersion)
    /// Its version for people to read.
    VEXA_REQUIRED(std::wstring, VersionString, versionString)
    /// Identifies the application; all zero in a new object.
    VEXA_REQUIRED(MXFUID, ProductUID, productUID, MXFUID::zero())
    /// When it wrote the file; the current UTC time in a new object.
    VEXA_REQUIRED(MXFTimestamp, ModificationDate, modificationDate, currentTimestamp())
    /// The version of the library with which it did.
    VEXA_OPTIONAL(MXFProductVersion, ToolkitVersion, toolkitVersion)
    /// The operating system on which it ran.
    VEXA_OPTIONAL(std::wstring, Platform, platform)

protected:
    Identification() = default;
};

} // namespace vexa
