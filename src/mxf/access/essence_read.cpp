#include "mxf/access/essence_read.h"

#include "vexa/klv/element_events.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/input_stream.h"
#include "vexa/klv/reader.h"
#include "vexa/mxf/reading/partition_filter.h"
#include "vexa/util/check.h"

#include <istream>

namespace vexa {
namespace {

/// Counts content packages by the recurrence of the first key, and stops the read at the one after the last wanted.
class GCEditUnitCounter : public KLVElementEvents<DullKLVFilter> {
public:
    GCEditUnitCounter(KLVHandler& next, std::uint64_t limit, bool& stop)
        : KLVElementEvents(&next), limit_(limit), stop_(stop) {}

    bool reachedLimit() const { return count_ >= limit_; }

protected:
    bool startElement(const KLVElementStart& start) override {
        if (isCounted(start)) {
            if (count_ == 0)
                firstKey_ = start.key;
            if (start.key == firstKey_ && ++count_ > limit_) {
                stop_ = true;
                return false;
            }
        }
        return sendStart(handler(), start);
    }

    void endElement(KLVElementKind kind, const KLVKey& key) override { sendEnd(handler(), kind, key); }

private:
    static bool isCounted(const KLVElementStart& start) {
        return start.kind != KLVElementKind::label && start.kind != KLVElementKind::universalSet &&
               start.kind != KLVElementKind::wrapper && !isFillItemKey(start.key);
    }

    std::uint64_t limit_;
    bool& stop_;
    KLVKey firstKey_;
    std::uint64_t count_ = 0;
};

/// Where the index says that a range ends.
struct RangeEnd {
    std::streampos end = noPosition;
    /// When the edit unit after the range is not indexed: the start of the last one, whose partition ends the read.
    std::optional<std::uint64_t> lastEditUnit{};
};

std::uint64_t positionOf(const FileMap& map, std::uint32_t bodySID, std::uint64_t editUnit) {
    return map.calculator.getFileOffset(bodySID, map.streamOffset(bodySID, editUnit));
}

RangeEnd findEnd(const FileMap& map, const EditUnitRange& range) {
    if (!range.count || range.countsContentPackages)
        return {};
    const std::uint64_t after = range.first + *range.count; // Both are below 2^63.
    try {
        return {toPosition(positionOf(map, range.bodySID, after))};
    } catch (const util::assertion_failure&) {
        return {noPosition, positionOf(map, range.bodySID, after - 1)};
    }
}

/// A file that is still growing may end just where the essence of its last partition is going to start.
bool endsHere(std::istream& input) {
    return input.good() && input.peek() == std::istream::traits_type::eof() && !input.bad();
}

} // namespace

void readEditUnits(std::istream& input, const FileMap& map, const EditUnitRange& range, KLVHandler& handler,
                   ErrorHandler* errorHandler) {
    std::uint64_t position = positionOf(map, range.bodySID, range.first);
    if (range.count == 0u)
        return;
    const RangeEnd bounds = findEnd(map, range);
    bool stop = false;
    std::optional<GCEditUnitCounter> counter;
    if (range.count && range.countsContentPackages)
        counter.emplace(handler, *range.count, stop);
    MXFPartitionFilter filter(counter ? &*counter : &handler, bounds.end, stop);
    GenericKLVReader reader(&filter);
    reader.setErrorHandler(errorHandler);

    input.clear();
    seekInput(input, toPosition(position));
    do {
        stop = false;
        reader.read(input, toPosition(position), bounds.end, stop);
        const std::uint64_t last = toOffset(filter.lastPosition());
        if (filter.stoppedAtPartitionPack())
            position = map.calculator.getFileOffset(range.bodySID, map.calculator.getStreamOffset(last));
        if (last >= position || (bounds.lastEditUnit && last > *bounds.lastEditUnit) ||
            (counter && counter->reachedLimit()))
            return;
        seekInput(input, toPosition(position));
    } while (!endsHere(input));
}

} // namespace vexa
