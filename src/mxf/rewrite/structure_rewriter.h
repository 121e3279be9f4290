#pragma once

#include "mxf/rewrite/rewritten_file.h"

namespace vexa {

/// Writes each partition pack over the one at its offset, and ignores the other structure events.
class MXFStructureRewriter : public DullMXFStructureHandler {
public:
    explicit MXFStructureRewriter(RewrittenFile& file) : file_(file) {}

    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override;

private:
    MXFPartitionRecord& findRecord(std::uint64_t offset);
    std::uint64_t overwrite(std::uint64_t position, const KLVKey& key, const MXFPartitionPack& pack);

    RewrittenFile& file_;
};

} // namespace vexa
