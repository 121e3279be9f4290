#pragma once

#include "vexa/codec/picture_indexer.h"
#include "vexa/mxf/index/index_table_segment.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <memory>
#include <vector>

/// \file
/// The indexers of long-GOP pictures. Each serves one essence stream and appends an entry for each of its edit units to
/// a segment, which the caller may empty after any `flush`.

namespace vexa {

class AVCParser;
class HEVCParser;
class MPEGIndexer;
class ReorderingIndexer;

/// Indexes MPEG-2 video. The entry of an edit unit is in the segment as soon as its content package has ended.
class VEXA_API MXFMPEGIndexer : public MXFPictureIndexer {
public:
    /// The handlers, the locator and the segment must outlive the indexer. Unless `allowBrokenGOPs` is set, a P picture
    /// that is not shown after the anchor picture before it fails with `util::assertion_failure`.
    MXFMPEGIndexer(MXFGCStructureHandler& downstream, MXFGCEssenceHandler& downstreamEssence, const Locator& locator,
                   MXFIndexTableSegment& segment, bool allowBrokenGOPs);
    ~MXFMPEGIndexer() override;

    void indexEditUnit(std::uint64_t editUnitOffset, const std::vector<std::uint32_t>& elementOffsets) override;

private:
    void addPicture(ByteSpan picture) override;

    MXFIndexTableSegment& segment_;
    std::unique_ptr<MPEGIndexer> indexer_;
};

/// Indexes H.264 access units, of which each edit unit must have exactly one. Entries are held back until the display
/// order restarts or `flush` is called, because only then is the display order known.
class VEXA_API MXFAVCIndexer : public MXFPictureIndexer {
public:
    /// The arguments are those of `MXFMPEGIndexer`.
    MXFAVCIndexer(MXFGCStructureHandler& downstream, MXFGCEssenceHandler& downstreamEssence, const Locator& locator,
                  MXFIndexTableSegment& segment, bool allowBrokenGOPs);
    ~MXFAVCIndexer() override;

    void flush() override;
    void indexEditUnit(std::uint64_t editUnitOffset, const std::vector<std::uint32_t>& elementOffsets) override;

private:
    void addPicture(ByteSpan picture) override;

    std::unique_ptr<AVCParser> parser_;
    std::unique_ptr<ReorderingIndexer> indexer_;
};

/// Indexes H.265 access units as `MXFAVCIndexer` does those of H.264.
class VEXA_API MXFHEVCIndexer : public MXFPictureIndexer {
public:
    /// The arguments are those of `MXFMPEGIndexer`.
    MXFHEVCIndexer(MXFGCStructureHandler& downstream, MXFGCEssenceHandler& downstreamEssence, const Locator& locator,
                   MXFIndexTableSegment& segment, bool allowBrokenGOPs);
    ~MXFHEVCIndexer() override;

    void flush() override;
    void indexEditUnit(std::uint64_t editUnitOffset, const std::vector<std::uint32_t>& elementOffsets) override;

private:
    void addPicture(ByteSpan picture) override;

    std::unique_ptr<HEVCParser> parser_;
    std::unique_ptr<ReorderingIndexer> indexer_;
};

} // namespace vexa
