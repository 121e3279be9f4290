#pragma once

#include "vexa/toolkit/driver/configuration.h"
#include "vexa/util/export.h"
#include "vexa/util/timecode_calculator.h"

namespace vexa {

/// The usual layout of each essence format. It supplies the MXF version and the dates that the master metadata leaves
/// at zero, and cuts index table segments at key pictures about every ten seconds.
///
/// Copies share one state. What depends on the source throws `util::assertion_failure` while there is none.
class VEXA_API VEXADefaultDriverConfiguration : public VEXADriverConfiguration {
public:
    VEXADefaultDriverConfiguration();
    /// Shares the state of the original.
    VEXADefaultDriverConfiguration(const VEXADefaultDriverConfiguration&) = default;
    /// Shares the state of the original from now on.
    VEXADefaultDriverConfiguration& operator=(const VEXADefaultDriverConfiguration&) = default;

    void setVEXASource(std::shared_ptr<VEXASource> source) override;
    void startEditUnit() override;
    void endEditUnit() override;
    KLVKey startPartition(const KLVKey& key) override;
    std::uint32_t getKAGSize() override;
    std::uint32_t getPartitionPackByteCount() override;
    std::vector<KLVKey> getEssenceContainers() override;
    std::uint64_t getHeaderMetadataByteCount(const KLVKey& key, VEXAMetadataHandler& handler) override;
    MetadataModel getMetadataModel(std::shared_ptr<MXFUIDGenerator> generator) override;
    std::shared_ptr<VEXAMasterMetadata> getMasterMetadata() override;
    std::string getXMLMetadata() override;
    std::uint64_t getIndexByteCount(std::uint64_t byteCount) override;
    std::uint32_t getIndexSegmentByteCount() override;
    std::uint32_t getMaxIndexSegmentUnits() override;
    bool shouldCreateNewIndexSegment(std::shared_ptr<const VEXASourceBuffer> picture,
                                     std::int64_t unitsInSegment) override;
    MXFIndexTableSegment getDefaultIndexSegment() override;
    bool completeIndexInFooterPartition() override;
    bool separateEssenceAndIndexPartitions() override;
    bool essenceInHeaderPartition() override;
    bool trailingBodyPartition() override;
    void endPartition(const KLVKey& key) override;
    std::uint32_t getSystemItemByteCount() override;
    std::uint8_t getSystemMetadataBitmap() override;
    KLVKey getSystemEssenceContainer() override;
    SMPTE326MDateTime getDefaultUserStamp(std::int64_t position) override;
    SystemElementType getSystemItemType() override;
    const std::vector<EssenceElement>& getEssenceElements() override;
    std::shared_ptr<VEXAGCEssenceKeyClassifier> getGCEssenceClassifier() override;
    bool writeRandomIndex() override;
    bool allowBrokenGOPs() override;
    void reset() override;

    /// The room for the ancillary data of an edit unit; its alignment where edit units vary in size.
    virtual std::uint32_t getANCDataSize();

private:
    struct Pimpl;

    void initialise();

    std::shared_ptr<Pimpl> pimpl_;
};

/// `contentPackageElements` with the room for ancillary data of a configuration and the length form of a source.
VEXA_API std::vector<VEXADriverConfiguration::EssenceElement>
essenceElementsForFormat(const std::shared_ptr<VEXAMasterMetadata>& masterMetadata, std::uint32_t kagSize, bool isCBE,
                         VEXADefaultDriverConfiguration& configuration, VEXASource& source);

/// The timecode of the edit unit at `position` in the file, given the origin and the start timecode of the material.
VEXA_API SMPTE326MDateTime userStampForPosition(const TimecodeCalculator& calculator, VEXAMasterMetadata& metadata,
                                                std::int64_t position);

} // namespace vexa
