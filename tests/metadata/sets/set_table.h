#pragma once

#include "support/bytes.h"
#include "support/failure.h"
#include "support/recording_error_handler.h"
#include "vexa/metadata/default_factory.h"
#include "vexa/metadata/model/metadata_root.h"
#include "vexa/util/value_coder.h"

#include <gmock/gmock.h>

#include <functional>

namespace vexa::test {

/// The default registry, asked in the order that it demands, with the texts of its reports.
class SetCoder {
public:
    SetCoder() { registry_->setErrorHandler(errors_); }

    MXFPrimedSet code(const std::shared_ptr<const MetadataRoot>& object) {
        const MetadataRoot& set = *object;
        util::check(registry_->canCode(typeid(set)), "registry knows the class");
        return registry_->code(object).first;
    }

    std::shared_ptr<MetadataRoot> parse(const MXFPrimedSet& set) {
        util::check(registry_->canParse(set.key), "registry knows the key");
        errors_->reports.clear();
        return registry_->parse(set).first;
    }

    template <typename Set>
    std::shared_ptr<Set> parseAs(const MXFPrimedSet& set) {
        const auto object = std::dynamic_pointer_cast<Set>(parse(set));
        util::checkPresent(object, "object has the expected class");
        return object;
    }

    /// The header metadata that holds `root` and its children; expects that `modelSize` foretells its size.
    Bytes write(const std::shared_ptr<MetadataRoot>& root);

    /// The only root of that header metadata.
    std::shared_ptr<MetadataRoot> read(const Bytes& bytes);

    /// The reports of the last `parse` or `read`.
    const std::vector<std::string>& reports() const { return errors_->reports; }

    MXFMetadataFactory& registry() { return *registry_; }

private:
    std::shared_ptr<RecordingErrorHandler> errors_ = std::make_shared<RecordingErrorHandler>();
    std::shared_ptr<MXFMetadataFactory> registry_ = createVEXADefaultMetadataFactory();
};

/// The report about a required property that is absent.
std::string missing(const std::string& property);

/// The report about a property whose decoder failed the check `condition`.
std::string invalid(const std::string& property, const std::string& condition);

/// The property label with these bytes from the version on.
KLVKey propertyLabel(const std::string& tail);

/// Holds a class and its factory against a table of properties, given row by row in the order of parsing.
class SetTable {
public:
    /// One property, with a sample value hidden in the functions.
    struct Row {
        std::string stem;
        std::uint16_t tag;
        KLVKey label;
        Bytes bytes;
        std::function<void(MetadataRoot&)> setSample;
        std::function<bool(const MetadataRoot&)> holdsSample;
        std::function<bool(const MetadataRoot&)> has = {}; ///< Empty for a required property.
        std::function<void(MetadataRoot&)> remove = {};
    };

    /// `object` is new; `className` is that of the level under test, and `key` is the set key from byte 4 on.
    SetTable(std::shared_ptr<MetadataRoot> object, std::string className, const std::string& key);

    /// Checks the tag and the initial presence, and that setting the sample changes this property's bytes alone.
    void add(Row row);

    /// Checks the set with all rows present and with all absent.
    void verify();

private:
    std::string nameOf(const Row& row) const;
    void verifyRoundTrip();
    void verifyReports();
    void verifyRemoval();

    SetCoder coder_;
    std::shared_ptr<MetadataRoot> object_;
    std::string className_;
    std::vector<Row> rows_;
};

/// Whether a getter's result has the type and the value of `sample`.
template <typename T>
bool sameValue(const T& value, const T& sample) {
    return value == sample;
}

} // namespace vexa::test

/// Starts the table of the properties that `Level` declares, tested on an object of `Class`.
#define LEVEL_TABLE(Level, Class, key)                                                                                 \
    using Set [[maybe_unused]] = Level;                                                                                \
    ::vexa::test::SetTable table(Class::create(), #Level, key)

#define SET_TABLE(Class, key) LEVEL_TABLE(Class, Class, key)

#define ROW_FIELDS(Stem, tag, label, bytes, ...)                                                                       \
    std::string(#Stem), tag, ::vexa::test::propertyLabel(label), ::vexa::test::hex(bytes),                             \
        [](MetadataRoot& set) { static_cast<Set&>(set).set##Stem(__VA_ARGS__); }, [](const MetadataRoot& set) {        \
            return ::vexa::test::sameValue(static_cast<const Set&>(set).get##Stem(), __VA_ARGS__);                     \
        }

/// The rows: accessor stem, local tag, label from its version byte on, the bytes of a sample and the sample.
#define REQUIRED_ROW(...) table.add({ROW_FIELDS(__VA_ARGS__)})
#define OPTIONAL_ROW(Stem, ...)                                                                                        \
    table.add({ROW_FIELDS(Stem, __VA_ARGS__),                                                                          \
               [](const MetadataRoot& set) { return static_cast<const Set&>(set).has##Stem(); },                       \
               [](MetadataRoot& set) { static_cast<Set&>(set).remove##Stem(); }})
