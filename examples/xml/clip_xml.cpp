// Reads a NonRealTimeMeta document, gives the clip a new title if one is given, and prints the document again.

#include "xml_text.h"

#include <vexa/nrt/coder.h>
#include <vexa/nrt/parser.h>

#include <fstream>
#include <iostream>

namespace {

struct RecordKeeper : vexa::NonRealTimeMetadataHandler {
    void handle(const vexa::NonRealTimeMetadata& parsed) override { record = parsed; }

    vexa::NonRealTimeMetadata record;
};

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2 && argc != 3)
        throw std::runtime_error("usage: clip_xml CLIP.xml [TITLE]");
    std::ifstream file(argv[1], std::ios::binary);
    if (!file)
        throw std::runtime_error(std::string("cannot open ") + argv[1]);

    const auto keeper = std::make_shared<RecordKeeper>();
    XMLReader reader(vexa::createNonRealTimeMetadataParser(keeper));
    for (char piece[4096]; file.read(piece, sizeof piece).gcount() != 0;)
        reader.feed({piece, piece + file.gcount()});
    reader.finish();

    if (argc == 3)
        keeper->record.title = argv[2];
    // The parser has brought the dates to UTC, and the coder would not shift them back.
    if (!keeper->record.timeZone.empty())
        keeper->record.timeZone = "Z";
    vexa::createNonRealTimeMetadataCoder(std::make_shared<XMLWriter>(std::cout))->handle(keeper->record);
} catch (const std::exception& error) {
    std::cerr << "clip_xml: " << error.what() << '\n';
    return 1;
}
