/*
 * Positions, reads and writes the stream that the rewriters share, with the texts each kind of
 * rewrite uses for its failures. A failed seek or read is cleared from the stream so that the next
 * rewrite can go on.
 */
#include "mxf/rewrite/rewritten_file.h"

#include "mxf/index/file_position.h"
#include "vexa/klv/input_stream.h"
#include "vexa/klv/smpte_key.h"
#include "vexa/util/check.h"

#include <algorithm>
#include <istream>

namespace vexa {

std::uint64_t RewrittenFile::nextPartition(std::uint64_t position) const {
    const auto& records = map.partitions.records;
    const auto start = [&](const MXFPartitionRecord& record) {
        return PartitionPositions(map.partitions.runIn, record).pack;
    };
    // The binary search relies on records in file order. With packs at 0, 1000 and 5000, position
    // 1000 gives 5000, since a pack at the position itself does not count.
    const auto next = std::partition_point(records.begin(), records.end(),
                                           [&](const MXFPartitionRecord& record) { return start(record) <= position; });
    return next == records.end() ? unreachablePosition : start(*next);
}

void RewrittenFile::seekToRead(std::uint64_t position, const StreamChecks& checks) {
    util::check(position < unreachablePosition, checks.seek);
    attempt([&] {
        seekInput(stream, toPosition(position));
        util::check(stream.good(), checks.seek);
    });
}

void RewrittenFile::seekToWrite(std::uint64_t position, const StreamChecks& checks) {
    seekToRead(position, checks);
    attempt([&] { util::check(stream.seekp(toPosition(position)).good(), checks.seek); });
}

KLVKey RewrittenFile::readKey(std::uint64_t position) {
    seekToRead(position, partitionChecks);
    return attempt([&] { return readSMPTEKey(stream); });
}

void RewrittenFile::write(std::uint64_t position, std::string_view bytes, const StreamChecks& checks) {
    seekToWrite(position, checks);
    // Not checked here, because a failed write leaves the stream in a state that finishWrite
    // detects.
    stream.write(bytes.data(), std::ssize(bytes));
    finishWrite(checks);
}

void RewrittenFile::finishWrite(const StreamChecks& checks) {
    util::check(stream.flush().good(), checks.write);
}

void RewrittenFile::recover() {
    // Drops the end-of-file and fail bits but keeps the bad bit, so a broken stream still reports
    // failure.
    setStreamState(stream, stream.rdstate() & std::ios_base::badbit);
}

} // namespace vexa
