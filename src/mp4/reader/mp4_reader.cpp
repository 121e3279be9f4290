#include "vexa/mp4/mp4_reader.h"

#include "mp4/reader/movie.h"
#include "mp4/reader/realtime_sample.h"
#include "toolkit/reading/slots.h"
#include "vexa/metadata/metadata_handler.h"
#include "vexa/mxf/container/structure_handler.h"
#include "vexa/mxf/index/index_handler.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/util/parse_error.h"

#include <istream>

namespace vexa {
namespace {

/// Tells an application that the partition has header metadata; there are no such bytes.
constexpr std::uint64_t nominalHeaderByteCount = 512;

class VEXAMP4RandomReaderImpl final : public WithAllSlots<VEXARandomReader> {
public:
    explicit VEXAMP4RandomReaderImpl(std::shared_ptr<std::istream> stream) : stream_(std::move(stream)) {}

    // An MP4 file has nothing for these three, so they are not kept alive.
    void setMetadataFactory(std::shared_ptr<MXFMetadataFactory>) override {}
    void setEssenceKeyClassifier(std::shared_ptr<VEXAGCEssenceKeyClassifier>) override {}
    void setGWProxySystemHandler(std::shared_ptr<MXFGWProxySystemHandler>) override {}

    void initialize() override {
        const auto [opened, slots] = beginCall();
        if (!slots.structure)
            return;
        constexpr KLVKey key = partitionPackKey(PartitionKind::header, PartitionStatus::closedComplete);
        MXFPartitionPack pack;
        pack.headerByteCount = nominalHeaderByteCount;
        pack.bodySID = opened->metadata->bodySID;
        pack.operationalPattern = opened->preface->getOperationalPattern();
        pack.essenceContainers = opened->preface->getEssenceContainers();

        slots.structure->startStream();
        slots.structure->partitionPack(key, pack, 0);
        slots.structure->endPartition(key);
        slots.structure->endStream(false);
    }

    void reinitialize(bool) override {
        movie_.reset();
        initialize();
    }

    void readMetadata(std::uint32_t) override {
        const auto [opened, slots] = beginCall();
        if (!slots.metadata)
            return;
        slots.metadata->startMetadata();
        slots.metadata->model({opened->preface});
        if (opened->xml.size != 0)
            deliverXML(opened->xml, slots);
        slots.metadata->endMetadata();
    }

    void readIndex(std::uint32_t, bool) override {
        const Slots slots = beginCall().slots;
        if (!slots.index)
            return;
        slots.index->startIndex();
        slots.index->endIndex();
    }

    void readEssence(std::uint32_t, std::uint64_t first, std::uint64_t count) override {
        const auto [opened, slots] = beginCall();
        mp4::RealtimeSampleReader samples(*stream_, *opened->metadata, slots.sdticpSystem.get(), slots.errors.get(),
                                          locator_);
        samples.startPass();
        const std::uint64_t end = endOfRange(first, count, opened->realtimeSamples.size());

        DullMXFGCStructureHandler nobody;
        MXFGCStructureHandler& structure = slots.gcStructure ? *slots.gcStructure : nobody;
        structure.startStream(0);
        for (std::uint64_t editUnit = first; editUnit < end; ++editUnit) {
            structure.startContentPackage();
            if (opened->realtimeSamples[editUnit].size != 0)
                samples.read(editUnit, opened->realtimeSamples[editUnit]);
            structure.endContentPackage();
        }
        structure.endStream();
        samples.endPass();
    }

    void readEssence(std::uint32_t bodySID, std::uint64_t editUnit) override { readEssence(bodySID, editUnit, 1); }

    void readEssence(std::uint32_t bodySID) override { readEssence(bodySID, 0, allEditUnits); }

    MXFStructureHandler& getInitializationStructureHandler() override { refuseFeeding(); }

    MXFIndexHandler& getInitializationIndexHandler() override { refuseFeeding(); }

private:
    /// What one call works with. It is held to the end, as a handler may replace handlers or open the file anew.
    struct Call {
        std::shared_ptr<const mp4::Movie> movie;
        Slots slots;
    };

    [[noreturn]] static void refuseFeeding() { util::fail("initializing handlers supported for MP4 reader"); }

    /// A count with its top bit set stands for all the rest.
    static std::uint64_t endOfRange(std::uint64_t first, std::uint64_t count, std::uint64_t editUnits) {
        const bool toTheEnd = static_cast<std::int64_t>(count) < 0;
        util::check(first <= editUnits && (toTheEnd || count <= editUnits - first), "edit units in essence");
        return toTheEnd ? editUnits : first + count;
    }

    /// Opens the file unless it is open.
    Call beginCall() {
        const Slots slots = slots_;
        if (!movie_)
            movie_ = std::make_shared<mp4::Movie>(mp4::openMovie(stream_.get(), slots.errors.get(), locator_));
        return {movie_, slots};
    }

    void deliverXML(const mp4::Extent& extent, const Slots& slots) {
        // The box library cuts a box to the file, so this is no more than the file holds.
        std::string text(extent.size, '\0');
        setStreamState(*stream_, std::ios_base::goodbit);
        if (stream_->seekg(toPosition(extent.offset)).read(text.data(), std::ssize(text)))
            slots.metadata->xmlMetadata(text.data(), text.find_last_not_of('\0') + 1);
        else if (slots.errors)
            slots.errors->error(klvutil::streamFailed, "error reading NRT XML metadata");
    }

    std::shared_ptr<std::istream> stream_;
    std::shared_ptr<const mp4::Movie> movie_;
    InputLocator locator_; ///< The error handler may ask it long after the pass that it was given for.
};

} // namespace

std::shared_ptr<VEXARandomReader> createVEXAMP4RandomReader(std::shared_ptr<std::istream> stream) {
    return std::make_shared<VEXAMP4RandomReaderImpl>(std::move(stream));
}

} // namespace vexa
