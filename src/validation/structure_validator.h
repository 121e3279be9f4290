#pragma once

#include "validation/cross_validator.h"
#include "vexa/mxf/structure/partition_pack.h"
#include "vexa/mxf/structure/structure_handler.h"

#include <optional>

namespace vexa {

/// Judges the partitions of a file against the profile of its picture essence, then passes each event on. Events out of
/// order throw `util::assertion_failure`.
class VEXAStructureValidator final : public MXFStructureFilter {
public:
    /// Neither `next` nor `cross` is owned.
    VEXAStructureValidator(MXFStructureHandler& next, VEXACrossValidator& cross, VEXAValidationMode::Enum mode)
        : MXFStructureFilter(next), cross_(cross), mode_(mode) {}

    /// The receiver of findings, which is not owned and may be null.
    void setErrorHandler(ErrorHandler* errors) { errors_ = errors; }

    /// Also resets the cross validator.
    void startStream() override;
    void endStream(bool stopped) override;
    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override;
    void endPartition(const KLVKey& key) override;
    void randomIndexPack(const std::vector<MXFRandomIndexEntry>& entries) override;

private:
    struct BodyPartition {
        bool hasEssence;
        bool hasIndex;
    };

    struct Progress {
        bool inPartition = false;
        bool headerSeen = false;
        bool headerHasEssence = false;
        bool footerSeen = false;
        bool randomIndexSeen = false;
        std::optional<BodyPartition> lastBody; ///< Only of the families that have body partitions.
    };

    template <typename... Families>
    bool isFamily(Families... families) const {
        return ((cross_.family() == families) || ...);
    }

    bool hasBodyPartitions() const;
    bool isSupportedKAG(std::uint32_t kagSize) const;
    void checkVersion(const MXFPartitionPack& pack);
    void checkHeader(const KLVKey& key, const MXFPartitionPack& pack);
    void checkByteStreamHeader(const MXFPartitionPack& pack, const KLVKey& container, const std::string& codec);
    void checkBody(const MXFPartitionPack& pack);
    void checkBodyEssence(const MXFPartitionPack& pack);
    void checkAlternation(const MXFPartitionPack& pack);
    void checkBodyIndex(const MXFPartitionPack& pack);
    void checkFooter(const MXFPartitionPack& pack);

    VEXACrossValidator& cross_;
    VEXAValidationMode::Enum mode_;
    ErrorHandler* errors_ = nullptr;
    Progress progress_;
    KLVKey headerKey_;
};

} // namespace vexa
