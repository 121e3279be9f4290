#pragma once

#include "vexa/mxf/container/structure_handler.h"
#include "vexa/util/export.h"
#include "vexa/util/locator.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// The base of the indexers. It stands in front of a writer's structure handler, passes every event on, and measures
/// where each content package and its items start.
class VEXA_API MXFGCIndexer : public MXFGCStructureFilter {
public:
    /// `positions` tells the offset of the next byte of the essence stream. Both must outlive the indexer.
    MXFGCIndexer(MXFGCStructureHandler& next, const Locator& positions);

    void startContentPackage() override;
    void endContentPackage() override;
    /// Throws `util::assertion_failure` when the item starts 4 GiB or more into its content package.
    void startItem() override;

    /// Indexes the edit units that are being held back, if the indexer holds any.
    virtual void flush();

    /// Called when a content package has ended, with its stream offset and the offsets within it of all items but the
    /// first.
    virtual void indexEditUnit(std::uint64_t editUnitOffset, const std::vector<std::uint32_t>& elementOffsets) = 0;

private:
    const Locator& positions_;
    std::uint64_t editUnitOffset_ = 0;
    std::vector<std::uint32_t> elementOffsets_;
    bool firstItem_ = true;
};

} // namespace vexa
