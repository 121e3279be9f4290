/*
 * Reads a list of KLV metadata items and gathers the objects of the sets in them. One grabber and
 * one reader serve the whole call, and the objects come out in the order in which their sets end.
 * The tag maps stay with the parser between calls, so a tag reported in one call is not reported
 * again in the next.
 */
#include "vexa/acquisition/model_parser.h"

#include "acquisition/metadata_grabber.h"
#include "vexa/acquisition/model_factory.h"
#include "vexa/klv/reader.h"
#include "vexa/util/vector_stream.h"

namespace vexa {
namespace {

class MXFAcquisitionMetadataModelParserImpl final : public MXFAcquisitionMetadataModelParser {
public:
    void setErrorHandler(std::shared_ptr<ErrorHandler> handler) override {
        factory_.setErrorHandler(handler);
        errorHandler_ = std::move(handler);
    }

    AcquisitionMetadataObjects parse(const AcquisitionMetadataItems& items) override {
        // A handler that replaces itself during a report must outlive the read.
        const auto errorHandler = errorHandler_;
        AcquisitionMetadataObjects objects;
        MetadataGrabber grabber(factory_, tagMaps_, errorHandler.get(), objects);
        GenericKLVReader reader(&grabber);
        reader.setErrorHandler(errorHandler.get());
        for (const auto& [type, bytes] : items) {
            // Items of another type and empty ones are passed over without a report, so the result
            // need not match the input in length.
            if (type == klvMetadataItemType && !bytes.empty()) {
                util::vector_istream<> input(bytes);
                reader.read(input, 0);
            }
        }
        return objects;
    }

private:
    MXFAcquisitionMetadataModelFactory factory_;
    MetadataGrabber::TagMaps tagMaps_;
    std::shared_ptr<ErrorHandler> errorHandler_;
};

} // namespace

std::shared_ptr<MXFAcquisitionMetadataModelParser> createMXFAcquisitionMetadataModelParser() {
    return std::make_shared<MXFAcquisitionMetadataModelParserImpl>();
}

} // namespace vexa
