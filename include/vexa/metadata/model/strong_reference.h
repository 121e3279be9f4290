#pragma once

#include "vexa/metadata/model/metadata_root.h"
#include "vexa/metadata/model/property_name.h"
#include "vexa/util/export.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa {

/// The member of a set that holds one child and keeps the child's owner record up to date.
class VEXA_API StrongReference {
public:
    /// `owner` is the set of which this is a member.
    explicit StrongReference(MetadataRoot& owner) : owner_(owner) {}
    StrongReference(const StrongReference&) = delete;
    StrongReference& operator=(const StrongReference&) = delete;
    ~StrongReference();

    /// Whether `set` has been called, even with an empty pointer, since construction or `remove`.
    bool isPresent() const { return present_; }

    /// The child; empty when there is none.
    const std::shared_ptr<MetadataRoot>& get() const { return child_; }

    /// Replaces the child. Fails as `MetadataRoot::swapOwnership` does.
    void set(std::shared_ptr<MetadataRoot> child);

    /// Drops the child, whose owner record stays as it is.
    void remove();

private:
    MetadataRoot& owner_;
    std::shared_ptr<MetadataRoot> child_;
    bool present_ = false;
};

/// The member of a set that holds an ordered list of children and keeps their owner records up to date. Operations
/// throw `util::assertion_failure`, having changed nothing, for an absent list, a bad index or refused ownership.
class VEXA_API StrongReferenceArray {
public:
    /// `owner` is the set of which this is a member; an optional list starts with `present` false.
    StrongReferenceArray(MetadataRoot& owner, PropertyName name, bool present)
        : owner_(owner), name_(name), present_(present) {}
    StrongReferenceArray(const StrongReferenceArray&) = delete;
    StrongReferenceArray& operator=(const StrongReferenceArray&) = delete;
    ~StrongReferenceArray();

    /// Whether the list exists, even if empty.
    bool isPresent() const { return present_; }
    /// The number of children.
    std::size_t count() const;
    /// The child at `index`, which may be empty.
    const std::shared_ptr<MetadataRoot>& at(std::size_t index) const;

    /// Inserts before `index`. An absent list counts as empty and becomes present.
    void insert(std::size_t index, std::shared_ptr<MetadataRoot> child);

    /// Inserts at the end.
    void add(std::shared_ptr<MetadataRoot> child);

    /// Releases one child.
    void removeAt(std::size_t index);

    /// Makes the list absent and drops the children, whose owner records stay as they are.
    void remove();

private:
    MetadataRoot& owner_;
    PropertyName name_;
    std::vector<std::shared_ptr<MetadataRoot>> children_;
    bool present_;
};

} // namespace vexa
