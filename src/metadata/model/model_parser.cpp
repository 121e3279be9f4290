/*
 * Builds a graph of linked metadata objects from a stream of primed sets and hands its roots to a
 * handler. The factory turns a set into an object plus the references that still have to be made;
 * whichever of referrer and target arrives second triggers the link, through objectsByUID_ or
 * pending_. startMetadata has to come first because it clears the state that the later calls
 * share. endMetadata reports what stayed unresolved or unowned. Duplicates and failed links go to
 * the optional error handler, and the parser itself carries on after them.
 */
#include "vexa/metadata/model/model_parser.h"

#include "metadata/model/messages.h"

namespace vexa {
namespace {

std::string about(const char* text, const MetadataRoot& object) {
    return std::string(text) + " - " + toString(object.getInstanceUID());
}

} // namespace

MXFMetadataModelParser::MXFMetadataModelParser(MXFMetadataModelHandler& handler, MXFMetadataFactory& factory)
    : handler_(handler), factory_(factory) {}

void MXFMetadataModelParser::setErrorHandler(ErrorHandler* handler) {
    errorHandler_ = handler;
}

void MXFMetadataModelParser::startMetadata() {
    roots_.clear();
    pending_.clear();
    objectsByUID_.clear();
    handler_.startMetadata();
}

void MXFMetadataModelParser::primer(const MXFPrimer&) {}

void MXFMetadataModelParser::extendPrimer(MXFPrimer&) {}

bool MXFMetadataModelParser::wantsPrimedSet(const KLVKey& key) {
    const bool known = factory_.canParse(key);
    if (!known)
        warning(modelMessage::unrecognizedSet, "unrecognized (dark) metadata - " + toString(key));
    return known;
}

void MXFMetadataModelParser::primedSet(const MXFPrimedSet& set) {
    // The object is registered before its own references are looked up, so a set that refers to
    // itself is found.
    const auto [object, references] = factory_.parse(set);
    util::checkPresent(object, "factory has created metadata object");
    addObject(object);
    addReferences(references);
}

void MXFMetadataModelParser::endMetadata() {
    // One warning is given however many references are left, and it names the first key. With no
    // roots handler_.model is skipped, but handler_.endMetadata still follows.
    if (!pending_.empty())
        warning(modelMessage::danglingReferences,
                "model has dangling references - " + toString(pending_.begin()->first));
    keepUnownedRoots();
    if (!roots_.empty())
        handler_.model(roots_);
    handler_.endMetadata();
}

void MXFMetadataModelParser::addObject(const std::shared_ptr<MetadataRoot>& object) {
    // On a duplicate, emplace keeps the first object, so later references go to that one. The
    // second becomes a root candidate without being offered to waiting references.
    if (!objectsByUID_.emplace(object->getInstanceUID(), object).second) {
        error(modelMessage::duplicateUID, about("duplicate MetadataRoot.instanceUID", *object));
        roots_.push_back(object);
        return;
    }
    resolvePendingReferencesTo(object);
    if (!object->hasOwner())
        roots_.push_back(object);
}

void MXFMetadataModelParser::addReferences(const PendingReferences& references) {
    for (const auto& [uid, reference] : references) {
        // Stored before the lookup and erased only after a successful link, so a reference without
        // a target, or with a refused one, still counts as dangling at the end.
        const auto entry = pending_.emplace(uid, reference);
        const auto target = objectsByUID_.find(uid);
        if (target != objectsByUID_.end() && resolve(*reference, target->second, Direction::backward))
            pending_.erase(entry);
    }
}

void MXFMetadataModelParser::resolvePendingReferencesTo(const std::shared_ptr<MetadataRoot>& target) {
    // Several references can wait for one UID. The iterator returned by erase continues the loop,
    // since the erased one is no longer valid.
    auto [entry, end] = pending_.equal_range(target->getInstanceUID());
    while (entry != end)
        entry = resolve(*entry->second, target, Direction::forward) ? pending_.erase(entry) : std::next(entry);
}

bool MXFMetadataModelParser::resolve(dangling_ref_base& reference, const std::shared_ptr<MetadataRoot>& target,
                                     Direction direction) {
    // Checked before linking, so a second strong reference is refused and the target keeps its
    // first owner. Weak references pass.
    if (reference.isStrong() && target->hasOwner()) {
        error(modelMessage::alreadyOwned, about("referenced object is already owned", *target));
        return false;
    }
    if (reference.isStrong() && direction == Direction::backward)
        warning(modelMessage::backwardReference, about("backward strong reference", *target));
    try {
        reference.resolve(target);
        return true;
    } catch (const util::assertion_failure& failure) {
        error(modelMessage::invalidReference, about("invalid reference", *target) + " - " + failure.what());
        return false;
    }
}

void MXFMetadataModelParser::keepUnownedRoots() {
    // Must precede the pruning, which would remove the evidence. If A, B and C arrive and C owns
    // A, roots_ starts as A, B, C: the error is raised, B and C remain, and the warning names C.
    if (!roots_.empty() && roots_.front()->hasOwner())
        error(modelMessage::firstObjectNotRoot, "first object is not model root");
    std::erase_if(roots_, [](const auto& object) { return object->hasOwner(); });
    if (roots_.size() > 1)
        warning(modelMessage::unreferencedObjects, about("unreferenced objects", *roots_[1]));
}

void MXFMetadataModelParser::warning(const util::uuid& id, const std::string& text) {
    if (errorHandler_ != nullptr)
        errorHandler_->warning(id, text);
}

void MXFMetadataModelParser::error(const util::uuid& id, const std::string& text) {
    if (errorHandler_ != nullptr)
        errorHandler_->error(id, text);
}

} // namespace vexa
