#pragma once

#include "vexa/util/export.h"

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa {

/// One attribute of an XML element. No text is escaped.
struct XMLAttribute {
    std::string uri;       ///< The namespace; empty for an attribute without a prefix.
    std::string localName; ///< The name without its prefix.
    std::string qName;     ///< The name as written, such as "xml:lang".
    std::string value;     ///< The value.

    /// Whether all four texts are equal.
    bool operator==(const XMLAttribute&) const = default;
};

/// The attributes of one XML element, in the order in which they were appended.
class VEXA_API XMLAttributes {
public:
    /// Walks the attributes in order; it is invalidated as the list changes.
    using const_iterator = std::vector<XMLAttribute>::const_iterator;

    /// Appends an attribute, unless there is one with its qualified name, or with its namespace and local name.
    void append(XMLAttribute attribute);

    /// Appends an attribute without a prefix, under the same rule.
    void append(const std::string& name, std::string value);

    /// The attribute with this qualified name, or null. The pointer holds until the list changes.
    const XMLAttribute* find(std::string_view qName) const;

    /// The first attribute.
    const_iterator begin() const { return attributes_.begin(); }
    /// Past the last attribute.
    const_iterator end() const { return attributes_.end(); }
    /// The number of attributes.
    std::size_t size() const { return attributes_.size(); }
    /// Whether there are none.
    bool empty() const { return attributes_.empty(); }

private:
    std::vector<XMLAttribute> attributes_;
    std::map<std::string, std::size_t, std::less<>> indexByQName_;
    std::set<std::pair<std::string, std::string>> expandedNames_;
};

} // namespace vexa
