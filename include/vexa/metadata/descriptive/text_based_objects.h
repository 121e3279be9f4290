#pragma once

#include "vexa/metadata/structure/descriptive_metadata.h"
#include "vexa/util/klv_key.h"

#include <string>

namespace vexa {

/// Says what a text document is; the derived classes say where its text is.
class VEXA_API TextBasedObject : public DescriptiveMetadataObject {
public:
    VEXA_SET(TextBasedObject)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<TextBasedObject> create();

    /// The label of the scheme that the document follows.
    VEXA_REQUIRED(KLVKey, TextBasedMetadataPayloadSchemeID, textBasedMetadataPayloadSchemeID)

    /// The media type of the document, such as "text/xml".
    VEXA_REQUIRED(std::wstring, TextMIMEMediaType, textMIMEMediaType)

    /// The language of the document, as an RFC 5646 tag.
    VEXA_REQUIRED(std::wstring, TextLanguageCode, textLanguageCode)

    /// What the document is about, such as its XML namespace.
    VEXA_OPTIONAL(std::wstring, TextDataDescription, textDataDescription)

protected:
    TextBasedObject() = default;
};

/// A text document that is carried in generic-stream partitions.
class VEXA_API GenericStreamTextBasedSet : public TextBasedObject {
public:
    VEXA_SET(GenericStreamTextBasedSet)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<GenericStreamTextBasedSet> create();

    /// The stream ID of those partitions.
    VEXA_REQUIRED(std::uint32_t, GenericStreamSID, genericStreamSID)

protected:
    GenericStreamTextBasedSet() = default;
};

/// A text document that is carried in the set itself, as UTF-8.
class VEXA_API UTF8TextBasedSet : public TextBasedObject {
public:
    VEXA_SET(UTF8TextBasedSet)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<UTF8TextBasedSet> create();

    /// The bytes of the document, which are not validated; there may be more than 65,535.
    VEXA_REQUIRED(std::string, UTF8TextData, utf8TextData)

protected:
    UTF8TextBasedSet() = default;
};

/// A text document that is carried in the set itself, as UTF-16.
class VEXA_API UTF16TextBasedSet : public TextBasedObject {
public:
    VEXA_SET(UTF16TextBasedSet)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<UTF16TextBasedSet> create();

    /// The text of the document, which may take more than 65,535 bytes.
    VEXA_REQUIRED(std::wstring, UTF16TextData, utf16TextData)

protected:
    UTF16TextBasedSet() = default;
};

} // namespace vexa
