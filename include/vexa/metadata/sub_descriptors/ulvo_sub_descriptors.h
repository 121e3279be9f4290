#pragma once

#include "vexa/metadata/sub_descriptors/sub_descriptor.h"
#include "vexa/metadata/values/data_stream.h"

namespace vexa {

/// Up to eight look-up tables that go with the pictures. Each may take up to 16,777,215 bytes.
class VEXA_API UlvoLookControlSubDescriptor : public SubDescriptor {
public:
    VEXA_SET(UlvoLookControlSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<UlvoLookControlSubDescriptor> create();

    /// How many tables are declared; never compared with those that are present.
    VEXA_REQUIRED(std::uint8_t, NumberOfLUTs, numberOfLUTs)

    /// \name The tables, as opaque bytes
    /// \{

    /// The table of this number. Reading one that is absent throws `util::assertion_failure`.
    VEXA_OPTIONAL(MXFDataStream, LUTData1, lutData1)
    VEXA_OPTIONAL(MXFDataStream, LUTData2, lutData2)
    VEXA_OPTIONAL(MXFDataStream, LUTData3, lutData3)
    VEXA_OPTIONAL(MXFDataStream, LUTData4, lutData4)
    VEXA_OPTIONAL(MXFDataStream, LUTData5, lutData5)
    VEXA_OPTIONAL(MXFDataStream, LUTData6, lutData6)
    VEXA_OPTIONAL(MXFDataStream, LUTData7, lutData7)
    VEXA_OPTIONAL(MXFDataStream, LUTData8, lutData8)
    /// \}

protected:
    UlvoLookControlSubDescriptor() = default;
};

/// Up to eight blocks of lens profile information. Each may take up to 65,535 bytes.
class VEXA_API UlvoCamProfileSubDescriptor : public SubDescriptor {
public:
    VEXA_SET(UlvoCamProfileSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<UlvoCamProfileSubDescriptor> create();

    /// How many blocks are declared; never compared with those that are present.
    VEXA_REQUIRED(std::uint8_t, NumberOfLensProfileInformation, numberOfLensProfileInformation)

    /// \name The blocks, as opaque bytes
    /// \{

    /// The block of this number. Reading one that is absent throws `util::assertion_failure`.
    VEXA_OPTIONAL(MXFDataStream, LensProfileInformation1, lensProfileInformation1)
    VEXA_OPTIONAL(MXFDataStream, LensProfileInformation2, lensProfileInformation2)
    VEXA_OPTIONAL(MXFDataStream, LensProfileInformation3, lensProfileInformation3)
    VEXA_OPTIONAL(MXFDataStream, LensProfileInformation4, lensProfileInformation4)
    VEXA_OPTIONAL(MXFDataStream, LensProfileInformation5, lensProfileInformation5)
    VEXA_OPTIONAL(MXFDataStream, LensProfileInformation6, lensProfileInformation6)
    VEXA_OPTIONAL(MXFDataStream, LensProfileInformation7, lensProfileInformation7)
    VEXA_OPTIONAL(MXFDataStream, LensProfileInformation8, lensProfileInformation8)
    /// \}

protected:
    UlvoCamProfileSubDescriptor() = default;
};

} // namespace vexa
