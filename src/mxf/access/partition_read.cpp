#include "mxf/access/partition_read.h"

#include "mxf/index/file_position.h"
#include "vexa/klv/input_stream.h"
#include "vexa/mxf/index/index_parser.h"
#include "vexa/mxf/reading/splitter.h"
#include "vexa/mxf/reading/start_stream_stopper.h"

#include <utility>

namespace vexa {
namespace {

/// Keeps the pack and the wanted segments of one partition, and ends the read as soon as it has them.
class PartitionGrabber : public DullMXFStructureHandler, public MXFIndexHandler {
public:
    PartitionGrabber(std::uint64_t offset, bool packOnly, std::uint32_t skippedIndexSID)
        : offset_(offset), packOnly_(packOnly), skippedIndexSID_(skippedIndexSID) {}

    PartitionRead read(std::istream& input, std::uint64_t runIn) && {
        DullKLVHandler metadata;
        SegmentTaker indexParser(*this);
        mxfutil::StartStreamStopper stopper(stop_);
        KLVHandler& index = packOnly_ ? static_cast<KLVHandler&>(stopper) : indexParser;
        MXFSplitter splitter(*this, metadata, index, stopper, false);
        const ReadAttempt attempt = attemptRead(input, splitter, addPositions({runIn, offset_}), noPosition, stop_);
        return {attempt, std::move(record_), std::move(segments_)};
    }

    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override {
        record_ = MXFPartitionRecord{key, offset_, pack, packByteCount};
        if (packOnly_ || pack.indexByteCount == 0 || (skippedIndexSID_ != 0 && pack.indexSID == skippedIndexSID_))
            stop_ = true;
    }
    void endPartition(const KLVKey&) override { stop_ = true; }

    void startIndex() override {}
    void endIndex() override { stop_ = true; }
    void indexTableSegment(const MXFIndexTableSegment& segment) override { take(IndexedSegment(segment)); }

private:
    /// Parses segments as `MXFIndexParser` does, and hands them over in the form in which the reader keeps them.
    class SegmentTaker : public MXFIndexParser {
    public:
        explicit SegmentTaker(PartitionGrabber& grabber) : MXFIndexParser(grabber), grabber_(grabber) {}

    protected:
        void primedSet(const MXFPrimedSet& set) override { grabber_.take(IndexedSegment::read(set)); }

    private:
        PartitionGrabber& grabber_;
    };

    void take(IndexedSegment&& segment) {
        // A pack without fill is announced only when the next element has begun, which is then read to its end.
        if (!stop_)
            segments_.push_back(std::move(segment));
    }

    std::uint64_t offset_;
    bool packOnly_;
    std::uint32_t skippedIndexSID_;
    bool stop_ = false;
    std::optional<MXFPartitionRecord> record_;
    std::vector<IndexedSegment> segments_;
};

} // namespace

PartitionRead readPartitionPack(std::istream& input, std::uint64_t runIn, std::uint64_t offset) {
    return PartitionGrabber(offset, true, 0).read(input, runIn);
}

PartitionRead readPartitionIndex(std::istream& input, std::uint64_t runIn, std::uint64_t offset,
                                 std::uint32_t skippedIndexSID) {
    return PartitionGrabber(offset, false, skippedIndexSID).read(input, runIn);
}

} // namespace vexa
