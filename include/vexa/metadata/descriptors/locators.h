#pragma once

#include "vexa/metadata/model/metadata_object.h"

#include <string>

namespace vexa {

/// Base of the sets that tell where essence is kept outside the file (SMPTE ST 377-1).
class VEXA_API GenericLocator : public MetadataObject {
public:
    VEXA_SET(GenericLocator)

protected:
    GenericLocator() = default;
};

/// Locates essence by a URL.
class VEXA_API NetworkLocator : public GenericLocator {
public:
    VEXA_SET(NetworkLocator)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<NetworkLocator> create();

    /// Where the essence can be fetched from.
    VEXA_REQUIRED(std::wstring, URLString, urlString)

protected:
    NetworkLocator() = default;
};

/// Locates essence by a text meant for people.
class VEXA_API TextLocator : public GenericLocator {
public:
    VEXA_SET(TextLocator)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<TextLocator> create();

    /// Where to look for the essence, such as the name of a tape.
    VEXA_REQUIRED(std::wstring, LocatorName, locatorName)

protected:
    TextLocator() = default;
};

} // namespace vexa
