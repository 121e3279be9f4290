/*
 * Defines the MXF locators: an abstract one with a key but no items of its own, and the network
 * and text locators, which each have one item under a fixed tag. The two concrete ones can be made
 * with create.
 */
#include "vexa/metadata/descriptors/descriptor_factories.h"

namespace vexa {
namespace {

constexpr KLVKey genericLocatorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.31.00"_ul;

constexpr KLVKey networkLocatorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.32.00"_ul;
constexpr std::array networkLocatorTable{
    row<NetworkLocator::URLStringProperty>(0x4001, "06.0e.2b.34.01.01.01.01.01.02.01.01.01.00.00.00"_ul),
};

constexpr KLVKey textLocatorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.33.00"_ul;
constexpr std::array textLocatorTable{
    row<TextLocator::LocatorNameProperty>(0x4101, "06.0e.2b.34.01.01.01.02.01.04.01.02.01.00.00.00"_ul),
};

} // namespace

// The abstract factory has no matching create function here, so code that needs an object has to
// pick one of the concrete locators.
GenericLocatorFactory::GenericLocatorFactory() : AbstractSetFactory(genericLocatorKey) {}

NetworkLocatorFactory::NetworkLocatorFactory() : SetFactory(networkLocatorKey, networkLocatorTable) {}

std::shared_ptr<NetworkLocator> NetworkLocator::create() {
    return std::shared_ptr<NetworkLocator>(new NetworkLocator);
}

TextLocatorFactory::TextLocatorFactory() : SetFactory(textLocatorKey, textLocatorTable) {}

std::shared_ptr<TextLocator> TextLocator::create() {
    return std::shared_ptr<TextLocator>(new TextLocator);
}

} // namespace vexa
