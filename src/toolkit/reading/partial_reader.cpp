/*
 * Reads single parts of a file on demand: the run-in, the random index pack or one partition. Each
 * call makes a fresh MXF reader, so no handler carries over from one call to the next.
 */
#include "vexa/toolkit/partial_reader.h"

#include "toolkit/reading/chains.h"
#include "toolkit/reading/sector_reads.h"
#include "vexa/mxf/reading/partial_reader.h"

namespace vexa {
namespace {

class VEXAPartialReaderImpl final : public WithStructureSlots<VEXAPartialReader> {
public:
    explicit VEXAPartialReaderImpl(std::shared_ptr<std::istream> stream) : stream_(std::move(stream)) {}

    std::uint32_t readRunIn() override { return structureReader(slots_.errors.get()).skipRunIn(); }

    bool readRandomIndexPack() override { return structureReader(slots_.errors.get()).readRandomIndexPack(); }

    bool readPartition(std::uint64_t offset) override {
        if (!stream_)
            return false;
        // The locals are declared in order of dependence: the chain uses the error channel, and
        // the reader points to both, so they must outlive it.
        const ErrorChannel errors(slots_.errors);
        MetadataChain metadata(slots_.metadata.get(), slots_.factory, errors);
        MXFPartialReader reader = structureReader(errors.handler.get());
        reader.setMetadataHandler(metadata.input());
        reader.setIndexHandler(slots_.index.get());

        const SectorReads sectorReads(*stream_);
        try {
            return reader.readPartition(offset);
        } catch (...) {
            // Any exception, including one thrown by an application's handler, ends as false, just
            // like a missing stream.
            return false;
        }
    }

private:
    // Metadata and index handlers are left unset here; readPartition adds them itself.
    MXFPartialReader structureReader(ErrorHandler* errors) const {
        MXFPartialReader reader;
        reader.setStream(stream_.get());
        reader.setStructureHandler(slots_.structure.get());
        reader.setErrorHandler(errors);
        return reader;
    }

    std::shared_ptr<std::istream> stream_;
};

} // namespace

std::shared_ptr<VEXAPartialReader> createVEXAPartialReader(std::shared_ptr<std::istream> stream) {
    return std::make_shared<VEXAPartialReaderImpl>(std::move(stream));
}

} // namespace vexa
