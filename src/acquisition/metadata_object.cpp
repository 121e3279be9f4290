/*
 * Guards the generic property code with a check on the object's class: parsing and coding both
 * refuse an object that is not acquisition metadata before MetadataRootFactory gets it.
 */
#include "vexa/acquisition/metadata_object.h"

#include "vexa/acquisition/metadata_object_factory.h"

namespace vexa {

AcquisitionMetadataObject::~AcquisitionMetadataObject() = default;

const std::type_info& AcquisitionMetadataObjectFactory::getType() const {
    return typeid(AcquisitionMetadataObject);
}

void AcquisitionMetadataObjectFactory::parseProperties(const MXFPropertyMap& properties,
                                                       std::shared_ptr<MetadataRoot> object,
                                                       PendingReferences& references) {
    // Checked through a plain pointer while this function still owns the object; the next line
    // moves it away.
    checkObject(object.get());
    MetadataRootFactory::parseProperties(properties, std::move(object), references);
}

void AcquisitionMetadataObjectFactory::codeProperties(std::shared_ptr<const MetadataRoot> object,
                                                      MXFPropertyMap& properties, MetadataChildren& children) {
    checkObject(object.get());
    MetadataRootFactory::codeProperties(std::move(object), properties, children);
}

void AcquisitionMetadataObjectFactory::checkObject(const MetadataRoot* object) {
    // dynamic_cast gives null for a null object as well, so that fails the same check.
    checkClass(dynamic_cast<const AcquisitionMetadataObject*>(object) != nullptr, "AcquisitionMetadataObject");
}

} // namespace vexa
