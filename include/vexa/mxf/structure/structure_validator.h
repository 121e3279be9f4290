#pragma once

#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <map>

namespace vexa {

/// Checks the partition structure against SMPTE ST 377-1, reports warnings and errors, and passes every event on
/// unchanged. Only events in an impossible order throw (`util::assertion_failure`).
class VEXA_API MXFStructureValidator : public MXFStructureFilter {
public:
    /// `next` must outlive the validator.
    explicit MXFStructureValidator(MXFStructureHandler& next) : MXFStructureFilter(next) {}

    void runIn(std::uint64_t length) override;
    void startStream() override;
    void endStream(bool stopped) override;
    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override;
    void endPartition(const KLVKey& key) override;
    void randomIndexPack(const std::vector<MXFRandomIndexEntry>& entries) override;

    /// Sets where findings go; it may be null and is not owned.
    virtual void setErrorHandler(ErrorHandler* errorHandler);

    /// Sets, until the stream ends, a locator that stands behind the pack and its fill at each `partitionPack`.
    /// Offsets are counted from where it stands at `startStream`, the end of the run-in. Without one, offsets are not
    /// checked.
    virtual void setLocator(const Locator* locator);

private:
    enum class State {
        beforeRunIn,
        afterRunIn,
        streamStarted,
        inHeaderOrBodyPartition,
        betweenPartitions,
        inFooterPartition,
        afterFooterPartition,
        afterRandomIndex
    };

    /// What the stream has shown so far. Offsets are measured, not taken from the packs.
    struct Seen {
        std::vector<MXFRandomIndexEntry> partitions;
        std::uint64_t footerOffset = 0;                           ///< As last announced; 0 before that.
        std::map<std::uint32_t, std::uint64_t> essenceByteTotals; ///< By body SID.
        std::uint64_t essenceStart = 0;                           ///< Of the last partition.
        bool headerPointsToFooter = false;
        bool randomIndex = false;
    };

    void enterPartition(const KLVKey& key);
    void checkVersion(const MXFPartitionPack& pack) const;
    void checkChain(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount);
    void checkFooterOffset(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t offset);
    void checkSections(const KLVKey& key, const MXFPartitionPack& pack) const;

    ErrorHandler* errorHandler_ = nullptr;
    const Locator* locator_ = nullptr;
    State state_ = State::beforeRunIn;
    std::uint64_t runIn_ = 0;
    std::uint64_t start_ = 0; ///< The position of the first partition pack.
    Seen seen_;
};

} // namespace vexa
