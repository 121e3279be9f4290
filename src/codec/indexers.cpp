/*
 * Connects picture data from MXF essence to the index builders for MPEG-2, AVC and HEVC. For each
 * edit unit, addPicture analyses the picture and indexEditUnit then supplies its stream offsets.
 * MPEG-2 entries are written at once, whereas AVC and HEVC pictures wait in a queue until their
 * display order is known, so those two also need a final flush.
 */
#include "vexa/codec/indexers.h"

#include "codec/avc/avc_parser.h"
#include "codec/hevc/hevc_parser.h"
#include "codec/index/mpeg_indexer.h"
#include "codec/index/reordering_indexer.h"

namespace vexa {

MXFMPEGIndexer::MXFMPEGIndexer(MXFGCStructureHandler& downstream, MXFGCEssenceHandler& downstreamEssence,
                               const Locator& locator, MXFIndexTableSegment& segment, bool allowBrokenGOPs)
    : MXFPictureIndexer(downstream, downstreamEssence, locator), segment_(segment),
      indexer_(std::make_unique<MPEGIndexer>(allowBrokenGOPs)) {}

// Destroying the owned indexer needs its full type, which the includes above provide.
MXFMPEGIndexer::~MXFMPEGIndexer() = default;

void MXFMPEGIndexer::addPicture(ByteSpan picture) {
    indexer_->addPicture(scanMPEGPicture(picture.data(), picture.data() + picture.size()));
}

// Passes no temporal offset, so the indexer derives it from the MPEG-2 anchor order.
void MXFMPEGIndexer::indexEditUnit(std::uint64_t editUnitOffset, const std::vector<std::uint32_t>& elementOffsets) {
    indexer_->appendEntry(segment_, editUnitOffset, elementOffsets);
}

// The reordering indexer keeps a reference to the segment, which must outlive this object.
MXFAVCIndexer::MXFAVCIndexer(MXFGCStructureHandler& downstream, MXFGCEssenceHandler& downstreamEssence,
                             const Locator& locator, MXFIndexTableSegment& segment, bool allowBrokenGOPs)
    : MXFPictureIndexer(downstream, downstreamEssence, locator), parser_(std::make_unique<AVCParser>()),
      indexer_(std::make_unique<ReorderingIndexer>(segment, allowBrokenGOPs, "AVC indexer has picture element")) {}

MXFAVCIndexer::~MXFAVCIndexer() = default;

// A second picture in the same edit unit fails before it is parsed.
void MXFAVCIndexer::addPicture(ByteSpan picture) {
    indexer_->addPicture(*parser_, picture);
}

// May append many entries or none, since a picture waits until a later one restarts the display
// order.
void MXFAVCIndexer::indexEditUnit(std::uint64_t editUnitOffset, const std::vector<std::uint32_t>& elementOffsets) {
    indexer_->addEditUnit(editUnitOffset, elementOffsets);
}

// Without this call the pictures since the last restart would never reach the segment.
void MXFAVCIndexer::flush() {
    indexer_->flush();
}

// Differs from the AVC indexer in its parser and failure text alone; the queueing is shared.
MXFHEVCIndexer::MXFHEVCIndexer(MXFGCStructureHandler& downstream, MXFGCEssenceHandler& downstreamEssence,
                               const Locator& locator, MXFIndexTableSegment& segment, bool allowBrokenGOPs)
    : MXFPictureIndexer(downstream, downstreamEssence, locator), parser_(std::make_unique<HEVCParser>()),
      indexer_(std::make_unique<ReorderingIndexer>(segment, allowBrokenGOPs, "HEVC indexer has picture element")) {}

MXFHEVCIndexer::~MXFHEVCIndexer() = default;

void MXFHEVCIndexer::addPicture(ByteSpan picture) {
    indexer_->addPicture(*parser_, picture);
}

// Fails if the edit unit brought no picture.
void MXFHEVCIndexer::indexEditUnit(std::uint64_t editUnitOffset, const std::vector<std::uint32_t>& elementOffsets) {
    indexer_->addEditUnit(editUnitOffset, elementOffsets);
}

void MXFHEVCIndexer::flush() {
    indexer_->flush();
}

} // namespace vexa
