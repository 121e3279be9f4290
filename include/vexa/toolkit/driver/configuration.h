#pragma once

#include "vexa/formats/essence/elements.h"
#include "vexa/metadata/metadata_handler.h"
#include "vexa/mxf/index/index_table_segment.h"
#include "vexa/toolkit/driver/source.h"
#include "vexa/toolkit/essence_key_classifier.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa {

/// The layout of the files that `VEXADriver` writes. It serves one file at a time. Essence is CBE (constant bytes per
/// edit unit) when all its elements have a constant size, else VBE.
class VEXA_API VEXADriverConfiguration {
public:
    /// One element of every content package.
    using EssenceElement = vexa::EssenceElement;

    /// What opens a content package; with any other value the room is only filled.
    enum SystemElementType : std::uint32_t { sdtiCPSystemItem = 1, gwProxySystemElement = 2 };

    virtual ~VEXADriverConfiguration() = default;

    /// Begins a file; the driver asks nothing before this.
    virtual void setVEXASource(std::shared_ptr<VEXASource> source) = 0;

    /// Told before each edit unit.
    virtual void startEditUnit() = 0;

    /// Told after each edit unit.
    virtual void endEditUnit() = 0;

    /// The key to write for the partition that begins; `key` is the closed and complete one of its kind.
    virtual KLVKey startPartition(const KLVKey& key) = 0;

    /// The KAG of all partitions.
    virtual std::uint32_t getKAGSize() = 0;

    /// The size of the header partition pack with its fill; 0 to only align it to the KAG.
    virtual std::uint32_t getPartitionPackByteCount() = 0;

    /// The essence container labels of the partition packs.
    virtual std::vector<KLVKey> getEssenceContainers() = 0;

    /// The room for header metadata in a partition, which `handler` can size; 0 for a footer without any.
    virtual std::uint64_t getHeaderMetadataByteCount(const KLVKey& key, VEXAMetadataHandler& handler) = 0;

    /// The header metadata, built anew for each partition that holds it.
    virtual MetadataModel getMetadataModel(std::shared_ptr<MXFUIDGenerator> generator) = 0;

    /// The master metadata of the file.
    virtual std::shared_ptr<VEXAMasterMetadata> getMasterMetadata() = 0;

    /// The XML document that follows the header metadata; empty for none.
    virtual std::string getXMLMetadata() = 0;

    /// The room for the index in the header or footer partition, whose segments take `byteCount`; 0 for no index.
    virtual std::uint64_t getIndexByteCount(std::uint64_t byteCount) = 0;

    /// The room for one index table segment of VBE essence.
    virtual std::uint32_t getIndexSegmentByteCount() = 0;

    /// The number of edit units that a segment should not exceed.
    virtual std::uint32_t getMaxIndexSegmentUnits() = 0;

    /// Whether the open segment ends before the edit unit of this picture. Asked for VBE essence only.
    virtual bool shouldCreateNewIndexSegment(std::shared_ptr<const VEXASourceBuffer> picture,
                                             std::int64_t unitsInSegment) = 0;

    /// The segment that the driver starts from, for its optional properties.
    virtual MXFIndexTableSegment getDefaultIndexSegment() = 0;

    /// Whether the footer repeats all segments.
    virtual bool completeIndexInFooterPartition() = 0;

    /// Whether segments get body partitions without essence.
    virtual bool separateEssenceAndIndexPartitions() = 0;

    /// Whether the essence lies in the header partition, as CBE essence must.
    virtual bool essenceInHeaderPartition() = 0;

    /// Whether the last segment gets a body partition before the footer.
    virtual bool trailingBodyPartition() = 0;

    /// Told after the driver has ended a partition.
    virtual void endPartition(const KLVKey& key) = 0;

    /// The room for the system element; 0 for none.
    virtual std::uint32_t getSystemItemByteCount() = 0;

    /// The bitmap of every SDTI-CP system item.
    virtual std::uint8_t getSystemMetadataBitmap() = 0;

    /// The essence container label of every SDTI-CP system item.
    virtual KLVKey getSystemEssenceContainer() = 0;

    /// The user stamp of an edit unit for which the source has none.
    virtual SMPTE326MDateTime getDefaultUserStamp(std::int64_t position) = 0;

    /// What the system element holds.
    virtual SystemElementType getSystemItemType() = 0;

    /// The elements of every content package, in order. They must not change within a file.
    virtual const std::vector<EssenceElement>& getEssenceElements() = 0;

    /// Tells picture, sound, data and compound elements apart.
    virtual std::shared_ptr<VEXAGCEssenceKeyClassifier> getGCEssenceClassifier() = 0;

    /// Whether a random index pack ends the file.
    virtual bool writeRandomIndex() = 0;

    /// Whether the picture indexers put up with groups of pictures that are out of order.
    virtual bool allowBrokenGOPs() = 0;

    /// Lets go of the master metadata. For the application: the driver never calls it.
    virtual void reset() = 0;
};

} // namespace vexa
