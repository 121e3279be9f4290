/*
 * Parses the input as the value of a single KLV item and codes the resulting objects again, so the
 * coder meets whatever the parser accepts.
 */
#include "target.h"

#include "vexa/acquisition/model_coder.h"
#include "vexa/acquisition/model_parser.h"

void vexa::test::fuzz(ByteSpan input) {
    const auto parser = createMXFAcquisitionMetadataModelParser();
    parser->setErrorHandler(std::make_shared<RecordingErrorHandler>());
    const AcquisitionMetadataItems items{{klvMetadataItemType, Bytes(input.begin(), input.end())}};
    AcquisitionMetadataObjects objects;
    // Narrower than attempt, which would also let assertion failures and plain runtime errors
    // pass.
    try {
        objects = parser->parse(items);
    } catch (const klvutil::parse_error&) { // The only exception that the parser documents.
        return;
    }
    attempt([&] { createMXFAcquisitionMetadataModelCoder()->code(objects); });
}
