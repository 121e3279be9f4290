/*
 * Acts as one factory in front of a list of others and forwards each call to the one that accepts
 * the set key or object type. `canParse()` and `canCode()` do the searching and remember the
 * result; the other calls only look it up. A caller must therefore get true from `canParse()` for
 * a key, or from `canCode()` for a type, before using it elsewhere, or the call fails. `parse()`
 * also adds references for dark properties that a subclass declares as such.
 */
#include "vexa/metadata/model/model_factory.h"

#include "metadata/model/messages.h"
#include "vexa/util/value_coder.h"

namespace vexa {
namespace {

// A null entry fails when the search reaches it; entries behind the accepted one are not looked
// at.
MXFMetadataFactory& listed(const std::shared_ptr<MXFMetadataFactory>& entry) {
    return util::present(entry, "metadata factory is present");
}

/// The first factory that accepts; null when none does.
template <typename Accepts>
const std::shared_ptr<MXFMetadataFactory>* search(const MetadataFactories& factories, Accepts accepts) {
    for (const auto& factory : factories)
        if (accepts(listed(factory)))
            return &factory;
    return nullptr;
}

} // namespace

// This object keeps only a weak pointer, so the caller has to keep the handler alive. A factory
// added to the list afterwards does not get the handler from this call.
void MXFMetadataModelFactory::setErrorHandler(std::shared_ptr<ErrorHandler> handler) {
    errorHandler_ = handler;
    for (const auto& factory : getFactories())
        listed(factory).setErrorHandler(handler);
}

// A search fills both caches with its winner, replacing what an earlier search stored there, so that a set read under
// a key is written under the key of the factory that read it.
bool MXFMetadataModelFactory::canParse(const KLVKey& key) {
    // A remembered key is not searched again, so later changes to the list do not affect it. A
    // refused key is not remembered and is searched for each time.
    if (factoriesByKey_.contains(key))
        return true;
    const auto* factory = search(getFactories(), [&](auto& candidate) { return candidate.canParse(key); });
    if (factory == nullptr)
        return false;
    factoriesByKey_[key] = *factory;
    // Suppose factories A and B both code a type and A comes first. Reading a set whose key only B
    // accepts makes B the writer of that type, even if A was remembered for it before.
    factoriesByType_[(*factory)->getType(key)] = *factory;
    return true;
}

bool MXFMetadataModelFactory::canCode(const std::type_info& type) {
    if (factoriesByType_.contains(type))
        return true;
    const auto* factory = search(getFactories(), [&](auto& candidate) { return candidate.canCode(type); });
    if (factory == nullptr)
        return false;
    factoriesByType_[type] = *factory;
    // Uses the key under which the factory writes this type, so that reading such a set back finds
    // the same factory.
    factoriesByKey_[(*factory)->getSetKey(type)] = *factory;
    return true;
}

MXFMetadataFactory::Parsed MXFMetadataModelFactory::parse(const MXFPrimedSet& set) {
    Parsed parsed = acceptedParser(set.key).parse(set);
    const MetadataRoot& object = util::present(parsed.first, "metadata factory has created object");
    for (auto key = object.beginDarkProperties(); key != object.endDarkProperties(); ++key)
        if (!object.isReferenceDarkProperty(*key) && isReferenceDarkProperty(set.key, *key))
            addDarkReference(parsed, *key);
    return parsed;
}

const std::type_info& MXFMetadataModelFactory::getType(const KLVKey& key) {
    return acceptedParser(key).getType(key);
}

MXFMetadataFactory::Coded MXFMetadataModelFactory::code(std::shared_ptr<const MetadataRoot> object) {
    const MetadataRoot& instance = util::present(object, "can handle metadata type");
    // `typeid` on the dereferenced object gives its dynamic type, which is what the factories are
    // remembered by. The null check has to come first.
    return acceptedCoder(typeid(instance)).code(object);
}

const MXFPrimerByLabel& MXFMetadataModelFactory::getSetPrimer(const std::type_info& type) {
    return acceptedCoder(type).getSetPrimer(type);
}

const KLVKey& MXFMetadataModelFactory::getSetKey(const std::type_info& type) {
    return acceptedCoder(type).getSetKey(type);
}

// By default no dark property is a reference. An override decides by the set key and the property
// key.
bool MXFMetadataModelFactory::isReferenceDarkProperty(const KLVKey&, const KLVKey&) {
    return false;
}

MXFMetadataFactory& MXFMetadataModelFactory::acceptedParser(const KLVKey& key) const {
    const auto entry = factoriesByKey_.find(key);
    util::check(entry != factoriesByKey_.end(), "can handle metadata set key");
    return *entry->second;
}

MXFMetadataFactory& MXFMetadataModelFactory::acceptedCoder(const std::type_info& type) const {
    const auto entry = factoriesByType_.find(type);
    util::check(entry != factoriesByType_.end(), "can handle metadata type");
    return *entry->second;
}

void MXFMetadataModelFactory::addDarkReference(Parsed& parsed, const KLVKey& propertyKey) {
    auto& [object, references] = parsed;
    try {
        // The pending reference is filed under the UID of its target and remembers which object
        // and property it belongs to.
        references.emplace(internalize<MXFUID>(object->getDarkProperty(propertyKey)),
                           std::make_shared<dangling_dark_ref_t<MetadataRoot>>(object, propertyKey));
    } catch (const util::assertion_failure& failure) {
        // A value that is not a valid UID adds no reference. The object is still returned with the
        // raw value, and the error is reported only if the handler is still alive.
        if (const auto handler = errorHandler_.lock())
            handler->error(modelMessage::invalidProperty,
                           "invalid reference dark property (" + toString(propertyKey) + ") value - " + failure.what());
    }
}

} // namespace vexa
