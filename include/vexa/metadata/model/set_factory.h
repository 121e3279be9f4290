#pragma once

#include "vexa/metadata/model/metadata_root_factory.h"
#include "vexa/metadata/model/property_row.h"

#include <array>
#include <memory>
#include <span>
#include <typeinfo>

namespace vexa {

/// The factory level that reads and writes the properties that the abstract class `Set` declares, from a table with one
/// `row` for each. `Base` is the factory of the class's base.
template <typename Set, typename Base>
class AbstractSetFactory : public Base {
public:
    /// The key under which a class is written; named again so that the protected getSetKey() does not hide it.
    using MetadataRootFactory::getSetKey;
    /// The class that `parse` makes of sets with a key; named again so that the protected getType() does not hide it.
    using MetadataRootFactory::getType;

protected:
    /// The rows of this level, in the order in which they are read and written.
    using Table = std::span<const PropertyRowOf<Set>>;

    /// The table is not copied: it is a constant that outlives the factory.
    explicit AbstractSetFactory(const KLVKey& setKey, Table table = {}) : setKey_(setKey), table_(table) {
        for (const PropertyRow& property : table_) {
            this->getSetPrimer().emplace(property.label, property.tag);
        }
    }

    /// The class `Set`.
    const std::type_info& getType() const override { return typeid(Set); }
    /// The key given to the constructor.
    const KLVKey& getSetKey() const override { return setKey_; }

    /// Reads the properties of this level's rows, reporting a missing required one or an invalid one to the error
    /// handler, and then those of `Base`. Throws `util::assertion_failure` unless the object is a `Set`.
    void parseProperties(const MXFPropertyMap& properties, std::shared_ptr<MetadataRoot> object,
                         PendingReferences& references) override {
        checkObject(object.get());
        for (const PropertyRow& property : table_) {
            this->parseProperty(property, properties, object, references);
        }
        Base::parseProperties(properties, object, references);
    }

    /// Writes the properties of `Base` and then those of this level's rows. Throws `util::assertion_failure` unless the
    /// object is a `Set`.
    void codeProperties(std::shared_ptr<const MetadataRoot> object, MXFPropertyMap& properties,
                        MetadataChildren& children) override {
        checkObject(object.get());
        Base::codeProperties(object, properties, children);
        for (const PropertyRow& property : table_) {
            property.code(property, *object, properties, children);
        }
    }

    /// Throws `util::assertion_failure` unless the object is a `Set`.
    static void checkObject(const MetadataRoot* object) {
        MetadataRootFactory::checkClass(dynamic_cast<const Set*>(object) != nullptr, Set::className());
    }

private:
    KLVKey setKey_;
    Table table_;
};

/// The same for a class that has a `create`. With the class of the example in property.h:
///
///     constexpr std::array slateTable{
///         row<Slate::TakeProperty>(dynamicTag, takeLabel),
///         row<Slate::SceneProperty>(dynamicTag, sceneLabel),
///     };
///
///     class SlateFactory : public SetFactory<Slate, DescriptiveMetadataFrameworkFactory> {
///     public:
///         SlateFactory() : SetFactory(slateKey, slateTable) {}
///     };
template <typename Set, typename Base>
class SetFactory : public AbstractSetFactory<Set, Base> {
protected:
    /// The table is not copied: it is a constant that outlives the factory.
    explicit SetFactory(const KLVKey& setKey, std::span<const PropertyRowOf<Set>> table = {})
        : AbstractSetFactory<Set, Base>(setKey, table) {}

    /// A new object from `Set::create()`.
    std::shared_ptr<MetadataRoot> create() override { return Set::create(); }
};

} // namespace vexa
