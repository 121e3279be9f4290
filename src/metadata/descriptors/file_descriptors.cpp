/*
 * Defines the base descriptors of MXF and the multiple descriptor, which holds sub-descriptors.
 * The generic and file descriptors are registered through AbstractSetFactory and have no create
 * function here, while the multiple descriptor has both a SetFactory and a create function. Each
 * factory constructor passes on a set key and the table of that set's own items.
 */
#include "vexa/metadata/descriptors/descriptor_factories.h"

namespace vexa {
namespace {

constexpr KLVKey genericDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.24.00"_ul;
// Fixed and dynamic tags can be mixed in one table: the locators have a fixed tag, the
// sub-descriptors do not.
constexpr std::array genericDescriptorTable{
    row<GenericDescriptor::LocatorProperty>(0x2F01, "06.0e.2b.34.01.01.01.02.06.01.01.04.06.03.00.00"_ul),
    row<GenericDescriptor::GenericSubDescriptorProperty>(dynamicTag,
                                                         "06.0e.2b.34.01.01.01.09.06.01.01.04.06.10.00.00"_ul),
};

constexpr KLVKey fileDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.25.00"_ul;
// The rows are not in tag order, 0x3006 coming before 0x3001, and 0x3003 does not occur. Compare a
// new tag with the whole table, not just the last row.
constexpr std::array fileDescriptorTable{
    row<FileDescriptor::LinkedTrackIDProperty>(0x3006, "06.0e.2b.34.01.01.01.05.06.01.01.03.05.00.00.00"_ul),
    row<FileDescriptor::SampleRateProperty>(0x3001, "06.0e.2b.34.01.01.01.01.04.06.01.01.00.00.00.00"_ul),
    row<FileDescriptor::ContainerDurationProperty>(0x3002, "06.0e.2b.34.01.01.01.01.04.06.01.02.00.00.00.00"_ul),
    row<FileDescriptor::EssenceContainerProperty>(0x3004, "06.0e.2b.34.01.01.01.02.06.01.01.04.01.02.00.00"_ul),
    row<FileDescriptor::CodecProperty>(0x3005, "06.0e.2b.34.01.01.01.02.06.01.01.04.01.03.00.00"_ul),
};

constexpr KLVKey multipleDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.44.00"_ul;
constexpr std::array multipleDescriptorTable{
    row<MultipleDescriptor::SubDescriptorProperty>(0x3F01, "06.0e.2b.34.01.01.01.04.06.01.01.04.06.0b.00.00"_ul),
};

} // namespace

GenericDescriptorFactory::GenericDescriptorFactory()
    : AbstractSetFactory(genericDescriptorKey, genericDescriptorTable) {}

FileDescriptorFactory::FileDescriptorFactory() : AbstractSetFactory(fileDescriptorKey, fileDescriptorTable) {}

MultipleDescriptorFactory::MultipleDescriptorFactory() : SetFactory(multipleDescriptorKey, multipleDescriptorTable) {}

// Returns a new object without sub-descriptors added here; the caller is its sole owner.
std::shared_ptr<MultipleDescriptor> MultipleDescriptor::create() {
    return std::shared_ptr<MultipleDescriptor>(new MultipleDescriptor);
}

} // namespace vexa
