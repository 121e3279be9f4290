/*
 * Holds strong references to child objects, singly or in an array, and involves owner_ when
 * children are set, inserted or destroyed. Presence is a flag of its own, so an array can be
 * present and empty, as after removeAt takes the last element.
 */
#include "vexa/metadata/model/strong_reference.h"

#include <utility>

namespace vexa {

StrongReference::~StrongReference() {
    owner_.dispose(std::move(child_));
}

void StrongReference::set(std::shared_ptr<MetadataRoot> child) {
    // Needs both the old and the new child, so it runs before child_ is overwritten.
    owner_.swapOwnership(child_, child);
    child_ = std::move(child);
    present_ = true;
}

void StrongReference::remove() {
    child_.reset();
    present_ = false;
}

StrongReferenceArray::~StrongReferenceArray() {
    for (auto& child : children_)
        owner_.dispose(std::move(child));
}

std::size_t StrongReferenceArray::count() const {
    name_.checkPresent(present_);
    return children_.size();
}

const std::shared_ptr<MetadataRoot>& StrongReferenceArray::at(std::size_t index) const {
    // count() fails first if the array is absent, so the index is compared only for a present one.
    name_.checkIndex(index < count());
    return children_[index];
}

void StrongReferenceArray::insert(std::size_t index, std::shared_ptr<MetadataRoot> child) {
    // An index equal to the size appends. The size is read directly because count() would reject
    // the first insert into an absent array.
    name_.checkIndex(index <= children_.size());
    owner_.takeOwnership(child);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    present_ = true;
}

void StrongReferenceArray::add(std::shared_ptr<MetadataRoot> child) {
    insert(children_.size(), std::move(child));
}

void StrongReferenceArray::removeAt(std::size_t index) {
    owner_.releaseOwnership(at(index));
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

void StrongReferenceArray::remove() {
    children_.clear();
    present_ = false;
}

} // namespace vexa
