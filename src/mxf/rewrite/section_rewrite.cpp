/*
 * Replaces a space that a partition reserves, for metadata or index, with new content of exactly
 * the same size. The constructor looks up position and size and opens a buffer, the caller fills
 * it through input(), and finish() checks the extent, ends the stream and writes.
 */
#include "mxf/rewrite/section_rewrite.h"

#include "mxf/index/stream_size.h"

#include <algorithm>

namespace vexa {
namespace {

const MXFPartitionRecord& findPartition(const RewrittenFile& file, const Section& section,
                                        const SectionChoice& choice) {
    const auto& records = file.map.partitions.records;
    util::check(choice.partition && *choice.partition < records.size(), "valid partition index");
    const MXFPartitionRecord& record = records[*choice.partition];
    util::check(record.pack.*section.byteCount != 0, section.hasSpace);
    return record;
}

} // namespace

SectionChoice chooseSection(const RewrittenFile& file, const Section& section, std::uint32_t partition, bool direct) {
    util::check(!file.map.partitions.empty(), "has partitions");
    const SectionChoice choice{partition, direct};
    findPartition(file, section, choice);
    return choice;
}

SectionRewrite::SectionRewrite(RewrittenFile& file, const Section& section, const SectionChoice& choice)
    : file_(file), section_(section) {
    const MXFPartitionRecord& record = findPartition(file, section, choice);
    const PartitionPositions positions(file.map.partitions.runIn, record);
    position_ = positions.*section.position;
    partitionEnd_ = file.nextPartition(positions.pack);
    size_ = record.pack.*section.byteCount;
    // Direct mode looks at the file now; otherwise a wrong start is found only in finish().
    if (choice.direct)
        checkStart();
    buffer_.emplace(file.stream, record.pack.kagSize, size_);
}

void SectionRewrite::checkStart() {
    const KLVKey key = file_.readKey(position_);
    util::check(key == section_.firstKey || isFillItemKey(key), section_.isStart);
}

/// A damaged byte count must not reach over the next partition, make the file longer or be padded to in memory.
void SectionRewrite::checkInsidePartition() {
    file_.seekToRead(0, partitionChecks);
    // A section at 10000 with a byte count of 4096 ends at 14096, so it is refused if the next
    // partition starts at 12000 or the file is shorter than that.
    if (addPositions({position_, size_}) <= std::min(partitionEnd_, streamSize(file_.stream)))
        return;
    // If the section does not even start properly, that is the failure to report.
    checkStart();
    util::fail(section_.hasSpace);
}

void SectionRewrite::write() {
    // Also stops here when bytes() rethrows the failure of a reader that is just ending its
    // stream.
    util::check(buffer_->bytes().size() == size_, section_.correctByteCount);
    checkStart();
    file_.write(position_, buffer_->bytes(), partitionChecks);
}

} // namespace vexa
