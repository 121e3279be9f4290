#pragma once

#include "vexa/metadata/model/metadata_factory.h"
#include "vexa/util/export.h"

#include <exception>
#include <memory>
#include <string>

namespace vexa {

struct PropertyRow;

/// The factory of one class of set. It reads and writes the instance UID and the dark properties; each derived class
/// adds one level of properties, most easily through `SetFactory`.
class VEXA_API MetadataRootFactory : public MXFMetadataFactory {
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
    MetadataRootFactory();

    /// The class that this factory makes.
    virtual const std::type_info& getType() const = 0;

    /// The key of its sets.
    virtual const KLVKey& getSetKey() const = 0;

    /// A new object of the class.
    virtual std::shared_ptr<MetadataRoot> create() = 0;

    /// An override reads its own properties and then calls its base.
    virtual void parseProperties(const MXFPropertyMap& properties, std::shared_ptr<MetadataRoot> object,
                                 PendingReferences& references);

    /// An override calls its base and then writes its own properties.
    virtual void codeProperties(std::shared_ptr<const MetadataRoot> object, MXFPropertyMap& properties,
                                MetadataChildren& children);

    /// Whether the set may have BER item lengths, which a value of 64 KiB or more needs. False unless overridden.
    virtual bool allowBERLengths();

    /// Where a constructor registers its properties. A label that no level has registered is read as a dark property.
    MXFPrimerByLabel& getSetPrimer() { return setPrimer_; }

    /// Empty when no handler is set or it no longer exists.
    std::shared_ptr<ErrorHandler> getErrorHandler() { return errorHandler_.lock(); }

    /// Reports that a required property is missing.
    void firePropertyRequiredError(const std::string& name);

    /// Reports that a property's value cannot be decoded.
    void firePropertyInternalizeError(const std::string& name, const std::exception& failure);

    /// Reads one property into an object of the row's class, or reports it as missing or invalid.
    void parseProperty(const PropertyRow& property, const MXFPropertyMap& properties,
                       const std::shared_ptr<MetadataRoot>& object, PendingReferences& references);

    /// Throws `util::assertion_failure` with "object is a " and the class's name unless `matches`.
    static void checkClass(bool matches, const char* className);

private:
    MXFPrimerByLabel setPrimer_;
    std::weak_ptr<ErrorHandler> errorHandler_;
};

} // namespace vexa
