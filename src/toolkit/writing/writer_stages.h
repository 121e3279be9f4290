/*
 * Builds a writer as a chain of stages that ends in one output stream. Callers get the outermost
 * handler of each kind, and a call passes inwards from there: a partition pack goes through
 * `structure`, then `fillKeys`, then `file`. Metadata, index and essence each have a coder or
 * muxer of their own in front of the same `file`. `WithWriterStages` owns the chain and maps the
 * interface of `VEXAWriter` onto it.
 */
#pragma once

#include "toolkit/writing/fill_key_filter.h"
#include "toolkit/writing/gathering_writer.h"
#include "toolkit/writing/metadata_coder.h"
#include "vexa/mxf/container/muxer.h"
#include "vexa/mxf/index/index_coder.h"
#include "vexa/mxf/system/system_coder.h"
#include "vexa/mxf/writing/writer.h"

#include <memory>
#include <ostream>

namespace vexa {

/// Tells the metadata coder the KAG of each partition, to which it aligns the Preface.
class MetadataKAGStructureFilter : public MXFStructureFilter {
public:
    MetadataKAGStructureFilter(MXFStructureHandler& next, VEXAMetadataCoder& coder)
        : MXFStructureFilter(next), coder_(coder) {}

    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override {
        // The pack goes on to the next stage first; the coder then holds this partition's KAG for
        // the metadata that follows it.
        MXFStructureFilter::partitionPack(key, pack, packByteCount);
        coder_.setKAGSize(pack.kagSize);
    }

private:
    // Not owned. In `WriterStages` the coder is declared before this filter and so outlives it.
    VEXAMetadataCoder& coder_;
};

/// The stages of a writer, each after the one that it writes into.
struct WriterStages {
    explicit WriterStages(std::shared_ptr<std::ostream> output);

    // The order of the members from here on matters: each one is built from a handler or object
    // declared above it, and they are destroyed in reverse. Moving a stage above the one it writes
    // into would hand it something not yet constructed.
    std::shared_ptr<std::ostream> stream;
    MXFWriter file;
    VEXAMetadataCoder metadata{file.getMetadataHandler()};
    FillItemKeyModeStructureFilter fillKeys;
    MetadataKAGStructureFilter structure{fillKeys, metadata};
    MXFIndexCoder index{file.getIndexHandler()};
    MXFGCMuxer container{file.getEssenceHandler()};
    // System items go into the muxer rather than straight to the file, so they share the content
    // packages of `container`.
    VEXASystemCoder system{container.systemHandler()};
};

/// Implements the operations of `VEXAWriter`, for it or for an interface derived from it.
template <typename Writer>
class WithWriterStages : public Writer, public GatheringWriter {
public:
    // A null stream is refused while `stages_` is being built, so a constructed writer has a
    // stream.
    explicit WithWriterStages(std::shared_ptr<std::ostream> stream) : stages_(std::move(stream)) {}

    void setMetadataFactory(std::shared_ptr<MXFMetadataFactory> factory) override {
        stages_.metadata.setMetadataFactory(std::move(factory));
    }
    void setIndexKAGSize(std::uint32_t kagSize) override { stages_.index.setAlignment(kagSize); }
    void setDynamicTags(const MXFPrimer& tags) override { stages_.metadata.setDynamicTags(tags); }

    MXFStructureHandler& getStructureHandler() override { return stages_.structure; }
    VEXAMetadataHandler& getMetadataHandler() override { return stages_.metadata; }
    MXFIndexHandler& getIndexHandler() override { return stages_.index; }
    const Locator& getEssenceLocator() override { return stages_.container.locator(); }
    MXFGCStructureHandler& getGCStructureHandler() override { return stages_.container.structureHandler(); }
    MXFSDTICPSystemHandler& getSDTICPSystemHandler() override { return stages_.system.getSDTICPSystemHandler(); }
    MXFGWProxySystemHandler& getGWProxySystemHandler() override { return stages_.system.getGWProxySystemHandler(); }
    MXFGCEssenceHandler& getEssenceHandler() override { return stages_.container.essenceHandler(); }

    // Null when the handler of the file is not a `GenericKLVWriter`, so a caller has to test the
    // result.
    GenericKLVWriter* fileWriter() override { return dynamic_cast<GenericKLVWriter*>(&stages_.file.getHandler()); }

protected:
    // Protected, so that a class derived for an extended interface can reach the stages directly.
    WriterStages stages_;
};

} // namespace vexa
