#pragma once

#include "vexa/acquisition/camera_unit_metadata.h"
#include "vexa/acquisition/exif_gps_metadata.h"
#include "vexa/acquisition/lens_unit_metadata.h"
#include "vexa/acquisition/metadata_object_factory.h"
#include "vexa/acquisition/user_defined_metadata.h"

/// \file
/// The keys and the factories of the acquisition sets.

namespace vexa {

/// The key of the `LensUnitMetadata` set.
inline constexpr KLVKey lensUnitSetKey = "06.0e.2b.34.02.53.01.01.0c.02.01.01.01.01.00.00"_ul;
/// The key of the `CameraUnitMetadata` set.
inline constexpr KLVKey cameraUnitSetKey = "06.0e.2b.34.02.53.01.01.0c.02.01.01.02.01.00.00"_ul;
/// The key of the `ExifGPSMetadata` set.
inline constexpr KLVKey exifGPSSetKey = "06.0e.2b.34.02.53.01.01.0c.02.01.01.06.01.00.00"_ul;
/// The key of the `UserDefinedAcquisitionMetadata` set.
inline constexpr KLVKey userDefinedAcquisitionSetKey = "06.0e.2b.34.02.53.01.01.0c.02.01.01.7f.01.00.00"_ul;

/// Reads and writes `LensUnitMetadata` sets.
class VEXA_API LensUnitMetadataFactory : public AcquisitionSetFactory<LensUnitMetadata> {
public:
    LensUnitMetadataFactory();
};

/// Reads and writes `CameraUnitMetadata` sets.
class VEXA_API CameraUnitMetadataFactory : public AcquisitionSetFactory<CameraUnitMetadata> {
public:
    CameraUnitMetadataFactory();
};

/// Reads and writes `ExifGPSMetadata` sets.
class VEXA_API ExifGPSMetadataFactory : public AcquisitionSetFactory<ExifGPSMetadata> {
public:
    ExifGPSMetadataFactory();
};

/// Reads and writes `UserDefinedAcquisitionMetadata` sets. The user items for which the set's identifier fixes an order
/// come first, the others follow by tag.
class VEXA_API UserDefinedAcquisitionMetadataFactory : public AcquisitionSetFactory<UserDefinedAcquisitionMetadata> {
public:
    UserDefinedAcquisitionMetadataFactory();

protected:
    void codeProperties(std::shared_ptr<const MetadataRoot> object, MXFPropertyMap& properties,
                        MetadataChildren& children) override;
};

} // namespace vexa
