#pragma once

#include "vexa/metadata/model/property_name.h"
#include "vexa/metadata/model/strong_reference.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

/// \file
/// Declares the properties of a set class, the kit's or an application's. One line in the public section gives a
/// property its member, its accessors and a nested type `StemProperty`; one row in the factory's table (`row` in
/// set_factory.h) then reads and writes it.
///
///     class Slate : public DescriptiveMetadataFramework {
///     public:
///         VEXA_SET(Slate)
///         static std::shared_ptr<Slate> create() { return std::shared_ptr<Slate>(new Slate); }
///
///         VEXA_REQUIRED(std::uint16_t, Take, take, 1)
///         VEXA_OPTIONAL(std::wstring, Scene, scene)
///
///     protected:
///         Slate() = default;
///     };
///
/// `Stem` is the property as accessors spell it and `name` as exceptions and reports do. Reading an absent property, a
/// bad index and refused ownership throw `util::assertion_failure` and change nothing.

namespace vexa {

/// How a property is held and written.
enum class PropertyKind { value, strongReference, weakReference, referenceArray };

} // namespace vexa

// clang-format off

/// Names the class for the properties that follow and for its factory.
#define VEXA_SET(Class)                                                                                                \
    using SetClass = Class;                                                                                            \
    static constexpr const char* className() { return #Class; }

/// A value that is always there: `getStem`, `setStem`. Further arguments are its value in a new object.
#define VEXA_REQUIRED(Type, Stem, name, ...)                                                                           \
private:                                                                                                               \
    Type name##_{__VA_ARGS__};                                                                                         \
public:                                                                                                                \
    const Type& get##Stem() const { return name##_; }                                                                  \
    void set##Stem(const Type& newValue) { name##_ = newValue; }                                                       \
    VEXA_DESCRIBE_PROPERTY(Type, Stem, name, value, true, )

/// A value that a new object lacks: `hasStem`, `getStem`, `setStem`, `removeStem`.
#define VEXA_OPTIONAL(Type, Stem, name)                                                                                \
private:                                                                                                               \
    std::optional<Type> name##_;                                                                                       \
public:                                                                                                                \
    bool has##Stem() const { return name##_.has_value(); }                                                             \
    const Type& get##Stem() const {                                                                                    \
        Stem##Property::fullName().checkPresent(has##Stem());                                                          \
        return *name##_;                                                                                               \
    }                                                                                                                  \
    void set##Stem(const Type& newValue) { name##_ = newValue; }                                                       \
    void remove##Stem() { name##_.reset(); }                                                                           \
    VEXA_DESCRIBE_PROPERTY(Type, Stem, name, value, false, )

/// A child that must be set before the object can be written: `getStem`, `setStem`.
#define VEXA_REFERENCE(Target, Stem, name)                                                                             \
private:                                                                                                               \
    ::vexa::StrongReference name##_{*this};                                                                            \
