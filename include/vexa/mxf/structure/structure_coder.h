#pragma once

#include "vexa/klv/filler.h"
#include "vexa/klv/monitor.h"
#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// Turns structure events into partition packs and a random index pack, filling in the offsets itself.
class VEXA_API MXFStructureCoder : public MXFStructureHandler {
public:
    /// The padders are those through which header metadata and index table segments reach `output`. All three must
    /// outlive the coder.
    MXFStructureCoder(KLVMonitor& output, KLVStreamPadder& headerMetadataPadder, KLVStreamPadder& indexPadder);

    void runIn(std::uint64_t) override {}
    void startStream() override;
    void endStream(bool stopped) override;

    /// Writes the pack with its fill and sets the padders to its byte counts. `thisPartition`, `previousPartition` and
    /// a footer's `footerPartition` are the coder's own. Throws `util::assertion_failure`, with nothing written, for
    /// byte counts off the KAG, a key of another pack or an impossible `footerPartition`.
    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override;
    void endPartition(const KLVKey&) override {}

    /// Lists the partitions that this coder has written, whatever the argument holds.
    void randomIndexPack(const std::vector<MXFRandomIndexEntry>&) override;

private:
    MXFPartitionPack placed(const KLVKey& key, MXFPartitionPack pack);
    void padSection(KLVStreamPadder& padder, std::uint32_t kagSize, std::uint64_t byteCount);

    KLVFiller filler_;
    const Locator& locator_;
    KLVStreamPadder& headerMetadataPadder_;
    KLVStreamPadder& indexPadder_;
    std::vector<MXFRandomIndexEntry> partitions_;
};

} // namespace vexa
