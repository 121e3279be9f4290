/*
 * Codes reference properties into a property map as the instance UIDs of their targets. Strongly
 * referenced objects are also appended to children, in the order in which they are coded.
 */
#include "vexa/metadata/model/property_row.h"

namespace vexa::rows {

Bytes& startValue(const PropertyRow& row, MXFPropertyMap& properties) {
    Bytes& value = properties[row.label];
    // The entry may already exist, so old bytes are dropped before new ones are encoded.
    value.clear();
    return value;
}

void codeReference(const PropertyRow& row, const MetadataRoot* target, MXFPropertyMap& properties) {
    row.name.checkPresent(target != nullptr);
    // The analyzer cannot see that checkPresent throws for a null target.
    encode(startValue(row, properties), target->getInstanceUID()); // NOLINT(clang-analyzer-core.CallAndMessage)
}

void codeChild(const PropertyRow& row, const StrongReference& child, MXFPropertyMap& properties,
               MetadataChildren& children) {
    // A required reference goes on even when absent, so that it is not silently left out.
    if (!row.required && !child.isPresent())
        return;
    codeReference(row, child.get().get(), properties);
    children.push_back(child.get());
}

void codeChildren(const PropertyRow& row, const StrongReferenceArray& array, const char* elementName,
                  MXFPropertyMap& properties, MetadataChildren& children) {
    if (!array.isPresent())
        return;
    std::vector<MXFUID> uids;
    uids.reserve(array.count());
    for (std::size_t index = 0; index < array.count(); ++index) {
        const auto& child = array.at(index);
        PropertyName{row.name.set, elementName}.checkPresent(child != nullptr);
        children.push_back(child);
        uids.push_back(child->getInstanceUID());
    }
    // Reached after every element has passed its check, so a null element leaves no new entry in
    // the map. A present but empty array is still written, with zero UIDs.
    encode(startValue(row, properties), uids);
}

} // namespace vexa::rows
