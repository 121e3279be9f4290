#include "vexa/mxf/reading/reader.h"

#include "klv/read_ahead.h"
#include "vexa/klv/input_stream.h"
#include "vexa/klv/reader.h"
#include "vexa/mxf/reading/run_in_skipper.h"
#include "vexa/mxf/reading/splitter.h"

namespace vexa {
namespace {

/// Where the first key stands: the stream's own position, asked once, or on a stream that cannot tell it the bytes
/// that preceded the key.
std::streampos startOfKLV(std::istream& input, std::uint32_t runIn) {
    return input.good() && isSeekable(input) ? tellPosition(input) : std::streampos(runIn);
}

} // namespace

void MXFReader::read(std::istream& input) {
    DullMXFStructureHandler noStructure;
    DullKLVHandler noKLV;
    const auto orNone = [&](KLVHandler* handler) -> KLVHandler& { return handler ? *handler : noKLV; };
    MXFSplitter splitter(structureHandler_ ? *structureHandler_ : noStructure, orNone(metadataHandler_),
                         orNone(indexHandler_), orNone(essenceHandler_), true);
    splitter.setErrorHandler(errorHandler_);

    GenericKLVReader reader(&splitter);
    reader.setErrorHandler(errorHandler_);
    if (filter_) {
        filter_->setHandler(&splitter);
        reader.setHandler(filter_);
    }

    MXFRunInSkipper skipper;
    skipper.setErrorHandler(errorHandler_);
    const std::uint32_t runIn = skipRunIn_ ? skipper.skipRunIn(input, maximumRunIn) : 0;
    if (runIn != 0)
        splitter.runIn(runIn);
    const std::streampos start = startOfKLV(input, runIn);
    ReadAhead ahead(input);
    reader.read(ahead.stream(), start);
}

} // namespace vexa
