#pragma once

#include "vexa/acquisition/metadata_object.h"
#include "vexa/metadata/model/set_factory.h"

#include <vector>

namespace vexa {

/// The base of the factories of the sets derived from `AcquisitionMetadataObject`.
class VEXA_API AcquisitionMetadataObjectFactory : public MetadataRootFactory {
public:
    using MetadataRootFactory::getType;

protected:
    AcquisitionMetadataObjectFactory() = default;

    const std::type_info& getType() const override;
    void parseProperties(const MXFPropertyMap& properties, std::shared_ptr<MetadataRoot> object,
                         PendingReferences& references) override;
    void codeProperties(std::shared_ptr<const MetadataRoot> object, MXFPropertyMap& properties,
                        MetadataChildren& children) override;

private:
    static void checkObject(const MetadataRoot* object);
};

/// The factory of an acquisition set, whose items are written in the order of its table, after the instance UID.
template <typename Set>
class AcquisitionSetFactory : public SetFactory<Set, AcquisitionMetadataObjectFactory> {
    using Base = SetFactory<Set, AcquisitionMetadataObjectFactory>;

protected:
    /// The table is not copied: it is a constant that outlives the factory.
    AcquisitionSetFactory(const KLVKey& setKey, std::span<const PropertyRowOf<Set>> table) : Base(setKey, table) {
        for (const PropertyRow& property : table)
            order_.push_back(property.label);
        orderHint_ = externalize(order_);
    }

    /// Adds the order hint to the properties of the table.
    void codeProperties(std::shared_ptr<const MetadataRoot> object, MXFPropertyMap& properties,
                        MetadataChildren& children) override {
        Base::codeProperties(object, properties, children);
        properties[propertyOrderHintKey] = orderHint_;
    }

    /// The labels that the order hint lists.
    const std::vector<KLVKey>& getPropertyOrder() const { return order_; }

private:
    std::vector<KLVKey> order_{instanceUIDLabel};
    Bytes orderHint_;
};

} // namespace vexa
