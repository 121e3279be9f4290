#pragma once

#include "toolkit/driver/content_package_writer.h"
#include "vexa/mxf/container/indexer.h"
#include "vexa/mxf/structure/partition_pack.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vexa {

/// The writing of one file: its partitions and its index. Nothing of it outlasts the file.
class FileRun {
public:
    /// Writes the header partition. The configuration has been given the source.
    FileRun(VEXASource& source, VEXADriverConfiguration& configuration, std::shared_ptr<VEXAWriter> writer);
    FileRun(const FileRun&) = delete;
    FileRun& operator=(const FileRun&) = delete;

    void writeEditUnit();
    void finish();

private:
    bool isCBE() const { return segment_.editUnitByteCount != 0; }
    bool hasIndexEntries() const { return segment_.indexDuration != 0; }
    MXFGCStructureHandler& container();

    void checkSoundIsCarried();
    void describeFile();
    MXFGCEssenceHandler& makeIndexer();
    template <typename Indexer>
    MXFGCEssenceHandler& makePictureIndexer();

    void writeHeaderPartition();
    void enterEssence();
    void writeHeaderMetadata();
    void writeIndex(std::span<const MXFIndexTableSegment> segments);
    std::uint64_t footerOffset();
    void endPartition(const KLVKey& key);

    void cutSegment(bool keepForFooter, bool separatePartitions);
    bool continuesDisplayOrder(const VEXASourceBuffer* picture) const;
    void startEssencePartition(bool separatePartitions);
    void startBodyPartition(std::uint32_t bodySID, std::uint64_t bodyOffset, bool carriesSegment);
    void restartSegment(bool keepForFooter);
    void writeTrailingPartition();
    void writeFooterPartition();

    VEXASource& source_;
    VEXADriverConfiguration& configuration_;
    std::shared_ptr<VEXAWriter> writer_;
    std::shared_ptr<MXFUIDGenerator> uidGenerator_;
    bool segmented_ = false;

    MXFPartitionPack pack_;
    KLVKey headerKey_;
    std::optional<KLVKey> bodyKey_; ///< Of the body partition opened last.

    MXFIndexTableSegment segment_;
    std::vector<MXFIndexTableSegment> finishedSegments_; ///< Kept for the footer.
    std::unique_ptr<MXFGCIndexer> indexer_;              ///< Fills `segment_`; empty for CBE essence.
    /// For AVC and HEVC, whose indexers hold pictures back until their display order is known.
    bool (*isKeyPicture_)(const std::uint8_t* begin, const std::uint8_t* end) = nullptr;

    std::optional<ContentPackageWriter> contentPackages_;
    std::int64_t editUnitCount_ = 0;
    std::int64_t segmentEditUnitCount_ = 0;
};

} // namespace vexa