public:                                                                                                                \
    std::shared_ptr<Target> get##Stem() { return std::static_pointer_cast<Target>(name##_.get()); }                    \
    std::shared_ptr<const Target> get##Stem() const { return std::static_pointer_cast<Target>(name##_.get()); }        \
    void set##Stem(std::shared_ptr<Target> target) { name##_.set(std::move(target)); }                                 \
    VEXA_DESCRIBE_PROPERTY(Target, Stem, name, strongReference, true,                                                  \
                           static constexpr auto setter() { return &Set::set##Stem; })

/// A child that may be absent: `hasStem`, `getStem`, `setStem`, `removeStem`. Removing it leaves its owner record.
#define VEXA_OPTIONAL_REFERENCE(Target, Stem, name)                                                                    \
private:                                                                                                               \
    ::vexa::StrongReference name##_{*this};                                                                            \
public:                                                                                                                \
    bool has##Stem() const { return name##_.isPresent(); }                                                             \
    std::shared_ptr<const Target> get##Stem() const {                                                                  \
        Stem##Property::fullName().checkPresent(has##Stem());                                                          \
        return std::static_pointer_cast<Target>(name##_.get());                                                        \
    }                                                                                                                  \
    std::shared_ptr<Target> get##Stem() { return std::const_pointer_cast<Target>(std::as_const(*this).get##Stem()); }  \
    void set##Stem(std::shared_ptr<Target> target) { name##_.set(std::move(target)); }                                 \
    void remove##Stem() { name##_.remove(); }                                                                          \
    VEXA_DESCRIBE_PROPERTY(Target, Stem, name, strongReference, false,                                                 \
                           static constexpr auto setter() { return &Set::set##Stem; })

/// An optional reference to an object that another set owns: `hasStem`, `getStem`, `setStem`, `removeStem`. A target
/// that no longer exists reads as an empty pointer.
#define VEXA_WEAK_REFERENCE(Target, Stem, name)                                                                        \
private:                                                                                                               \
    std::optional<std::weak_ptr<Target>> name##_;                                                                      \
public:                                                                                                                \
    bool has##Stem() const { return name##_.has_value(); }                                                             \
    std::shared_ptr<const Target> get##Stem() const {                                                                  \
        Stem##Property::fullName().checkPresent(has##Stem());                                                          \
        return name##_->lock();                                                                                        \
    }                                                                                                                  \
    std::shared_ptr<Target> get##Stem() { return std::const_pointer_cast<Target>(std::as_const(*this).get##Stem()); }  \
    void set##Stem(std::shared_ptr<Target> target) { name##_ = target; }                                               \
    void remove##Stem() { name##_.reset(); }                                                                           \
    VEXA_DESCRIBE_PROPERTY(Target, Stem, name, weakReference, false,                                                   \
                           static constexpr auto setter() { return &Set::set##Stem; })

/// An ordered list of children: `getStemCount`, `getStemAt`, `insertStemAt`, `addStem`, `removeStemAt`. `element` names
/// an element when an empty one stops the coding.
#define VEXA_REFERENCE_ARRAY(Target, Stem, name, element) VEXA_ARRAY_ACCESSORS(Target, Stem, name, element, true)

/// Such a list that is absent until the first insertion; it adds `hasPlural` and `removePlural`, which leaves the owner
/// records of the children.
#define VEXA_OPTIONAL_REFERENCE_ARRAY(Target, Stem, Plural, name, element)                                             \
    VEXA_ARRAY_ACCESSORS(Target, Stem, name, element, false)                                                           \
    bool has##Plural() const { return name##_.isPresent(); }                                                           \
    void remove##Plural() { name##_.remove(); }

/// \cond INTERNAL
#define VEXA_ARRAY_ACCESSORS(Target, Stem, name, element, required)                                                    \
private:                                                                                                               \
    ::vexa::StrongReferenceArray name##_{*this, {className(), #name}, required};                                       \
public:                                                                                                                \
    std::size_t get##Stem##Count() const { return name##_.count(); }                                                   \
    std::shared_ptr<Target> get##Stem##At(std::size_t index) {                                                         \
        return std::static_pointer_cast<Target>(name##_.at(index));                                                    \
    }                                                                                                                  \
    std::shared_ptr<const Target> get##Stem##At(std::size_t index) const {                                             \
        return std::static_pointer_cast<Target>(name##_.at(index));                                                    \
    }                                                                                                                  \
    void insert##Stem##At(std::size_t index, std::shared_ptr<Target> target) {                                         \
        name##_.insert(index, std::move(target));                                                                      \
    }                                                                                                                  \
    void add##Stem(std::shared_ptr<Target> target) { name##_.add(std::move(target)); }                                 \
    void remove##Stem##At(std::size_t index) { name##_.removeAt(index); }                                              \
    VEXA_DESCRIBE_PROPERTY(Target, Stem, name, referenceArray, required,                                               \
                           static constexpr auto inserter() { return &Set::insert##Stem##At; }                         \
                           static constexpr const char* elementName() { return #element; })

#define VEXA_DESCRIBE_PROPERTY(Type, Stem, name, propertyKind, required, extraMembers)                                 \
    struct Stem##Property {                                                                                            \
        using Set = SetClass;                                                                                          \
        using Value = Type;                                                                                            \
        static constexpr ::vexa::PropertyKind kind() { return ::vexa::PropertyKind::propertyKind; }                    \
        static constexpr bool isRequired() { return required; }                                                        \
        static constexpr ::vexa::PropertyName fullName() { return {Set::className(), #name}; }                         \
        static constexpr auto member() { return &Set::name##_; }                                                       \
        extraMembers                                                                                                   \
    };
/// \endcond

// clang-format on
