#pragma once

#include "vexa/metadata/model/metadata_root.h"
#include "vexa/util/check.h"
#include "vexa/util/export.h"

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vexa {

/// A reference that has been read as an instance UID and waits for the object with that UID.
class VEXA_API dangling_ref_base {
public:
    virtual ~dangling_ref_base() = default;

    /// Whether the referring object will own the target.
    virtual bool isStrong() const = 0;

    /// Stores the target in the referring object. Throws `util::assertion_failure` when it does not fit there.
    virtual void resolve(std::shared_ptr<MetadataRoot> target) = 0;

protected:
    /// The target as a `Target`. Throws `util::assertion_failure` when it is empty or of another class.
    template <typename Target>
    static std::shared_ptr<Target> castTarget(const std::shared_ptr<MetadataRoot>& target) {
        auto result = std::dynamic_pointer_cast<Target>(target);
        util::check(result != nullptr, "object is value type");
        return result;
    }
};

/// Waiting references by the instance UID of their targets.
using PendingReferences = std::multimap<MXFUID, std::shared_ptr<dangling_ref_base>>;

/// A single reference, resolved by calling a setter of its owner.
template <typename Owner, typename Target>
class dangling_ref_t : public dangling_ref_base {
public:
    /// The member that receives the target.
    using Setter = void (Owner::*)(std::shared_ptr<Target>);

    /// Keeps `owner` alive; `strong` tells whether the setter takes ownership.
    dangling_ref_t(std::shared_ptr<Owner> owner, Setter setter, bool strong)
        : owner_(std::move(owner)), setter_(setter), strong_(strong) {}

    bool isStrong() const override { return strong_; }
    void resolve(std::shared_ptr<MetadataRoot> target) override { ((*owner_).*setter_)(castTarget<Target>(target)); }

private:
    std::shared_ptr<Owner> owner_;
    Setter setter_;
    bool strong_;
};

/// Tells where each element of a reference array belongs among those resolved so far.
class VEXA_API ArrayResolution {
public:
    /// Lengthens the array by an unresolved element and gives its position.
    std::size_t addElement();

    /// Whether the element at `position` has been inserted.
    bool isResolved(std::size_t position) const { return resolved_[position]; }

    /// The index at which the unresolved element at `position` is to be inserted.
    std::size_t countResolvedBefore(std::size_t position) const;

    /// Records that the element at `position` has been inserted.
    void markResolved(std::size_t position);

private:
    std::vector<bool> resolved_;
    std::size_t resolvedPrefix_ = 0;
};

/// One element of a reference array. In whatever order the elements are resolved, they end in the order of the file.
template <typename Owner, typename Target>
class dangling_vector_ref_t : public dangling_ref_base {
public:
    /// The member that receives the index and the target.
    using Inserter = void (Owner::*)(std::size_t, std::shared_ptr<Target>);

    /// `previous` is the record of the element before this one, and empty for the first.
    dangling_vector_ref_t(std::shared_ptr<Owner> owner, Inserter inserter,
                          const std::shared_ptr<dangling_vector_ref_t>& previous, bool strong)
        : owner_(std::move(owner)), inserter_(inserter),
          array_(previous ? previous->array_ : std::make_shared<ArrayResolution>()), position_(array_->addElement()),
          strong_(strong) {}

    bool isStrong() const override { return strong_; }

    void resolve(std::shared_ptr<MetadataRoot> target) override {
        util::check(!array_->isResolved(position_), "is still dangling");
        ((*owner_).*inserter_)(array_->countResolvedBefore(position_), castTarget<Target>(target));
        array_->markResolved(position_);
    }

private:
    std::shared_ptr<Owner> owner_;
    Inserter inserter_;
    std::shared_ptr<ArrayResolution> array_;
    std::size_t position_;
    bool strong_;
};

/// A strong reference in a dark property.
template <typename Owner>
class dangling_dark_ref_t : public dangling_ref_base {
public:
    /// Keeps `owner` alive; `key` is the label of the property.
    dangling_dark_ref_t(std::shared_ptr<Owner> owner, const KLVKey& key) : owner_(std::move(owner)), key_(key) {}

    bool isStrong() const override { return true; }

    void resolve(std::shared_ptr<MetadataRoot> target) override {
        owner_->setReferenceDarkProperty(key_, castTarget<MetadataRoot>(target));
    }

private:
    std::shared_ptr<Owner> owner_;
    KLVKey key_;
};

} // namespace vexa
