/*
 * Turns XML text into events for a handler, and events back into text. The reader starts the
 * document when it is constructed, takes text through any number of feed calls and needs one
 * finish call to end it; Expat calls back during these, and the reader passes each event on with
 * its names split. What a handler throws comes out of the feed or finish call that caused it. The
 * writer is such a handler itself: it prints each event at once and keeps only the depth, the last
 * event and the namespace declarations that wait for an element.
 */
#pragma once

// The kit exchanges XML as events. These two classes connect it to XML text: copy them, or use your own XML library.

#include <vexa/nrt/xml_content_handler.h>

#include <expat.h>

#include <exception>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

/// Reads one document with Expat and sends its events to a handler.
class XMLReader {
public:
    explicit XMLReader(std::shared_ptr<vexa::XMLContentHandler> handler) : handler_(std::move(handler)) {
        // The parser is created by its member initialiser, which gives null when memory runs out.
        if (!expat_)
            throw std::bad_alloc();
        // Expat hands this pointer to each callback, and guarded turns it back into the reader.
        XML_SetUserData(expat_.get(), this);
        // Without this, Expat leaves the prefix out of a name, and split could not rebuild the
        // qualified name.
        XML_SetReturnNSTriplet(expat_.get(), true);
        XML_SetElementHandler(expat_.get(), guarded<&XMLReader::start>, guarded<&XMLReader::end>);
        XML_SetCharacterDataHandler(expat_.get(), guarded<&XMLReader::text>);
        handler_->startDocument();
    }

    // Expat holds the address of this object, so a copy would have its events sent to the
    // original.
    XMLReader(const XMLReader&) = delete;
    XMLReader& operator=(const XMLReader&) = delete;

    /// Takes the next piece of the document.
    void feed(std::string_view piece) { parse(piece, false); }

    /// Ends the document.
    void finish() {
        // The empty last piece lets Expat find a document that breaks off. That throws, so
        // endDocument is reached only for a complete one.
        parse({}, true);
        handler_->endDocument();
    }

private:
    // A newline cannot be part of an XML name, so it marks the borders without doubt.
    static constexpr char separator = '\n';

    /// An exception must not pass through Expat, so it is kept until Expat has returned.
    template <auto method, typename... Arguments>
    static void guarded(void* self, Arguments... arguments) {
        XMLReader& reader = *static_cast<XMLReader*>(self);
        try {
            // Expat may still make a few calls after it is stopped; they must not reach a handler
            // that has failed.
            if (!reader.failure_)
                (reader.*method)(arguments...);
        } catch (...) {
            reader.failure_ = std::current_exception();
            // With false the stop is final, and XML_Parse returns an error to parse, which throws
            // the kept exception.
            XML_StopParser(reader.expat_.get(), false);
        }
    }

    /// Expat gives a name as "local", "uri\nlocal" or "uri\nlocal\nprefix".
    static vexa::XMLAttribute split(const std::string& name, const std::string& value = {}) {
        // "urn:x\ntitle\np" gives the URI "urn:x", the local name "title" and the qualified name
        // "p:title". With one separator, first and last are equal and the qualified name is the
        // local one.
        const std::size_t first = name.find(separator), last = name.rfind(separator);
        if (first == name.npos)
            return {{}, name, name, value};
        const std::string local = name.substr(first + 1, first == last ? name.npos : last - first - 1);
        return {name.substr(0, first), local, first == last ? local : name.substr(last + 1) + ':' + local, value};
    }

    void parse(std::string_view piece, bool isLast) {
        const XML_Status status = XML_Parse(expat_.get(), piece.data(), static_cast<int>(piece.size()), isLast);
        // Tested before the status, because a stopped parser reports an error too, and its message
        // would hide the real cause.
        if (failure_)
            std::rethrow_exception(failure_);
        if (status != XML_STATUS_OK)
            throw std::runtime_error(XML_ErrorString(XML_GetErrorCode(expat_.get())));
    }

