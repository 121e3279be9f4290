#include "mxf/rewrite/edit_unit_layout.h"

#include "mxf/index/file_position.h"
#include "mxf/index/stream_size.h"
#include "vexa/klv/ber_length.h"
#include "vexa/klv/element_events.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/reader.h"

#include <algorithm>
#include <istream>
#include <utility>

namespace vexa {
namespace {

/// Tells when the splitter has left the first content package.
class PackageEnd : public DullMXFGCStructureHandler {
public:
    const bool& reached() const { return reached_; }

    void startContentPackage() override { reached_ = std::exchange(started_, true); }
    void endContentPackage() override { reached_ = true; }

private:
    bool started_ = false;
    bool reached_ = false;
};

/// Stands on both sides of the splitter: in front of it to see where each element lies, and behind it to hear which of
/// them are system and essence elements.
class LayoutScanner : public KLVElementEvents<DullKLVFilter>,
                      public MXFGCSystemHandler,
                      public MXFGCUniformEssenceHandler {
public:
    LayoutScanner(MXFGCSplitter& splitter, EditUnitLayout& layout)
        : KLVElementEvents(&splitter), layout_(layout), elementStart_(layout.position) {
        splitter.setStructureHandler(&end_);
        splitter.setSystemHandler(this);
        splitter.setEssenceHandler(this);
    }

    const bool& finished() const { return end_.reached(); }

    void setLocator(const Locator& locator) override { locator_ = &locator; }
    /// Serves both faces, and so must not pass the form on.
    void berLengthForm(std::uint8_t form) override { form_ = form; }

    bool wantsSystem(const KLVKey&) override {
        if (finished())
            return false;
        util::check(layout_.systemSize != 0 || elementStart_ == layout_.position, "system item at start of edit unit");
        if (!essenceSeen_)
            current_ = {&layout_.systemSize, layout_.position};
        return true;
    }
    void systemLocalSet(const KLVKey&, const MXFSystemItems&) override {}
    void systemFixedLengthPack(const KLVKey&, const Bytes&) override {}
    void systemVariableLengthPack(const KLVKey&, const std::vector<Bytes>&) override {}

    bool wantsEssence(const KLVKey& key, std::uint64_t, char*&) override {
        if (finished())
            return false;
        const auto [slot, isNew] = layout_.elements.try_emplace(key, ElementSlot{elementStart_, 0, form_});
        util::check(isNew, "unique essence keys");
        current_ = {&slot->second.size, elementStart_};
        return false;
    }

protected:
    void element(const KLVKey&, const char*, std::uint64_t) override {}

    bool startElement(const KLVElementStart& start) override {
        // Of all that follows an element, only one fill item belongs to its extent.
        const bool isFill = isFillItemKey(start.key);
        if (std::exchange(afterFill_, isFill) || !isFill)
            current_ = {};
        essenceSeen_ |= start.kind == KLVElementKind::individualItem && !isFill;
        return sendStart(handler(), start);
    }

    void endElement(KLVElementKind kind, const KLVKey& key) override {
        elementStart_ = toOffset(locator_->streampos());
        if (current_.size)
            *current_.size = elementStart_ - current_.start;
        sendEnd(handler(), kind, key);
    }

private:
    /// The extent that the current element belongs to, if any.
    struct OpenExtent {
        std::uint64_t* size = nullptr;
        std::uint64_t start = 0;
    };

    EditUnitLayout& layout_;
    PackageEnd end_;
    const Locator* locator_ = nullptr;
    std::uint64_t elementStart_;
    std::uint8_t form_ = berNoForm;
    OpenExtent current_;
    bool afterFill_ = false;
    bool essenceSeen_ = false;
};

/// The pack of the next partition that holds another essence stream, whose elements may have the same keys.
std::uint64_t findForeignEssence(const MXFPartitionList& partitions, const MXFPartitionRecord& from) {
    const MXFPartitionRecord* end = partitions.records.data() + partitions.records.size();
    const MXFPartitionRecord* found = std::find_if(&from, end, [&](const MXFPartitionRecord& record) {
        return record.pack.bodySID != 0 && record.pack.bodySID != from.pack.bodySID;
    });
    return found == end ? unreachablePosition : PartitionPositions(partitions.runIn, *found).pack;
}

/// Cuts extents that a damaged length, or the end of a file that was cut short, would carry out of their partition.
void confine(EditUnitLayout& layout, const RewrittenFile& file, std::uint64_t fileEnd) {
    const auto roomFrom = [&](std::uint64_t position) {
        const std::uint64_t limit = std::min(fileEnd, file.nextPartition(position));
        return limit - std::min(limit, position);
    };
    layout.systemSize = std::min(layout.systemSize, roomFrom(layout.position));
    for (auto& [key, slot] : layout.elements)
        slot.size = std::min(slot.size, roomFrom(slot.position));
}

} // namespace

EditUnitLayout scanEditUnit(RewrittenFile& file, std::uint32_t bodySID, std::uint64_t editUnit,
                            MXFGCSplitter& splitter) {
    const MXFIndexCalculator& calculator = file.map.calculator;
    const std::uint64_t streamOffset = file.map.streamOffset(bodySID, editUnit);
    EditUnitLayout layout;
    layout.position = calculator.getFileOffset(bodySID, streamOffset);
    const std::uint64_t limit =
        findForeignEssence(file.map.partitions, calculator.findPartitionByStreamOffset(bodySID, streamOffset));
    util::check(layout.position < limit, "found edit unit in index");

    LayoutScanner scanner(splitter, layout);
    const std::streampos end = limit == unreachablePosition ? std::streampos(noPosition) : toPosition(limit);
    file.seekToRead(layout.position, editUnitChecks);
    file.attempt(
        [&] { GenericKLVReader(&scanner).read(file.stream, toPosition(layout.position), end, scanner.finished()); });
    confine(layout, file, file.stream.eof() ? streamSize(file.stream) : unreachablePosition);
    return layout;
}

} // namespace vexa
