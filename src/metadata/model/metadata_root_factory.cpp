/*
 * Converts one class of metadata object to and from a map of property values by label. `parse()`
 * creates an object, fills it and returns the references still to be resolved; `code()` returns
 * the set along with the children that the caller has to code in turn. This base handles the
 * instance UID and the dark properties itself. `setPrimer_` draws the line between the two kinds:
 * a label outside it is stored as dark.
 */
#include "vexa/metadata/model/metadata_root_factory.h"

#include "metadata/model/messages.h"
#include "vexa/metadata/model/property_row.h"

#include <algorithm>
#include <limits>

namespace vexa {
namespace {

constexpr std::size_t setCodingByte = 5;
constexpr std::uint8_t twoByteLengths = 0x53;
constexpr std::uint8_t berLengths = 0x13;

// The UID is written the way a reference to the object would be, which is why `code` passes the
// object itself to `codeReference`.
constexpr PropertyRow instanceUID{
    .tag = 0x3C0A,
    .label = instanceUIDLabel,
    .name = {"MetadataRoot", "instanceUID"},
    .required = true,
    .parse = [](const Bytes& value, const std::shared_ptr<MetadataRoot>& object,
                PendingReferences&) { object->setInstanceUID(internalize<MXFUID>(value)); },
    .code = [](const PropertyRow& self, const MetadataRoot& object, MXFPropertyMap& properties,
               MetadataChildren&) { rows::codeReference(self, &object, properties); },
};

bool needsBERLengths(const MXFPropertyMap& properties) {
    return std::any_of(properties.begin(), properties.end(), [](const auto& property) {
        // A two-byte length reaches 65535, so a value of 65536 bytes is the first to need the
        // other form.
        return property.second.size() > std::numeric_limits<std::uint16_t>::max();
    });
}

} // namespace

MetadataRootFactory::MetadataRootFactory() : setPrimer_{{instanceUID.label, instanceUID.tag}} {}

void MetadataRootFactory::setErrorHandler(std::shared_ptr<ErrorHandler> handler) {
    errorHandler_ = handler;
}

// For an own key beginning 06.0e.2b.34.02.53, the same key with 13 in place of 53 is accepted as
// well, but only if `allowBERLengths()` permits it.
bool MetadataRootFactory::canParse(const KLVKey& key) {
    const KLVKey& ownKey = getSetKey();
    return key == ownKey || (allowBERLengths() && ownKey[setCodingByte] == twoByteLengths &&
                             key == ownKey.with(setCodingByte, berLengths));
}

MXFMetadataFactory::Parsed MetadataRootFactory::parse(const MXFPrimedSet& set) {
    // A position of -1 is not stored, so the object's position getters fail instead of returning
    // it.
    const std::streampos unknown = -1;
    const auto object = create();
    PendingReferences references;
    parseProperties(set.properties, object, references);
    if (set.startStreampos != unknown)
        object->setStartStreampos(set.startStreampos);
    if (set.endStreampos != unknown)
        object->setEndStreampos(set.endStreampos);
    return {object, std::move(references)};
}

const std::type_info& MetadataRootFactory::getType(const KLVKey& key) {
    util::check(canParse(key), "expected metadata set key");
    return getType();
}

// Compares exact types. An object of a derived class is refused here rather than coded without its
// additional properties.
bool MetadataRootFactory::canCode(const std::type_info& type) {
    return type == getType();
}

MXFMetadataFactory::Coded MetadataRootFactory::code(std::shared_ptr<const MetadataRoot> object) {
    Coded coded;
    auto& [set, children] = coded;
    set.key = getSetKey();
    codeProperties(std::move(object), set.properties, children);
    // Can only be decided once all properties are coded, since it depends on the size of the
    // largest value.
    if (allowBERLengths() && needsBERLengths(set.properties))
        set.key[setCodingByte] = berLengths;
    return coded;
}

const MXFPrimerByLabel& MetadataRootFactory::getSetPrimer(const std::type_info& type) {
    util::check(canCode(type), "expected metadata set type");
    return setPrimer_;
}

const KLVKey& MetadataRootFactory::getSetKey(const std::type_info& type) {
    util::check(canCode(type), "expected metadata set type");
    return getSetKey();
}

void MetadataRootFactory::parseProperties(const MXFPropertyMap& properties, std::shared_ptr<MetadataRoot> object,
                                          PendingReferences& references) {
    parseProperty(instanceUID, properties, object, references);
    for (const auto& [label, value] : properties)
        if (!setPrimer_.contains(label))
            object->setDarkProperty(label, value);
}

void MetadataRootFactory::codeProperties(std::shared_ptr<const MetadataRoot> object, MXFPropertyMap& properties,
                                         MetadataChildren& children) {
    instanceUID.code(instanceUID, *object, properties, children);
    for (auto key = object->beginDarkProperties(); key != object->endDarkProperties(); ++key) {
        if (object->isReferenceDarkProperty(*key)) {
            // The set holds just the child's instance UID. The child itself goes into `children`,
            // so that it becomes a set of its own.
            children.push_back(object->getReferenceDarkProperty(*key));
            properties[*key] = externalize(children.back()->getInstanceUID());
        } else {
            properties[*key] = object->getDarkProperty(*key);
        }
    }
}

bool MetadataRootFactory::allowBERLengths() {
    return false;
}

void MetadataRootFactory::firePropertyRequiredError(const std::string& name) {
    // Without a handler the problem goes unreported, and parsing carries on either way.
    if (const auto handler = getErrorHandler())
        handler->error(modelMessage::missingProperty, "missing " + name);
}

void MetadataRootFactory::firePropertyInternalizeError(const std::string& name, const std::exception& failure) {
    if (const auto handler = getErrorHandler())
        handler->error(modelMessage::invalidProperty, "invalid " + name + " value - " + failure.what());
}

void MetadataRootFactory::parseProperty(const PropertyRow& property, const MXFPropertyMap& properties,
                                        const std::shared_ptr<MetadataRoot>& object, PendingReferences& references) {
    const auto value = properties.find(property.label);
    if (value == properties.end()) {
        // An absent property is an error only if the row requires it; no exception is thrown.
        if (property.required)
            firePropertyRequiredError(property.name.text());
        return;
    }
    try {
        property.parse(value->second, object, references);
    } catch (const util::assertion_failure& failure) {
        // A value that cannot be converted is reported and the remaining properties are still
        // read. Exceptions of other types pass through to the caller of `parse()`.
        firePropertyInternalizeError(property.name.text(), failure);
    }
}

void MetadataRootFactory::checkClass(bool matches, const char* className) {
    if (!matches)
        util::fail(std::string("object is a ") + className);
}

} // namespace vexa
