/*
 * Handles a set whose own table holds just an identifier and a version, while the user's items are
 * kept as dark properties under keys made from their tags. When such a set is coded, its
 * identifier decides which of those items come first, and that order is stored as one more
 * property under propertyOrderHintKey.
 */
#include "vexa/acquisition/user_defined_metadata.h"

#include "acquisition/user_item_order.h"
#include "vexa/acquisition/set_factories.h"

namespace vexa {
namespace {

using Set = UserDefinedAcquisitionMetadata;

// The items are written in this order.
constexpr std::array userDefinedTable{
    row<Set::UDAMSetIdentifierProperty>(0xE000, "06.0e.2b.34.01.01.01.0d.04.06.08.05.00.00.00.00"_ul),
    row<Set::UDAMSetVersionProperty>(0xE010, "a9.19.92.eb.cb.67.fe.33.b5.b1.20.a4.40.6a.11.e7"_ul),
};

} // namespace

std::shared_ptr<UserDefinedAcquisitionMetadata> UserDefinedAcquisitionMetadata::create() {
    return std::shared_ptr<UserDefinedAcquisitionMetadata>(new UserDefinedAcquisitionMetadata);
}

bool UserDefinedAcquisitionMetadata::hasUserDefinedMetadata(const std::uint16_t& tag) const {
    return hasDarkProperty(darkAcquisitionMetadataKey(tag));
}

UserDefinedAcquisitionMetadataFactory::UserDefinedAcquisitionMetadataFactory()
    : AcquisitionSetFactory(userDefinedAcquisitionSetKey, userDefinedTable) {}

void UserDefinedAcquisitionMetadataFactory::codeProperties(std::shared_ptr<const MetadataRoot> object,
                                                           MXFPropertyMap& properties, MetadataChildren& children) {
    // The pointer is copied, not moved, since the identifier is still read from the object below.
    AcquisitionSetFactory::codeProperties(object, properties, children);
    std::vector<KLVKey> order = userItemOrder(static_cast<const Set&>(*object).getUDAMSetIdentifier());
    // The factory's own property order goes in front. For a kind with the tags 0xE011 and 0xE012,
    // their two dark keys follow it.
    order.insert(order.begin(), getPropertyOrder().begin(), getPropertyOrder().end());
    externalize(properties[propertyOrderHintKey], order, true);
}

} // namespace vexa
