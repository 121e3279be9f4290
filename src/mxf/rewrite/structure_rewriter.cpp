/*
 * Overwrites a partition pack in the file and brings the map into line with it. The record is
 * found by the pack's own offset, and the new pack must have the kind and the coded size of the
 * old one. The file is written before the record changes, so a refused or failed rewrite leaves
 * the map as it was.
 */
#include "mxf/rewrite/structure_rewriter.h"

#include "mxf/index/file_position.h"
#include "vexa/klv/writer.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/check.h"

#include <algorithm>
#include <sstream>

namespace vexa {
namespace {

std::string codePack(const KLVKey& key, const MXFPartitionPack& pack) {
    std::ostringstream bytes;
    GenericKLVWriter writer(bytes);
    writer.startStream(true);
    writePartitionPack(writer, key, pack);
    writer.endStream(false);
    return std::move(bytes).str();
}

} // namespace

void MXFStructureRewriter::partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) {
    MXFPartitionList& partitions = file_.map.partitions;
    MXFPartitionRecord& record = findRecord(pack.thisPartition);
    const std::uint64_t codedSize = overwrite(PartitionPositions(partitions.runIn, record).pack, key, pack);

    // Compared before the record is replaced, because the calculator is given the list again only
    // when the body SID or offset changes.
    const bool moved = pack.bodySID != record.pack.bodySID || pack.bodyOffset != record.pack.bodyOffset;
    record.key = key;
    record.pack = pack;
    // Writers give 0 for "aligned to the KAG", which says nothing about where the content starts.
    if (packByteCount >= codedSize)
        record.packByteCount = packByteCount;
    if (moved)
        file_.map.calculator.setPartitions(&partitions);
}

MXFPartitionRecord& MXFStructureRewriter::findRecord(std::uint64_t offset) {
    auto& records = file_.map.partitions.records;
    // Needs records sorted by offset. It finds the first one not below the offset, which must then
    // match exactly.
    const auto found = std::partition_point(records.begin(), records.end(),
                                            [&](const MXFPartitionRecord& record) { return record.offset < offset; });
    util::check(found != records.end() && found->offset == offset, "partition exists");
    return *found;
}

std::uint64_t MXFStructureRewriter::overwrite(std::uint64_t position, const KLVKey& key, const MXFPartitionPack& pack) {
    const KLVKey oldKey = file_.readKey(position);
    // The kind must stay but the status may change: an open header pack can become a closed one,
    // while a body pack cannot replace a header.
    util::check(isPartitionPackKey(oldKey) && oldKey[partitionKindByte] == key[partitionKindByte],
                "is start of partition");
    util::check(isPartitionPackKey(key), "valid partition key");
    // Continues right behind the key that readKey has just consumed.
    const BERLength old = file_.attempt([&] { return readBERLength(file_.stream); });
    const std::string coded = codePack(key, pack);
    // The new pack has a four-byte length field, so an old pack with a longer field and the same
    // value is refused, as is one with a different number of essence containers.
    util::check(addPositions({klvKeySize, berLengthFieldSize(old.form), old.length}) == coded.size(),
                "correct partition pack length");
    file_.write(position, coded, partitionChecks);
    return coded.size();
}

} // namespace vexa