    void start(const char* name, const char** pairs) {
        vexa::XMLAttributes attributes;
        // Names and values alternate, and a null name ends the list.
        for (; *pairs; pairs += 2)
            attributes.append(split(pairs[0], pairs[1]));
        const auto element = split(name);
        handler_->startElement(element.uri, element.localName, element.qName, attributes);
    }

    void end(const char* name) {
        const auto element = split(name);
        handler_->endElement(element.uri, element.localName, element.qName);
    }

    // The characters do not end with a null, so the size is needed. Expat may give one run of text
    // in several calls.
    void text(const char* characters, int size) { handler_->characters({characters, characters + size}); }

    std::shared_ptr<vexa::XMLContentHandler> handler_;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat_{XML_ParserCreateNS(nullptr, separator),
                                                                        XML_ParserFree};
    std::exception_ptr failure_;
};

/// Writes events as UTF-8 text, each element on a line of its own.
class XMLWriter : public vexa::XMLContentHandler {
public:
    // The stream is only referred to, so it has to outlive the writer.
    explicit XMLWriter(std::ostream& out) : out_(out) {}

    void startDocument() override { out_ << R"(<?xml version="1.0" encoding="UTF-8"?>)"; }

    void endDocument() override {
        // A stream stays failed once a write fails, so this one check covers all the output before
        // it.
        if (!(out_ << '\n' << std::flush))
            throw std::runtime_error("cannot write the document");
    }

    // Comes before the start of the element it belongs to, so the declaration waits until that tag
    // is written.
    void startPrefixMapping(const std::string& prefix, const std::string& uri) override {
        declarations_ += attribute(prefix.empty() ? "xmlns" : "xmlns:" + prefix, uri);
    }

    void startElement(const std::string&, const std::string&, const std::string& qName,
                      const vexa::XMLAttributes& attributes) override {
        // The tag before is still open if nothing has followed it, and is closed now. This tag is
        // left open in turn, so that endElement can make it "/>" if it stays empty.
        out_ << (last_ == Event::start ? ">" : "") << newLine(depth_++) << '<' << qName
             << std::exchange(declarations_, {});
        for (const vexa::XMLAttribute& entry : attributes)
            out_ << attribute(entry.qName, entry.value);
        last_ = Event::start;
    }

    void characters(const std::string& text) override {
        // Text stands directly after the tag, without a line break that would become part of the
        // value.
        out_ << (std::exchange(last_, Event::text) == Event::start ? ">" : "") << escaped(text);
    }

    void endElement(const std::string&, const std::string&, const std::string& qName) override {
        // Lowered first, so that the end tag gets the indentation of its start tag.
        --depth_;
        if (last_ == Event::start)
            out_ << "/>";
        else
            out_ << (last_ == Event::end ? newLine(depth_) : "") << "</" << qName << '>';
        last_ = Event::end;
    }

    void endPrefixMapping(const std::string&) override {}
    void ignorableWhitespace(const std::string&) override {}
    void processingInstruction(const std::string&, const std::string&) override {}
    void skippedEntity(const std::string&) override {}

private:
    enum class Event { start, text, end };

    static std::string newLine(std::size_t depth) { return '\n' + std::string(2 * depth, ' '); }
    static std::string attribute(const std::string& name, const std::string& value) {
        return ' ' + name + "=\"" + escaped(value) + '"';
    }

    // Writes special characters as numbers, "&" as "&#38;". Tabs and line ends are included
    // because a parser would otherwise turn them into spaces in an attribute. Other bytes, such as
    // those of longer UTF-8 characters, pass unchanged.
    static std::string escaped(const std::string& text) {
        std::string result;
        for (const char character : text) {
            if (std::string_view("&<>\"\t\n\r").find(character) != std::string_view::npos)
                result += "&#" + std::to_string(character) + ';';
            else
                result += character;
        }
        return result;
    }

    std::ostream& out_;
    std::string declarations_; ///< Of the namespaces that come into scope with the next element.
    std::size_t depth_ = 0;
    // Starts as end, so that the first element does not close a tag that was never opened.
    Event last_ = Event::end;
};
