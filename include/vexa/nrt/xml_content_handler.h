#pragma once

#include "vexa/nrt/xml_attributes.h"
#include "vexa/util/export.h"

#include <string>

namespace vexa {

/// Receives XML documents as events, in the manner of SAX 2.
///
/// The kit neither reads nor writes XML text. Escaping, character references and encodings are the business of the
/// application's XML reader and writer, and texts pass through the kit byte for byte.
class VEXA_API XMLContentHandler {
public:
    virtual ~XMLContentHandler();

    /// A document begins.
    virtual void startDocument() = 0;
    /// The document is complete. One that ends without this event has failed.
    virtual void endDocument() = 0;
    /// A prefix comes into scope with the next element. The empty prefix stands for the default namespace.
    virtual void startPrefixMapping(const std::string& prefix, const std::string& uri) = 0;
    /// A prefix has gone out of scope.
    virtual void endPrefixMapping(const std::string& prefix) = 0;
    /// An element opens; `qName` is its name as written, with the prefix if it has one.
    virtual void startElement(const std::string& uri, const std::string& localName, const std::string& qName,
                              const XMLAttributes& attributes) = 0;
    /// The innermost open element closes.
    virtual void endElement(const std::string& uri, const std::string& localName, const std::string& qName) = 0;
    /// Character data of the innermost open element, which may come in several pieces.
    virtual void characters(const std::string& text) = 0;
    /// White space that is no part of any content. The kit neither sends nor heeds this and the following events.
    virtual void ignorableWhitespace(const std::string& text) = 0;
    /// A processing instruction.
    virtual void processingInstruction(const std::string& target, const std::string& data) = 0;
    /// An entity that the reader did not expand.
    virtual void skippedEntity(const std::string& name) = 0;
};

} // namespace vexa
