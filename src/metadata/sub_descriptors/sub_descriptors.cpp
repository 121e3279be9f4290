#include "vexa/metadata/sub_descriptors/sub_descriptor_factories.h"

namespace vexa {
namespace {

constexpr KLVKey subDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.59.00"_ul;

constexpr KLVKey containerConstraintsSubDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.67.00"_ul;

} // namespace

SubDescriptorFactory::SubDescriptorFactory() : AbstractSetFactory(subDescriptorKey) {}

ContainerConstraintsSubDescriptorFactory::ContainerConstraintsSubDescriptorFactory()
    : SetFactory(containerConstraintsSubDescriptorKey) {}

std::shared_ptr<ContainerConstraintsSubDescriptor> ContainerConstraintsSubDescriptor::create() {
    return std::shared_ptr<ContainerConstraintsSubDescriptor>(new ContainerConstraintsSubDescriptor);
}

} // namespace vexa
