/*
 * Rewrites chosen parts of an MXF file on a read-write stream, through the handlers of one
 * `MXFRewriter`. The structure and index of the file are fed to the initializing handlers; a
 * caller then selects a metadata partition, an index partition or an edit unit, and sends the new
 * content to the matching handler. Metadata passes a filter for failed blocks and a coder that
 * makes KLV of it, and system items pass a coder of their own.
 */
#include "vexa/toolkit/rewriter.h"

#include "toolkit/structure_feed.h"
#include "toolkit/writing/fill_key_filter.h"
#include "toolkit/writing/metadata_coder.h"
#include "vexa/mxf/rewrite/rewriter.h"
#include "vexa/mxf/system/sdticp_coder.h"
#include "vexa/toolkit/essence_splitter.h"

#include <istream>

namespace vexa {
namespace {

/// Finds the elements of an edit unit as the kit's readers do.
class VEXAMXFRewriter final : public MXFRewriter {
public:
    using MXFRewriter::MXFRewriter;

    // Uses the classifier that is set at the time of the call, which may be none.
    std::shared_ptr<MXFGCSplitter> createGCSplitter() override {
        return std::make_shared<VEXAEssenceSplitter>(classifier, false);
    }

    std::shared_ptr<VEXAGCEssenceKeyClassifier> classifier;
};

/// Drops a block whose coding has failed, so that `endMetadata` cannot write the part of it that was coded, and another
/// block can begin.
class FailedBlockFilter final : public VEXAMetadataFilter {
public:
    explicit FailedBlockFilter(VEXAMetadataCoder& coder) : VEXAMetadataFilter(coder), coder_(coder) {}

    void startMetadata() override {
        guard([&] { coder_.startMetadata(); });
    }
    void model(const MetadataModel& objects) override {
        guard([&] { coder_.model(objects); });
    }
    void xmlMetadata(const char* data, std::size_t size) override {
        guard([&] { coder_.xmlMetadata(data, size); });
    }
    void endMetadata() override {
        guard([&] { coder_.endMetadata(); });
    }

private:
    // Runs one step of a block. On an exception it first abandons the block and then throws the
    // same exception on, so the caller still learns of the failure.
    template <typename Step>
    void guard(Step step) {
        try {
            step();
        } catch (...) {
            coder_.abandonBlock();
            throw;
        }
    }

    // Kept under its own type, because `abandonBlock` is not part of the handler interface that
    // the base class forwards to.
    VEXAMetadataCoder& coder_;
};

class VEXARewriterImpl final : public VEXARewriter {
public:
    // The check reads the member, since the parameter is empty after the move. It comes before
    // `fillKeys_` dereferences the stream.
    explicit VEXARewriterImpl(std::shared_ptr<std::iostream> stream)
        : stream_(std::move(stream)), file_(util::present(stream_, "has stream")) {}

    void setMetadataFactory(std::shared_ptr<MXFMetadataFactory> factory) override {
        metadata_.setMetadataFactory(std::move(factory));
    }
    void setEssenceKeyClassifier(std::shared_ptr<VEXAGCEssenceKeyClassifier> classifier) override {
        file_.classifier = std::move(classifier);
    }

    // The structure passes `fillKeys_`, then `feed_`, then the rewriter's own handler. The index
    // enters at `feed_`, which has to see both to join the index runs within one structure stream.
    MXFStructureHandler& getInitializingStructureHandler() override { return fillKeys_; }
    MXFIndexHandler& getInitializingIndexHandler() override { return feed_; }
    MXFStructureHandler& getStructureHandler() override { return file_.structureHandler(); }

    VEXAMetadataHandler& getMetadataHandler() override { return wholeBlocks_; }
    void selectMetadataPartition(std::uint32_t partition, bool direct) override {
        file_.startMetadataRewrite(partition, direct);
        // A block still open was meant for the partition selected before, and must not run on into
        // this one.
        metadata_.abandonBlock();
    }

    MXFIndexHandler& getIndexHandler() override { return file_.indexHandler(); }
    void selectIndexPartition(std::uint32_t partition, bool direct) override {
        file_.startIndexRewrite(partition, direct);
    }
    void setIndexKAGSize(std::uint32_t kagSize) override { file_.setIndexAlignment(kagSize); }

    MXFGCStructureHandler& getGCStructureHandler() override { return file_.gcStructureHandler(); }
    MXFSDTICPSystemHandler& getSDTICPSystemHandler() override { return system_; }
    MXFGCEssenceHandler& getEssenceHandler() override { return file_.gcEssenceHandler(); }
    void setEditUnit(std::uint32_t bodySID, std::uint64_t editUnit, bool direct) override {
        file_.setEditUnit(bodySID, editUnit, direct);
    }

private:
    // Each member below is built from ones declared above it, so the order of declaration must
    // stay as it is.
    std::shared_ptr<std::iostream> stream_;
    VEXAMXFRewriter file_;
    StructureFeed feed_{file_.initializingStructureHandler(), file_.initializingIndexHandler()};
    FillItemKeyModeStructureFilter fillKeys_{feed_, *stream_, isVersion13OrLater};
    VEXAMetadataCoder metadata_{file_.metadataHandler()};
    FailedBlockFilter wholeBlocks_{metadata_};
    MXFSDTICPSystemCoder system_{file_.gcSystemHandler()};
};

} // namespace

std::shared_ptr<VEXARewriter> createVEXARewriter(std::shared_ptr<std::iostream> stream) {
    return std::make_shared<VEXARewriterImpl>(std::move(stream));
}

} // namespace vexa
