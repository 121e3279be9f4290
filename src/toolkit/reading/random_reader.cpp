/*
 * Serves repeated reads of structure, metadata, index and essence from one stream through one
 * lasting MXF reader. Each call builds its validators and chains as locals, connects them to that
 * reader and leaves them to be disconnected by the next call. Metadata, index and essence reads
 * need the partition structure first, so startRead loads it unless an earlier call or the feed has
 * supplied it.
 */
#include "vexa/toolkit/random_reader.h"

#include "toolkit/reading/chains.h"
#include "toolkit/reading/sector_reads.h"
#include "toolkit/reading/validation.h"
#include "toolkit/structure_feed.h"
#include "vexa/mxf/access/random_reader.h"

#include <utility>

namespace vexa {
namespace {

/// Makes the runs of essence in several partitions look like one KLV stream.
class VEXAEssenceStreamFilter : public DullKLVFilter {
public:
    using DullKLVFilter::DullKLVFilter;

    // Not passed on, so the stages behind see no locator from the separate runs.
    void setLocator(const Locator&) override {}

    // Only the first start gets through. Essence in three partitions brings three starts and three
    // ends, of which the receiver sees one start and, from finishStream, one end.
    void startStream(bool accurateLengths) override {
        if (!std::exchange(started_, true))
            DullKLVFilter::startStream(accurateLengths);
    }

    void endStream(bool) override {}

    // Does nothing if no start was passed on, so an empty read sends no stray end.
    void finishStream() {
        if (std::exchange(started_, false))
            DullKLVFilter::endStream(false);
    }

private:
    bool started_ = false;
};

class VEXARandomReaderImpl final : public WithAllSlots<VEXARandomReader> {
public:
    VEXARandomReaderImpl(std::shared_ptr<std::istream> stream, VEXAValidationMode::Enum mode)
        : stream_(std::move(stream)), mode_(mode) {
        if (stream_)
            reader_.setStream(*stream_);
    }

    // The first call reads the file; once the structure is known it is replayed from the reader
    // instead.
    void initialize() override { deliverStructure(!isInitialized(), false); }

    void reinitialize(bool searchPartitions) override { deliverStructure(true, searchPartitions); }

    void readMetadata(std::uint32_t partition) override {
        const ErrorChannel errors(slots_.errors);
        startRead(errors.handler.get());
        // Validation comes before the chain that feeds it, so the chain is destroyed first.
        Validation validation(slots_, cross_, mode_, errors.handler.get());
        MetadataChain metadata(validation.metadata(errors.locator), slots_.factory, errors);
        if (metadata.input())
            reader_.setMetadataHandler(*metadata.input());
        reader_.readMetadata(partition);
    }

    void readIndex(std::uint32_t indexSID, bool fileOffsets) override {
        startRead(slots_.errors.get());
        Validation validation(slots_, cross_, mode_, slots_.errors.get());
        if (slots_.index)
            reader_.setIndexHandler(*validation.index());
        reader_.readIndex(indexSID, fileOffsets);
    }

    void readEssence(std::uint32_t bodySID, std::uint64_t first, std::uint64_t count) override {
        startRead(slots_.errors.get());
        Validation validation(slots_, cross_, mode_, slots_.errors.get());
        // The first edit unit goes to the validation too, since a read may begin in the middle of
        // the essence.
        EssenceChain essence(slots_, validation.packages(static_cast<std::int64_t>(first)), mode_, slots_.errors.get());
        VEXAEssenceStreamFilter oneStream(essence.input());
        if (essence.input())
            reader_.setEssenceHandler(oneStream);
        try {
            reader_.readEssence(bodySID, first, static_cast<std::int64_t>(count), true);
        } catch (...) {
            // The receiver gets its end of stream even when reading fails, and the exception still
            // reaches the caller.
            oneStream.finishStream();
            throw;
        }
        oneStream.finishStream();
    }

    void readEssence(std::uint32_t bodySID, std::uint64_t editUnit) override { readEssence(bodySID, editUnit, 1); }

    void readEssence(std::uint32_t bodySID) override { readEssence(bodySID, 0, allEditUnits); }

    MXFStructureHandler& getInitializationStructureHandler() override { return feed_; }

    MXFIndexHandler& getInitializationIndexHandler() override { return feed_; }

private:
    // Structure handed in through the initialization handlers counts as read, which spares a pass
    // over the file.
    bool isInitialized() const { return structureRead_ || feed_.wasFed(); }

    /// Drops the handlers of the previous call, which are gone by now.
    void startCall(ErrorHandler* errors) {
        // Reads and structure calls all pass through here, so a missing stream is caught before
        // readStructure dereferences it.
        util::checkPresent(stream_, "has stream");
        reader_.clearStructureHandler();
        reader_.clearMetadataHandler();
        reader_.clearIndexHandler();
        reader_.clearEssenceHandler();
        reader_.clearErrorHandler();
        if (errors)
            reader_.setErrorHandler(*errors);
    }

    void startRead(ErrorHandler* errors) {
        if (!isInitialized()) {
            // The structure is loaded with no handlers attached, so an application that asked only
            // for metadata, say, gets no structure events or error reports from this step. The
            // second startCall then connects the error handler for the read itself.
            startCall(nullptr);
            readStructure(false);
        }
        startCall(errors);
    }

    void deliverStructure(bool fromFile, bool searchPartitions) {
        startCall(slots_.errors.get());
        Validation validation(slots_, cross_, mode_, slots_.errors.get());
        if (slots_.structure)
            reader_.setStructureHandler(*validation.structure());
        if (fromFile)
            readStructure(searchPartitions);
        else
            reader_.replayStructure();
    }

    void readStructure(bool searchPartitions) {
        const SectorReads sectorReads(*stream_);
        reader_.initialize(searchPartitions);
        // Set only after success: if the first attempt throws, the next read tries again.
        structureRead_ = true;
    }

    std::shared_ptr<std::istream> stream_;
    // Must be declared before cross_, which is initialised from it.
    VEXAValidationMode::Enum mode_;
    VEXACrossValidator cross_{mode_}; ///< One for all calls, so that user stamps meet the timecode track.
    MXFRandomReader reader_;
    // Takes its handlers from reader_, which must therefore be declared first.
    StructureFeed feed_{reader_.getInitializingStructureHandler(), reader_.getInitializingIndexHandler()};
    bool structureRead_ = false;
};

} // namespace

std::shared_ptr<VEXARandomReader> createVEXARandomReader(std::shared_ptr<std::istream> stream,
                                                         VEXAValidationMode::Enum mode) {
    return std::make_shared<VEXARandomReaderImpl>(std::move(stream), mode);
}

} // namespace vexa
