/*
 * Turns lines of text into XML events for the parser, whose results go straight through the coder
 * to a recording handler.
 */
#include "target.h"

#include "nrt/documents.h"

// Each line is an event: "<Name|attribute|value|..." opens an element, ">" closes one, and any other is text.
void vexa::test::fuzz(ByteSpan input) {
    const auto parser =
        createNonRealTimeMetadataParser(createNonRealTimeMetadataCoder(std::make_shared<RecordingXMLHandler>()));
    std::istringstream lines(asString(input));
    // The names of the open elements, innermost last. They supply the name for each end event, so
    // ends match starts, and a ">" with nothing open is passed on as text.
    std::vector<std::string> open;
    parser->startDocument();
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('<')) {
            std::istringstream fields(line.substr(1));
            std::getline(fields, open.emplace_back(), '|');
            XMLAttributes attributes;
            // A name without a value is dropped: "<A|x|1|y" gives only x.
            for (std::string name, value; std::getline(fields, name, '|') && std::getline(fields, value, '|');)
                attributes.append(name, value);
            attempt([&] { parser->startElement("", open.back(), open.back(), attributes); });
        } else if (line == ">" && !open.empty()) {
            attempt([&] { parser->endElement("", open.back(), open.back()); });
            open.pop_back();
        } else {
            parser->characters(line);
        }
    }
    attempt([&] { parser->endDocument(); });
}
