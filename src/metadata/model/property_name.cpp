/*
 * Builds the dotted name of a property and puts it into the failure message when a presence or
 * index check does not hold.
 */
#include "vexa/metadata/model/property_name.h"

#include "vexa/util/check.h"

namespace vexa {

std::string PropertyName::text() const {
    return std::string(set) + '.' + property;
}

void PropertyName::checkPresent(bool present) const {
    if (!present)
        util::fail(text() + " is present");
}

void PropertyName::checkIndex(bool valid) const {
    if (!valid)
        util::fail("valid " + text() + " index");
}

} // namespace vexa
