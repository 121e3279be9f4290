#include "vexa/mxf/container/indexer.h"

#include "vexa/klv/input_stream.h"
#include "vexa/util/check.h"

#include <utility>

namespace vexa {

MXFGCIndexer::MXFGCIndexer(MXFGCStructureHandler& next, const Locator& positions)
    : MXFGCStructureFilter(next), positions_(positions) {}

void MXFGCIndexer::startContentPackage() {
    editUnitOffset_ = toOffset(positions_.streampos());
    elementOffsets_.clear();
    firstItem_ = true;
    MXFGCStructureFilter::startContentPackage();
}

void MXFGCIndexer::endContentPackage() {
    MXFGCStructureFilter::endContentPackage();
    indexEditUnit(editUnitOffset_, elementOffsets_);
}

void MXFGCIndexer::startItem() {
    if (!std::exchange(firstItem_, false)) {
        const std::uint64_t offset = toOffset(positions_.streampos()) - editUnitOffset_;
        util::check(std::in_range<std::uint32_t>(offset), "valid element offset");
        elementOffsets_.push_back(static_cast<std::uint32_t>(offset));
    }
    MXFGCStructureFilter::startItem();
}

void MXFGCIndexer::flush() {}

} // namespace vexa
