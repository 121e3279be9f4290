#include "vexa/nrt/xml_attributes.h"

namespace vexa {

void XMLAttributes::append(XMLAttribute attribute) {
    if (indexByQName_.contains(attribute.qName) || !expandedNames_.emplace(attribute.uri, attribute.localName).second)
        return;
    attributes_.push_back(std::move(attribute));
    indexByQName_.emplace(attributes_.back().qName, attributes_.size() - 1);
}

void XMLAttributes::append(const std::string& name, std::string value) {
    append({"", name, name, std::move(value)});
}

const XMLAttribute* XMLAttributes::find(std::string_view qName) const {
    const auto found = indexByQName_.find(qName);
    return found == indexByQName_.end() ? nullptr : &attributes_[found->second];
}

} // namespace vexa
