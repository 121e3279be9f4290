/*
 * Defines the data essence descriptors of MXF: a general one with a coding item, and one each for
 * VBI and ANC data, which list no items here and so have a key but no table. The keys of those two
 * differ in the fifteenth byte alone, 5b against 5c.
 */
#include "vexa/metadata/descriptors/descriptor_factories.h"

namespace vexa {
namespace {

constexpr KLVKey dataDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.43.00"_ul;
// The tag is fixed, unlike a dynamicTag row, so it must stay paired with this label.
constexpr std::array dataDescriptorTable{
    row<DataDescriptor::DataEssenceCodingProperty>(0x3E01, "06.0e.2b.34.01.01.01.03.04.03.03.02.00.00.00.00"_ul),
};

constexpr KLVKey vbiDataDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.5b.00"_ul;

constexpr KLVKey ancDataDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.5c.00"_ul;

} // namespace

DataDescriptorFactory::DataDescriptorFactory() : SetFactory(dataDescriptorKey, dataDescriptorTable) {}

std::shared_ptr<DataDescriptor> DataDescriptor::create() {
    return std::shared_ptr<DataDescriptor>(new DataDescriptor);
}

// Items for this descriptor would need a table passed as a second argument.
VBIDataDescriptorFactory::VBIDataDescriptorFactory() : SetFactory(vbiDataDescriptorKey) {}

std::shared_ptr<VBIDataDescriptor> VBIDataDescriptor::create() {
    return std::shared_ptr<VBIDataDescriptor>(new VBIDataDescriptor);
}

ANCDataDescriptorFactory::ANCDataDescriptorFactory() : SetFactory(ancDataDescriptorKey) {}

std::shared_ptr<ANCDataDescriptor> ANCDataDescriptor::create() {
    return std::shared_ptr<ANCDataDescriptor>(new ANCDataDescriptor);
}

} // namespace vexa
