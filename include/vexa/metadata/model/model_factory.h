#pragma once

#include "vexa/metadata/model/metadata_factory.h"
#include "vexa/util/export.h"

#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace vexa {

/// Factories in the order in which a registry asks them.
using MetadataFactories = std::vector<std::shared_ptr<MXFMetadataFactory>>;

/// A registry: it hands each call to the first of its factories that accepts the key or the type. `canParse` and
/// `canCode` remember that factory under the key and under its type, replacing what an earlier question left there;
/// the other calls answer only for what they accepted. Registries nest, and a copy shares the factories of the
/// original.
class VEXA_API MXFMetadataModelFactory : public MXFMetadataFactory {
public:
    void setErrorHandler(std::shared_ptr<ErrorHandler> handler) override;
    bool canParse(const KLVKey& key) override;
    Parsed parse(const MXFPrimedSet& set) override;
    const std::type_info& getType(const KLVKey& key) override;
    bool canCode(const std::type_info& type) override;
    Coded code(std::shared_ptr<const MetadataRoot> object) override;
    const MXFPrimerByLabel& getSetPrimer(const std::type_info& type) override;
    const KLVKey& getSetKey(const std::type_info& type) override;

protected:
    /// The factories in the order in which they are asked. The list must never change, and no entry may be empty.
    virtual const MetadataFactories& getFactories() = 0;

    /// Whether a dark property of such a set holds a strong reference, which is then resolved on reading and followed
    /// on writing. False unless overridden.
    virtual bool isReferenceDarkProperty(const KLVKey& setKey, const KLVKey& propertyKey);

private:
    MXFMetadataFactory& acceptedParser(const KLVKey& key) const;
    MXFMetadataFactory& acceptedCoder(const std::type_info& type) const;
    void addDarkReference(Parsed& parsed, const KLVKey& propertyKey);

    std::map<KLVKey, std::shared_ptr<MXFMetadataFactory>> factoriesByKey_;
    std::map<std::type_index, std::shared_ptr<MXFMetadataFactory>> factoriesByType_;
    std::weak_ptr<ErrorHandler> errorHandler_;
};

/// A registry that is given its list.
class VEXA_API ListedModelFactory : public MXFMetadataModelFactory {
public:
    /// Shares the factories; an earlier one wins over a later one.
    explicit ListedModelFactory(MetadataFactories factories) : factories_(std::move(factories)) {}

protected:
    const MetadataFactories& getFactories() override { return factories_; }

private:
    MetadataFactories factories_;
};

/// A list of one new factory of each class.
template <typename... Factories>
MetadataFactories makeFactories() {
    return {std::make_shared<Factories>()...};
}

} // namespace vexa
