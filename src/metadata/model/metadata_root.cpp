/*
 * Keeps the ownership tree of metadata objects and their dark properties, which are either raw
 * bytes or references to owned children. An object has at most one owner, and `swapOwnership()` is
 * where a child gains one, after checks that rule out a second owner and cycles. Finding the top
 * owner is sped up by shortcuts, which the `departures_` counters invalidate when an object
 * leaves. Destruction works through a list instead of recursing.
 */
#include "vexa/metadata/model/metadata_root.h"

#include "vexa/util/check.h"

#include <utility>

namespace vexa {

MetadataRoot::MetadataRoot() = default;

MetadataRoot::~MetadataRoot() {
    // Children held elsewhere outlive this object. Counting its departure in the ancestors
    // invalidates any shortcut that led from those children through this object.
    leaveOwner();
    for (auto& [key, value] : darkProperties_)
        if (auto* child = std::get_if<std::shared_ptr<MetadataRoot>>(&value))
            dispose(std::move(*child));
    // Only the outermost destructor finds anything here: the objects that it destroys add their children to its list.
    while (const auto object = std::exchange(nextDisposed_, nullptr)) {
        // The rest of the chain is taken off the object first. Otherwise its own destructor would
        // find that chain and recurse.
        nextDisposed_ = std::move(object->nextDisposed_);
        // With the last reference here, the object dies at the end of this pass and puts its
        // children on this list. An object that someone else holds lives on and must not keep a
        // pointer to the list of a destroyed one.
        if (object.use_count() == 1)
            object->disposalList_ = &nextDisposed_;
    }
}

void MetadataRoot::dispose(std::shared_ptr<MetadataRoot> child) noexcept {
    // Only the last reference needs the list; in other cases dropping `child` destroys nothing.
    if (child.use_count() != 1)
        return;
    child->nextDisposed_ = std::move(*disposalList_);
    *disposalList_ = std::move(child);
}

const std::streampos& MetadataRoot::getStartStreampos() const {
    return util::present(startStreampos_, "metadata object streampos is present");
}

const std::streampos& MetadataRoot::getEndStreampos() const {
    return util::present(endStreampos_, "metadata object streampos is present");
}

bool MetadataRoot::hasDarkProperty(const KLVKey& key) const {
    return darkProperties_.contains(key);
}

const Bytes& MetadataRoot::getDarkProperty(const KLVKey& key) const {
    return util::present(std::get_if<Bytes>(&darkProperty(key)), "property is a non-reference value");
}

bool MetadataRoot::isReferenceDarkProperty(const KLVKey& key) const {
    return !std::holds_alternative<Bytes>(darkProperty(key));
}

void MetadataRoot::setDarkProperty(const KLVKey& key, const Bytes& value) {
    // A child stored under the key has to lose its owner before its entry is overwritten, or it
    // could not be attached anywhere else.
    releaseOwnership(darkChild(key));
    darkProperties_.insert_or_assign(key, value);
}

void MetadataRoot::removeDarkProperty(const KLVKey& key) {
    releaseOwnership(darkChild(key));
    darkProperties_.erase(key);
}

const MetadataRoot::DarkValue& MetadataRoot::darkProperty(const KLVKey& key) const {
    const auto entry = darkProperties_.find(key);
    util::check(entry != darkProperties_.end(), "dark property is present");
    return entry->second;
}

// Gives null for an absent key or a raw value, which `swapOwnership()` takes as no child.
std::shared_ptr<MetadataRoot> MetadataRoot::darkChild(const KLVKey& key) const {
    return hasDarkProperty(key) && isReferenceDarkProperty(key) ? getReferenceDarkProperty(key) : nullptr;
}

std::shared_ptr<MetadataRoot> MetadataRoot::getReferenceDarkProperty(const KLVKey& key) const {
    const auto* child = std::get_if<std::shared_ptr<MetadataRoot>>(&darkProperty(key));
    util::checkPresent(child, "property is a reference value");
    util::checkPresent(*child, "property is a T reference value");
    return *child;
}

void MetadataRoot::setReferenceDarkProperty(const KLVKey& key, const std::shared_ptr<MetadataRoot>& target) {
    // Ownership changes first, so a failed check leaves the stored property as it was. Setting the
    // child that is already there fails too, because it still has an owner.
    swapOwnership(darkChild(key), target);
    darkProperties_.insert_or_assign(key, target);
}

std::shared_ptr<MetadataRoot> MetadataRoot::getTopOwner() {
    return std::const_pointer_cast<MetadataRoot>(std::as_const(*this).getTopOwner());
}

std::shared_ptr<const MetadataRoot> MetadataRoot::getTopOwner() const {
    auto top = shared_from_this();
    while (auto owner = top->getOwner())
        top = std::move(owner);
    return top;
}

std::shared_ptr<MetadataRoot> MetadataRoot::nextAncestor() {
    auto ancestor = shortcut_.lock();
    // A shortcut counts only while the ancestor's counter is unchanged. If it was stored at 3 and
    // something below that ancestor has left since, the counter is at least 4 and the walk goes by
    // the direct owner.
    return ancestor && ancestor->departures_ == departuresAtShortcut_ ? ancestor : getOwner();
}

std::shared_ptr<MetadataRoot> MetadataRoot::findTopOwnerAndLeaveShortcuts() {
    auto top = shared_from_this();
    while (auto ancestor = top->nextAncestor())
        top = std::move(ancestor);
    for (auto object = shared_from_this(); object != top;) {
        // Has to be read before the shortcut is replaced; afterwards it would be `top`, and the
        // objects in between would get no shortcut. For a chain a, b, c, top, all of a, b and c
        // end up pointing to top.
        auto ancestor = object->nextAncestor();
        object->shortcut_ = top;
        object->departuresAtShortcut_ = top->departures_;
        object = std::move(ancestor);
    }
    return top;
}

void MetadataRoot::leaveOwner() noexcept {
    // Every ancestor loses the whole subtree, so all their counters go up. This must precede the
    // reset of `owner_`, where the walk starts.
    for (auto ancestor = getOwner(); ancestor; ancestor = ancestor->getOwner())
        ++ancestor->departures_;
    owner_.reset();
}

void MetadataRoot::swapOwnership(const std::shared_ptr<MetadataRoot>& oldChild,
                                 const std::shared_ptr<MetadataRoot>& newChild) {
    // With nothing to change, it returns before `shared_from_this()`, which needs an object held
    // by a shared pointer.
    if (!oldChild && !newChild)
        return;
    const auto self = shared_from_this();
    if (oldChild)
        util::check(oldChild->getOwner() == self, "current owner is this");
    if (newChild) {
        util::check(!newChild->hasOwner(), "object is not owned");
        // As the new child has no owner, it can own this object only by being its top owner, so
        // one comparison rules out a cycle. It also refuses an object as its own child.
        util::check(newChild != findTopOwnerAndLeaveShortcuts(), "object does not own this");
        newChild->owner_ = self;
    }
    if (oldChild)
        oldChild->leaveOwner();
}

} // namespace vexa
