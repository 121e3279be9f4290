#pragma once

#include "vexa/mxf/structure/structure_handler.h"

#include <ios>

namespace vexa {

/// Whether the pack is of MXF 1.3 or later, whose fill items have version 2 of their key.
bool isVersion13OrLater(const MXFPartitionPack& pack);

/// Decides the fill-item key version of a stream from the header partition pack, unless the stream has one already.
class FillItemKeyModeStructureFilter : public MXFStructureFilter {
public:
    using Rule = bool (*)(const MXFPartitionPack& header);

    FillItemKeyModeStructureFilter(MXFStructureHandler& next, std::ios_base& stream, Rule usesVersion2)
        : MXFStructureFilter(next), stream_(stream), usesVersion2_(usesVersion2) {}

    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override;

private:
    std::ios_base& stream_;
    Rule usesVersion2_;
};

} // namespace vexa
