/*
 * Ties the separate rewriters for partition packs, metadata, index and essence to one stream and
 * one map of the file. The initializing handlers feed that map, which has to happen before a
 * section can be chosen, because the choice is checked against the known partitions. After that,
 * the start and set calls select a target and the handlers take its new content.
 */
#include "vexa/mxf/rewrite/rewriter.h"

#include "mxf/rewrite/essence_rewriter.h"
#include "mxf/rewrite/index_rewriter.h"
#include "mxf/rewrite/metadata_rewriter.h"
#include "mxf/rewrite/structure_rewriter.h"

namespace vexa {

struct VEXA_LOCAL MXFRewriter::Rewriters {
    Rewriters(MXFRewriter& owner, std::iostream& stream) : file(stream), essence(owner, file) {}

    // Must stay the first member: the rewriters below hold references to it, and it has to outlive
    // them.
    RewrittenFile file;
    MXFStructureRewriter structure{file};
    MXFMetadataRewriter metadata{file};
    MXFIndexRewriter index{file};
    MXFEssenceRewriter essence;
};

MXFRewriter::MXFRewriter(std::iostream& stream) : rewriters_(std::make_unique<Rewriters>(*this, stream)) {}

// Defined here because destroying the unique_ptr needs the complete Rewriters type.
MXFRewriter::~MXFRewriter() = default;

MXFStructureHandler& MXFRewriter::initializingStructureHandler() {
    return rewriters_->file.map.structureInput;
}

MXFIndexHandler& MXFRewriter::initializingIndexHandler() {
    return rewriters_->file.map.indexInput;
}

MXFStructureHandler& MXFRewriter::structureHandler() {
    return rewriters_->structure;
}

KLVHandler& MXFRewriter::metadataHandler() {
    return rewriters_->metadata.input();
}

void MXFRewriter::startMetadataRewrite(std::uint32_t partition, bool direct) {
    rewriters_->metadata.choose(partition, direct);
}

MXFIndexHandler& MXFRewriter::indexHandler() {
    return rewriters_->index;
}

void MXFRewriter::startIndexRewrite(std::uint32_t partition, bool direct) {
    rewriters_->index.choose(partition, direct);
}

void MXFRewriter::setIndexAlignment(std::uint32_t alignment) {
    rewriters_->index.setAlignment(alignment);
}

// This handler and the two below are the same object, so they share the state of the current edit
// unit.
MXFGCStructureHandler& MXFRewriter::gcStructureHandler() {
    return rewriters_->essence;
}

MXFGCSystemHandler& MXFRewriter::gcSystemHandler() {
    return rewriters_->essence;
}

MXFGCEssenceHandler& MXFRewriter::gcEssenceHandler() {
    return rewriters_->essence;
}

void MXFRewriter::setEditUnit(std::uint32_t bodySID, std::uint64_t editUnit, bool direct) {
    rewriters_->essence.setEditUnit(bodySID, editUnit, direct);
}

std::shared_ptr<MXFGCSplitter> MXFRewriter::createGCSplitter() {
    return std::make_shared<MXFGCSplitter>();
}

} // namespace vexa
