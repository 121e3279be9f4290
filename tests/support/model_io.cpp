/*
 * Takes metadata models to bytes or primed sets and back. Both writing functions share `codeModel`
 * and differ in the handler that receives the sets; both reading functions share `parseModel` and
 * differ in the feed that drives the parser. The factory passed in serves the coder or parser, and
 * reading also replaces its error handler.
 */
#include "support/model_io.h"

#include "support/bytes.h"
#include "support/model_keeper.h"
#include "support/recording_error_handler.h"
#include "support/recording_mxf_handlers.h"
#include "vexa/klv/reader.h"
#include "vexa/klv/writer.h"
#include "vexa/metadata/model/model_coder.h"
#include "vexa/metadata/model/model_parser.h"
#include "vexa/mxf/header/metadata_coder.h"
#include "vexa/mxf/header/metadata_parser.h"

#include <sstream>

namespace vexa::test {
namespace {

void codeModel(const std::shared_ptr<MetadataRoot>& root, MXFMetadataFactory& factory, MXFMetadataHandler& output) {
    MXFMetadataModelCoder coder(output, factory);
    coder.startMetadata();
    coder.model({root});
    coder.endMetadata();
}

// Sets up the parser and its recorders, lets `feed` push one block through, and then collects the
// result. Findings of the factory and the parser land in the same list, in the order they are
// made.
template <typename Feed>
ParsedModel parseModel(MXFMetadataFactory& factory, Feed feed) {
    const auto errors = std::make_shared<RecordingErrorHandler>();
    ModelKeeper handler;
    MXFMetadataModelParser parser(handler, factory);
    factory.setErrorHandler(errors);
    parser.setErrorHandler(errors.get());
    feed(parser, *errors);
    // The reports are copied, since the factory was given a share in the recorder as well.
    return {handler.roots, errors->reports};
}

} // namespace

Bytes modelToBytes(const std::shared_ptr<MetadataRoot>& root, MXFMetadataFactory& factory) {
    std::ostringstream stream;
    GenericKLVWriter writer(stream);
    MXFMetadataCoder coder(writer);
    coder.setKAGSize(1);
    codeModel(root, factory, coder);
    return bytesOf(stream.str());
}

std::vector<MXFPrimedSet> modelToSets(const std::shared_ptr<MetadataRoot>& root, MXFMetadataFactory& factory) {
    RecordingMetadataHandler output;
    codeModel(root, factory, output);
    // A member of a local is not moved implicitly, so without the move all sets would be copied.
    return std::move(output.sets);
}

ParsedModel modelFromBytes(const Bytes& block, MXFMetadataFactory& factory) {
    return parseModel(factory, [&](MXFMetadataHandler& parser, ErrorHandler& errors) {
        // The reader hands KLV items to `setParser`, which passes primed sets on to the model
        // parser. It gets the same error handler, so findings from both stages are reported
        // together.
        MXFMetadataParser setParser(parser);
        setParser.setErrorHandler(&errors);
        std::istringstream stream(asString(block));
        GenericKLVReader(&setParser).read(stream, 0);
    });
}

ParsedModel modelFromSets(const std::vector<MXFPrimedSet>& sets, MXFMetadataFactory& factory) {
    return parseModel(factory, [&](MXFMetadataHandler& parser, ErrorHandler&) {
        // Without a set parser in front, the feed itself has to open and close the block and ask
        // which sets are wanted.
        parser.startMetadata();
        for (const MXFPrimedSet& set : sets)
            if (parser.wantsPrimedSet(set.key))
                parser.primedSet(set);
        parser.endMetadata();
    });
}

} // namespace vexa::test
