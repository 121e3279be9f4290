#include "vexa/toolkit/reader.h"

#include "toolkit/reading/chains.h"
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
        MetadataChain metadata(slots_.metadata.get(), slots_.factory, errors);
        std::optional<MXFIndexParser> index;
        if (slots_.index)
            index.emplace(*slots_.index).setErrorHandler(errors.handler.get());
        const PackageReceivers packages{slots_.gcStructure.get(), slots_.sdticpSystem.get(),
                                        slots_.gwProxySystem.get()};
        EssenceChain essence(slots_, packages, mode_, errors.handler.get());

        MXFReader reader;
        reader.setErrorHandler(errors.handler.get());
        reader.setStructureHandler(slots_.structure.get());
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
