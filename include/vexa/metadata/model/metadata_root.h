#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/map_key_iterator.h"
#include "vexa/util/uid.h"

#include <cstddef>
#include <cstdint>
#include <ios>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace vexa {

/// The base of every metadata set in memory: its identity, the properties that no factory knows (dark properties) and
/// its place in the tree that strong references form. Objects come from their class's `create` and are always held by
/// `std::shared_ptr`; a tree is not to be used from two threads at once.
class VEXA_API MetadataRoot : public std::enable_shared_from_this<MetadataRoot> {
    using DarkValue = std::variant<Bytes, std::shared_ptr<MetadataRoot>>;

public:
    /// Yields the label of each dark property.
    using DarkPropertyIterator = util::map_key_iterator<KLVKey, DarkValue>;

    MetadataRoot(const MetadataRoot&) = delete;
    MetadataRoot& operator=(const MetadataRoot&) = delete;

    /// Releases the tree below this object in a loop, so that no depth of nesting can overflow the stack.
    virtual ~MetadataRoot();

    /// @{
    /// The identity by which other sets refer to this one; random in a new object.
    const MXFUID& getInstanceUID() const { return instanceUID_; }
    void setInstanceUID(const MXFUID& uid) { instanceUID_ = uid; }
    /// @}

    /// @{
    /// Where the set's first item began in the stream it was read from. The getter throws when that is unknown.
    bool hasStartStreampos() const { return startStreampos_.has_value(); }
    const std::streampos& getStartStreampos() const;
    void setStartStreampos(const std::streampos& position) { startStreampos_ = position; }
    void removeStartStreampos() { startStreampos_.reset(); }
    /// @}

    /// @{
    /// The byte after the set in that stream. The getter throws when that is unknown.
    bool hasEndStreampos() const { return endStreampos_.has_value(); }
    const std::streampos& getEndStreampos() const;
    void setEndStreampos(const std::streampos& position) { endStreampos_ = position; }
    void removeEndStreampos() { endStreampos_.reset(); }
    /// @}

    /// Whether there is a dark property with this label, holding bytes or a reference.
    bool hasDarkProperty(const KLVKey& key) const;

    /// A dark property's bytes. Throws `util::assertion_failure` when it is absent or holds a reference.
    const Bytes& getDarkProperty(const KLVKey& key) const;

    /// Whether a dark property holds a strong reference. Throws `util::assertion_failure` when it is absent.
    bool isReferenceDarkProperty(const KLVKey& key) const;

    /// Stores bytes that are written as they are; an object held under this label is released.
    void setDarkProperty(const KLVKey& key, const Bytes& value);

    /// Drops the dark property, if there is one, and releases an object that it held.
    void removeDarkProperty(const KLVKey& key);

    /// @{
    /// The labels of the dark properties, in order.
    DarkPropertyIterator beginDarkProperties() const { return DarkPropertyIterator(darkProperties_.begin()); }
    DarkPropertyIterator endDarkProperties() const { return DarkPropertyIterator(darkProperties_.end()); }
    /// @}

    /// @{
    /// The object that holds this one by a strong reference; empty when there is none or it no longer exists.
    bool hasOwner() const { return !owner_.expired(); }
    std::shared_ptr<MetadataRoot> getOwner() { return owner_.lock(); }
    std::shared_ptr<const MetadataRoot> getOwner() const { return owner_.lock(); }
    /// @}

    /// @{
    /// The root of this object's tree: the object itself when nothing owns it.
    std::shared_ptr<MetadataRoot> getTopOwner();
    std::shared_ptr<const MetadataRoot> getTopOwner() const;
    /// @}

protected:
    MetadataRoot();

    /// Becomes the owner of `child`; see `swapOwnership`.
    void takeOwnership(const std::shared_ptr<MetadataRoot>& child) { swapOwnership(nullptr, child); }

    /// Stops being the owner of `child`; see `swapOwnership`.
    void releaseOwnership(const std::shared_ptr<MetadataRoot>& child) { swapOwnership(child, nullptr); }

    /// Gives up `oldChild` and becomes the owner of `newChild`; either may be empty. Throws `util::assertion_failure`,
    /// having changed nothing, when `oldChild` is not this object's, `newChild` has an owner or would close a cycle.
    void swapOwnership(const std::shared_ptr<MetadataRoot>& oldChild, const std::shared_ptr<MetadataRoot>& newChild);

private:
    friend class MetadataRootFactory;
    friend class StrongReference;
    friend class StrongReferenceArray;
    template <typename Owner>
    friend class dangling_dark_ref_t;

    const DarkValue& darkProperty(const KLVKey& key) const;
    std::shared_ptr<MetadataRoot> darkChild(const KLVKey& key) const;
    std::shared_ptr<MetadataRoot> getReferenceDarkProperty(const KLVKey& key) const;
    void setReferenceDarkProperty(const KLVKey& key, const std::shared_ptr<MetadataRoot>& target);

    std::shared_ptr<MetadataRoot> nextAncestor();
    std::shared_ptr<MetadataRoot> findTopOwnerAndLeaveShortcuts();
    void leaveOwner() noexcept;

    /// Takes over a child of this dying object, to be destroyed by the loop of the outermost destructor.
    void dispose(std::shared_ptr<MetadataRoot> child) noexcept;

    std::weak_ptr<MetadataRoot> owner_;
    MXFUID instanceUID_;
    std::map<KLVKey, DarkValue> darkProperties_;
    std::optional<std::streampos> startStreampos_;
    std::optional<std::streampos> endStreampos_;

    // A file can make the cycle check climb a deep tree for every reference, so each climb leaves shortcuts to the top.
    // A shortcut holds as long as nothing has left the tree below the ancestor that it leads to.
    std::weak_ptr<MetadataRoot> shortcut_;
    std::uint64_t departuresAtShortcut_ = 0;
    std::uint64_t departures_ = 0;

    // Objects that wait for destruction form a linked list, because a destructor must not need to allocate.
    std::shared_ptr<MetadataRoot> nextDisposed_;
    std::shared_ptr<MetadataRoot>* disposalList_ = &nextDisposed_;
};

} // namespace vexa
