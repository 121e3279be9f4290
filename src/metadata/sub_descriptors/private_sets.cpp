#include "vexa/metadata/sub_descriptors/sub_descriptor_factories.h"

namespace vexa {
namespace {

using LookControl = UlvoLookControlSubDescriptor;
// Byte 5 of the key asks for BER item lengths, however short the tables are.
constexpr KLVKey ulvoLookControlSubDescriptorKey = "06.0e.2b.34.02.13.01.01.0e.06.0c.02.01.02.02.42"_ul;
constexpr std::array ulvoLookControlSubDescriptorTable{
    row<LookControl::NumberOfLUTsProperty>(0xFE00, "06.0e.2b.34.01.01.01.06.0e.06.05.31.40.01.01.01"_ul),
    row<LookControl::LUTData1Property>(0xFE01, "06.0e.2b.34.01.01.01.06.0e.06.05.31.40.01.01.11"_ul),
    row<LookControl::LUTData2Property>(0xFE02, "06.0e.2b.34.01.01.01.06.0e.06.05.31.40.01.01.12"_ul),
    row<LookControl::LUTData3Property>(0xFE03, "06.0e.2b.34.01.01.01.06.0e.06.05.31.40.01.01.13"_ul),
    row<LookControl::LUTData4Property>(0xFE04, "06.0e.2b.34.01.01.01.06.0e.06.05.31.40.01.01.14"_ul),
    row<LookControl::LUTData5Property>(0xFE05, "06.0e.2b.34.01.01.01.06.0e.06.05.31.40.01.01.15"_ul),
    row<LookControl::LUTData6Property>(0xFE06, "06.0e.2b.34.01.01.01.06.0e.06.05.31.40.01.01.16"_ul),
    row<LookControl::LUTData7Property>(0xFE07, "06.0e.2b.34.01.01.01.06.0e.06.05.31.40.01.01.17"_ul),
    row<LookControl::LUTData8Property>(0xFE08, "06.0e.2b.34.01.01.01.06.0e.06.05.31.40.01.01.18"_ul),
};

using CamProfile = UlvoCamProfileSubDescriptor;
constexpr KLVKey ulvoCamProfileSubDescriptorKey = "06.0e.2b.34.02.53.01.01.0e.06.0c.02.01.02.02.41"_ul;
constexpr std::array ulvoCamProfileSubDescriptorTable{
    row<CamProfile::NumberOfLensProfileInformationProperty>(0xFF00,
                                                            "06.0e.2b.34.01.01.01.06.0e.06.04.20.02.03.03.01"_ul),
    row<CamProfile::LensProfileInformation1Property>(0xFF01, "06.0e.2b.34.01.01.01.06.0e.06.04.20.02.03.03.11"_ul),
    row<CamProfile::LensProfileInformation2Property>(0xFF02, "06.0e.2b.34.01.01.01.06.0e.06.04.20.02.03.03.12"_ul),
    row<CamProfile::LensProfileInformation3Property>(0xFF03, "06.0e.2b.34.01.01.01.06.0e.06.04.20.02.03.03.13"_ul),
    row<CamProfile::LensProfileInformation4Property>(0xFF04, "06.0e.2b.34.01.01.01.06.0e.06.04.20.02.03.03.14"_ul),
    row<CamProfile::LensProfileInformation5Property>(0xFF05, "06.0e.2b.34.01.01.01.06.0e.06.04.20.02.03.03.15"_ul),
    row<CamProfile::LensProfileInformation6Property>(0xFF06, "06.0e.2b.34.01.01.01.06.0e.06.04.20.02.03.03.16"_ul),
    row<CamProfile::LensProfileInformation7Property>(0xFF07, "06.0e.2b.34.01.01.01.06.0e.06.04.20.02.03.03.17"_ul),
    row<CamProfile::LensProfileInformation8Property>(0xFF08, "06.0e.2b.34.01.01.01.06.0e.06.04.20.02.03.03.18"_ul),
};

constexpr KLVKey mp4VideoSubDescriptorKey = "06.0e.2b.34.01.01.01.0e.0f.6f.ee.15.87.00.00.00"_ul;
constexpr std::array mp4VideoSubDescriptorTable{
    row<MP4VideoSubDescriptor::LengthSizeProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.0f.6f.ee.15.87.00.00.01"_ul),
    row<MP4VideoSubDescriptor::ParameterSetsProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.0f.6f.ee.15.87.00.00.02"_ul),
};

} // namespace

UlvoLookControlSubDescriptorFactory::UlvoLookControlSubDescriptorFactory()
    : SetFactory(ulvoLookControlSubDescriptorKey, ulvoLookControlSubDescriptorTable) {}

std::shared_ptr<UlvoLookControlSubDescriptor> UlvoLookControlSubDescriptor::create() {
    return std::shared_ptr<UlvoLookControlSubDescriptor>(new UlvoLookControlSubDescriptor);
}

UlvoCamProfileSubDescriptorFactory::UlvoCamProfileSubDescriptorFactory()
    : SetFactory(ulvoCamProfileSubDescriptorKey, ulvoCamProfileSubDescriptorTable) {}

std::shared_ptr<UlvoCamProfileSubDescriptor> UlvoCamProfileSubDescriptor::create() {
    return std::shared_ptr<UlvoCamProfileSubDescriptor>(new UlvoCamProfileSubDescriptor);
}

MP4VideoSubDescriptorFactory::MP4VideoSubDescriptorFactory()
    : SetFactory(mp4VideoSubDescriptorKey, mp4VideoSubDescriptorTable) {}

std::shared_ptr<MP4VideoSubDescriptor> MP4VideoSubDescriptor::create() {
    return std::shared_ptr<MP4VideoSubDescriptor>(new MP4VideoSubDescriptor);
}

} // namespace vexa
