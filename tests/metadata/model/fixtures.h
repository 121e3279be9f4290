/*
 * Builds small models in both shapes that the tests need: primed sets put together by hand for the
 * parser, and objects for the coder. Plain numbers stand for instance UIDs, so a test can write
 * references and expected reports with them. An application's own set class, its factory and a
 * registry that puts it beside the standard sets bring in dynamic tags, BER lengths and references
 * in dark properties.
 */
#pragma once

#include "support/bytes.h"
#include "support/failure.h"
#include "support/model_io.h"
#include "support/sample_metadata.h"
#include "vexa/metadata/format_model_factory.h"
#include "vexa/metadata/structure/component.h"
#include "vexa/metadata/structure/descriptive_metadata_factory.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace vexa::test {

using Reports = std::vector<std::string>;

/// The key of a set of SMPTE ST 377-1, by the byte in which they differ.
constexpr KLVKey setKey(std::uint8_t kind) {
    return "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.00.00"_ul.with(14, kind);
}

/// A property label that no standard factory knows.
constexpr KLVKey privateLabel(std::uint8_t number) {
    return "06.0e.2b.34.01.01.01.01.0e.7f.00.00.00.00.00.00"_ul.with(15, number);
}

inline const KLVKey& labelOf(std::uint16_t tag) {
    return staticPrimerByTag().at(tag);
}

inline MXFUID uid(std::uint32_t number) {
    return CountingUIDGenerator::uid(number);
}

/// A new object whose instance UID is `uid(number)`.
template <typename Set>
std::shared_ptr<Set> numbered(std::uint32_t number) {
    auto object = Set::create();
    object->setInstanceUID(uid(number));
    return object;
}

inline MXFPrimedSet fillerSet(std::uint32_t number) {
    // These two properties are enough for a filler to be parsed without a report.
    return {setKey(0x09), {{labelOf(0x3C0A), externalize(uid(number))}, {labelOf(0x0201), Bytes(16)}}};
}

inline MXFPrimedSet sequenceSet(std::uint32_t number, std::initializer_list<std::uint32_t> components) {
    std::vector<MXFUID> uids;
    for (const std::uint32_t component : components)
        uids.push_back(uid(component));
    // Starts from a filler and changes the key, so a sequence has the filler's properties plus its
    // batch of references. The numbers need not belong to existing sets, and an empty list gives
    // an empty batch, not a missing property.
    MXFPrimedSet set = fillerSet(number);
    set.key = setKey(0x0F);
    set.properties[labelOf(0x1001)] = externalize(uids);
    return set;
}

/// A set class as an application would declare it.
class Slate : public DescriptiveMetadataFramework {
public:
    VEXA_SET(Slate)
    static std::shared_ptr<Slate> create() { return std::shared_ptr<Slate>(new Slate); }

    // Take has a value from creation, so a new slate can be coded as it is. Script stays out of
    // the coding until it is set.
    VEXA_REQUIRED(std::uint16_t, Take, take, 1)
    VEXA_OPTIONAL(std::string, Script, script)

protected:
    Slate() = default;
};

inline constexpr KLVKey slateKey = "06.0e.2b.34.02.53.01.01.0e.7f.01.00.00.00.00.00"_ul;
// Take has a fixed tag inside the range from which dynamic tags are drawn, so the coder has to
// step over 0x8001. Script receives its tag only when a model is coded.
inline constexpr std::array slateTable{
    row<Slate::TakeProperty>(0x8001, privateLabel(0x81)),
    row<Slate::ScriptProperty>(dynamicTag, privateLabel(0x82)),
};

class SlateFactory : public SetFactory<Slate, DescriptiveMetadataFrameworkFactory> {
public:
    // Another key lets a test place slates under the key of a standard set, such as 0x09 of the
    // filler.
    explicit SlateFactory(const KLVKey& key = slateKey) : SetFactory(key, slateTable) {}

protected:
    // Lets a value longer than 65,535 bytes be written; the set's key then has 0x13 in byte 5
    // instead of 0x53.
    bool allowBERLengths() override { return true; }
};

/// The standard sets, slates, and a dark property that holds a reference.
class ApplicationRegistry : public ListedModelFactory {
public:
    static constexpr KLVKey attachmentLabel = privateLabel(0xAA);

    ApplicationRegistry() : ListedModelFactory(makeFactories<SlateFactory, MXFFormatMetadataModelFactory>()) {}

protected:
    // The set key is ignored, so an object of any class may own another one through this label.
    // Other dark properties stay plain bytes.
    bool isReferenceDarkProperty(const KLVKey&, const KLVKey& label) override { return label == attachmentLabel; }
};

} // namespace vexa::test
