#pragma once

#include "vexa/metadata/model/metadata_factory.h"
#include "vexa/metadata/model/property.h"
#include "vexa/util/export.h"
#include "vexa/util/value_coder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vexa {

/// The tag of a property that has none of its own: the model coder gives it one from 0x8000 up.
inline constexpr std::uint16_t dynamicTag = 0;

/// Everything that a factory needs to know of one property.
struct PropertyRow {
    /// The local tag, or `dynamicTag`.
    std::uint16_t tag;
    /// The label by which a primer names the property.
    KLVKey label;
    /// Its name in exceptions and reports.
    PropertyName name;
    /// Whether a set without it is reported.
    bool required;

    /// Stores the value in the object, or files its references. Changes nothing when it throws.
    void (*parse)(const Bytes& value, const std::shared_ptr<MetadataRoot>& object, PendingReferences& references);

    /// Writes the property under `row.label` unless it is absent, and appends the children that it holds.
    void (*code)(const PropertyRow& row, const MetadataRoot& object, MXFPropertyMap& properties,
                 MetadataChildren& children);
};

/// A row that only the table of the class `Set` accepts.
template <typename Set>
struct PropertyRowOf : PropertyRow {};

/// The steps that `row` puts into a table.
namespace rows {

/// The emptied value of the row's property.
VEXA_API Bytes& startValue(const PropertyRow& row, MXFPropertyMap& properties);

/// Writes the target's instance UID. Throws `util::assertion_failure` when there is no target.
VEXA_API void codeReference(const PropertyRow& row, const MetadataRoot* target, MXFPropertyMap& properties);
/// The same for a child, which is appended to `children`; an absent optional one writes nothing.
VEXA_API void codeChild(const PropertyRow& row, const StrongReference& child, MXFPropertyMap& properties,
                        MetadataChildren& children);
/// The same for a list of children; `elementName` names an empty one in the exception.
VEXA_API void codeChildren(const PropertyRow& row, const StrongReferenceArray& array, const char* elementName,
                           MXFPropertyMap& properties, MetadataChildren& children);

/// The `PropertyRow::parse` of a declared property.
template <typename Property, typename Coder>
void parse(const Bytes& value, const std::shared_ptr<MetadataRoot>& object, PendingReferences& references) {
    using Set = typename Property::Set;
    using Value = typename Property::Value;
    if constexpr (Property::kind() == PropertyKind::value) {
        ByteCursor in(value);
        Value decoded = Coder::decode(in);
        in.checkEnd();
        static_cast<Set&>(*object).*Property::member() = std::move(decoded);
    } else if constexpr (Property::kind() == PropertyKind::referenceArray) {
        using Record = dangling_vector_ref_t<Set, Value>;
        std::shared_ptr<Record> record;
        for (const MXFUID& uid : internalize<std::vector<MXFUID>>(value)) {
            record =
                std::make_shared<Record>(std::static_pointer_cast<Set>(object), Property::inserter(), record, true);
            references.emplace(uid, record);
        }
    } else {
        const bool strong = Property::kind() == PropertyKind::strongReference;
        references.emplace(internalize<MXFUID>(value),
                           std::make_shared<dangling_ref_t<Set, Value>>(std::static_pointer_cast<Set>(object),
                                                                        Property::setter(), strong));
    }
}

/// The `PropertyRow::code` of a declared property.
template <typename Property, typename Coder>
void code(const PropertyRow& row, const MetadataRoot& object, MXFPropertyMap& properties, MetadataChildren& children) {
    const auto& member = static_cast<const typename Property::Set&>(object).*Property::member();
    if constexpr (Property::kind() == PropertyKind::referenceArray) {
        codeChildren(row, member, Property::elementName(), properties, children);
    } else if constexpr (Property::kind() == PropertyKind::strongReference) {
        codeChild(row, member, properties, children);
    } else if constexpr (Property::kind() == PropertyKind::weakReference) {
        if (member) {
            codeReference(row, member->lock().get(), properties);
        }
    } else if constexpr (Property::isRequired()) {
        Coder::encode(startValue(row, properties), member);
    } else if (member) {
        Coder::encode(startValue(row, properties), *member);
    }
}

} // namespace rows

/// The table row that ties a property, as its class declares it, to its local tag and label. `Coder` gives a value
/// another byte form than that of its type.
template <typename Property, typename Coder = ValueCoder<typename Property::Value>>
constexpr PropertyRowOf<typename Property::Set> row(std::uint16_t tag, const KLVKey& label) {
    return {{tag, label, Property::fullName(), Property::isRequired(), &rows::parse<Property, Coder>,
             &rows::code<Property, Coder>}};
}

} // namespace vexa
