/*
 * Provides the shared pieces of the NRT tests: sample records, a handler that turns XML events
 * into comparable lines, one that collects records, and a guard that swaps the global locale. A
 * test usually takes a sample record, adjusts it through its master metadata, and passes it to a
 * helper that runs a new coder into a new recording handler and returns that handler.
 */
#pragma once

#include "support/sample_metadata.h"
#include "vexa/nrt/coder.h"
#include "vexa/nrt/parser.h"

#include <locale>
#include <map>
#include <string>
#include <vector>

namespace vexa::test {

/// Keeps each event as a line, such as "<Duration value=1", and the last value of each attribute.
class RecordingXMLHandler : public XMLContentHandler {
public:
    std::vector<std::string> events;
    std::map<std::string, std::string> attributes;
    std::map<std::string, std::string> namespaces; ///< Of each qualified name.

    // Only the events start afresh. Attributes and namespaces from an earlier document stay, so
    // use a new handler where those are checked.
    void startDocument() override { events = {"start"}; }
    void endDocument() override { events.emplace_back("end"); }
    void startPrefixMapping(const std::string& prefix, const std::string& uri) override {
        events.push_back('+' + prefix + ' ' + uri);
    }
    void endPrefixMapping(const std::string& prefix) override { events.push_back('-' + prefix); }
    void characters(const std::string& text) override { events.push_back(text); }
    void ignorableWhitespace(const std::string&) override {}
    void processingInstruction(const std::string&, const std::string&) override {}
    void skippedEntity(const std::string&) override {}

    void startElement(const std::string& uri, const std::string&, const std::string& qName,
                      const XMLAttributes& list) override {
        namespaces[qName] = uri;
        // The reference stays valid through the loop because nothing else is added to events
        // meanwhile.
        std::string& line = events.emplace_back('<' + qName);
        for (const XMLAttribute& attribute : list) {
            line += ' ' + attribute.qName + '=' + attribute.value;
            attributes[attribute.qName] = attribute.value;
        }
    }

    /// An empty element stays one line.
    void endElement(const std::string&, const std::string&, const std::string& qName) override {
        // The space after the name means that only a start line with attributes is closed in
        // place. An empty element without attributes gets a second line, "name>". The check for
        // "/>" stops a parent from closing the line of a finished child of the same name.
        if (events.back().starts_with('<' + qName + ' ') && !events.back().ends_with("/>"))
            events.back() += "/>";
        else
            events.push_back(qName + '>');
    }
};

class RecordKeeper : public NonRealTimeMetadataHandler {
public:
    std::vector<NonRealTimeMetadata> records;

    void handle(const NonRealTimeMetadata& record) override { records.push_back(record); }
};

/// While this lives, the global locale groups digits and has a decimal comma.
class ForeignLocale {
public:
    ~ForeignLocale() { std::locale::global(before_); }

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    // Initialising this member is what installs the new locale, and the value kept is the one it
    // replaced. The locale owns the facet and deletes it. Guards must end in reverse order of
    // creation, or the wrong locale comes back.
    std::locale before_ = std::locale::global({std::locale::classic(), new Punctuation});
};

// The record is const but its metadata is reached through a pointer, so callers can change it. The
// pointer must be set, and metadata of another type throws std::bad_cast.
inline VEXADefaultMetadata& masterOf(const NonRealTimeMetadata& record) {
    return dynamic_cast<VEXADefaultMetadata&>(*record.masterMetadata);
}

inline NonRealTimeMetadata sampleRecord(VEXAEssenceFormat::Enum format) {
    NonRealTimeMetadata record;
    record.masterMetadata = sampleMetadata(format);
    record.timeZone = "Z";
    record.lastUpdate = {2024, 3, 5, 7, 8, 9, 0};
    return record;
}

// Returns a copy of the handler, so the result outlives the coder and the writer. A refused record
// throws through to the caller.
inline RecordingXMLHandler coded(const NonRealTimeMetadata& record) {
    const auto writer = std::make_shared<RecordingXMLHandler>();
    createNonRealTimeMetadataCoder(writer)->handle(record);
    return *writer;
}

} // namespace vexa::test
