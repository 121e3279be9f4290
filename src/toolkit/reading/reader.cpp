/*
 * Reads an MXF stream and sends its structure, metadata, index and essence to the handlers that
 * were set on the reader. Each call of `read` builds its own validators and chains, links them
 * from the application's handlers back towards the parser, and only then lets the parser drive
 * them.
 */
#include "vexa/toolkit/reader.h"

#include "toolkit/reading/chains.h"
#include "toolkit/reading/validation.h"
#include "vexa/mxf/index/index_parser.h"
#include "vexa/mxf/reading/reader.h"

namespace vexa {
namespace {

class VEXAReaderImpl final : public WithAllSlots<VEXAReader> {
public:
    VEXAReaderImpl(std::shared_ptr<std::istream> stream, VEXAValidationMode::Enum mode)
        : stream_(std::move(stream)), mode_(mode) {}

    void setKLVFilter(std::shared_ptr<KLVFilter> filter) override { filter_ = std::move(filter); }

    void read() override {
        std::istream& stream = util::present(stream_, "has stream");
        const ErrorChannel errors(slots_.errors);
        // Declared before `validation`, which keeps a reference to it and so has to be destroyed
        // first.
        VEXACrossValidator cross(mode_);
        Validation validation(slots_, cross, mode_, errors.handler.get());
        MetadataChain metadata(validation.metadata(errors.locator), slots_.factory, errors);
        std::optional<MXFIndexParser> index;
        // With an index handler set, `index()` never returns null, so the dereference holds;
        // otherwise the parser stays empty and the reader is given null.
        if (slots_.index)
            index.emplace(*validation.index()).setErrorHandler(errors.handler.get());
        EssenceChain essence(slots_, validation.packages(0), mode_, errors.handler.get());

        MXFReader reader;
        reader.setErrorHandler(errors.handler.get());
        reader.setStructureHandler(validation.structure());
        reader.setMetadataHandler(metadata.input());
        reader.setIndexHandler(index ? &*index : nullptr);
        reader.setEssenceHandler(essence.input());
        reader.setKLVFilter(filter_.get());
        reader.read(stream);
    }

private:
    std::shared_ptr<std::istream> stream_;
    VEXAValidationMode::Enum mode_;
    std::shared_ptr<KLVFilter> filter_;
};

} // namespace

std::shared_ptr<VEXAReader> createVEXAReader(std::shared_ptr<std::istream> stream, VEXAValidationMode::Enum mode) {
    return std::make_shared<VEXAReaderImpl>(std::move(stream), mode);
}

} // namespace vexa
