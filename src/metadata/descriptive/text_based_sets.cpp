/*
 * Defines the MXF sets for text-based descriptive metadata: a framework, the text-based object it
 * refers to, and sets that carry the text in a generic stream or directly as UTF-8 or UTF-16.
 * Every set has a key, a table of its own items, a factory constructor that hands both to its
 * base, and a create function for new objects. The items have no fixed local tags, so their labels
 * alone tell them apart.
 */
#include "vexa/metadata/descriptive/descriptive_factories.h"

namespace vexa {
namespace {

constexpr KLVKey textBasedObjectKey = "06.0e.2b.34.02.53.01.01.0d.01.04.01.04.03.01.00"_ul;
// These labels come from different groups and do not count upwards, so the label of a further item
// cannot be worked out from its neighbours.
constexpr std::array textBasedObjectTable{
    row<TextBasedObject::TextBasedMetadataPayloadSchemeIDProperty>(
        dynamicTag, "06.0e.2b.34.01.01.01.0d.04.06.08.06.00.00.00.00"_ul),
    row<TextBasedObject::TextMIMEMediaTypeProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0d.04.09.02.02.00.00.00.00"_ul),
    row<TextBasedObject::TextLanguageCodeProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0d.03.01.01.02.02.14.00.00"_ul),
    row<TextBasedObject::TextDataDescriptionProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0d.03.02.01.06.03.02.00.00"_ul),
};

constexpr KLVKey genericStreamTextBasedSetKey = "06.0e.2b.34.02.53.01.01.0d.01.04.01.04.02.01.00"_ul;
// The table holds the stream's identifier and not the text, which sets this one apart from the two
// that follow.
constexpr std::array genericStreamTextBasedSetTable{
    row<GenericStreamTextBasedSet::GenericStreamSIDProperty>(dynamicTag,
                                                             "06.0e.2b.34.01.01.01.0d.01.03.04.08.00.00.00.00"_ul),
};

// The UTF-8 and UTF-16 set keys differ in the fifteenth byte alone, 02 against 03.
constexpr KLVKey utf8TextBasedSetKey = "06.0e.2b.34.02.53.01.01.0d.01.04.01.04.02.02.00"_ul;
// This item's label differs from its UTF-16 counterpart in the fourteenth byte alone, 01 against
// 02. Exchanging them would give text the label of the other encoding.
constexpr std::array utf8TextBasedSetTable{
    row<UTF8TextBasedSet::UTF8TextDataProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0d.03.01.02.20.03.01.00.00"_ul),
};

constexpr KLVKey utf16TextBasedSetKey = "06.0e.2b.34.02.53.01.01.0d.01.04.01.04.02.03.00"_ul;
constexpr std::array utf16TextBasedSetTable{
    row<UTF16TextBasedSet::UTF16TextDataProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0d.03.01.02.20.03.02.00.00"_ul),
};

constexpr KLVKey textBasedDMFrameworkKey = "06.0e.2b.34.02.53.01.01.0d.01.04.01.04.01.01.00"_ul;
constexpr std::array textBasedDMFrameworkTable{
    row<TextBasedDMFramework::TextBasedObjectProperty>(dynamicTag,
                                                       "06.0e.2b.34.01.01.01.0d.06.01.01.04.05.41.01.00"_ul),
};

} // namespace

// The object has a plain SetFactory and a create function, so it can also be made by itself.
TextBasedObjectFactory::TextBasedObjectFactory() : SetFactory(textBasedObjectKey, textBasedObjectTable) {}

// Made with new in a member so that a constructor that is not public can be reached. If shared_ptr
// fails to allocate its control block, it deletes the object.
std::shared_ptr<TextBasedObject> TextBasedObject::create() {
    return std::shared_ptr<TextBasedObject>(new TextBasedObject);
}

GenericStreamTextBasedSetFactory::GenericStreamTextBasedSetFactory()
    : SetFactory(genericStreamTextBasedSetKey, genericStreamTextBasedSetTable) {}

std::shared_ptr<GenericStreamTextBasedSet> GenericStreamTextBasedSet::create() {
    return std::shared_ptr<GenericStreamTextBasedSet>(new GenericStreamTextBasedSet);
}

UTF8TextBasedSetFactory::UTF8TextBasedSetFactory() : SetFactory(utf8TextBasedSetKey, utf8TextBasedSetTable) {}

std::shared_ptr<UTF8TextBasedSet> UTF8TextBasedSet::create() {
    return std::shared_ptr<UTF8TextBasedSet>(new UTF8TextBasedSet);
}

UTF16TextBasedSetFactory::UTF16TextBasedSetFactory() : SetFactory(utf16TextBasedSetKey, utf16TextBasedSetTable) {}

std::shared_ptr<UTF16TextBasedSet> UTF16TextBasedSet::create() {
    return std::shared_ptr<UTF16TextBasedSet>(new UTF16TextBasedSet);
}

TextBasedDMFrameworkFactory::TextBasedDMFrameworkFactory()
    : SetFactory(textBasedDMFrameworkKey, textBasedDMFrameworkTable) {}

std::shared_ptr<TextBasedDMFramework> TextBasedDMFramework::create() {
    return std::shared_ptr<TextBasedDMFramework>(new TextBasedDMFramework);
}

} // namespace vexa
