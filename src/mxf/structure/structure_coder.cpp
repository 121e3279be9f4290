/*
 * Writes partition packs and the random index pack through a filler, with offsets taken from the
 * current output position. Each partition written is remembered, which supplies the previous
 * offset for the next pack and finally the content of the random index. The byte counts in a pack
 * also become the exact lengths set on the padders for header metadata and index.
 */
#include "vexa/mxf/structure/structure_coder.h"

#include "vexa/klv/input_stream.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/check.h"

namespace vexa {

MXFStructureCoder::MXFStructureCoder(KLVMonitor& output, KLVStreamPadder& headerMetadataPadder,
                                     KLVStreamPadder& indexPadder)
    : filler_(&output), locator_(output.locator()), headerMetadataPadder_(headerMetadataPadder),
      indexPadder_(indexPadder) {}

void MXFStructureCoder::startStream() {
    filler_.setLocator(locator_);
    filler_.startStream(true);
}

void MXFStructureCoder::endStream(bool stopped) {
    filler_.endStream(stopped);
}

void MXFStructureCoder::partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) {
    const MXFPartitionPack written = placed(key, pack);
    // A byte count of zero demands no particular size, so the pack is only aligned to its KAG.
    filler_.setPadding(packByteCount != 0 ? PaddingMode::exactLength : PaddingMode::aligned, pack.kagSize,
                       packByteCount);
    // Comes after placed(), which takes the last element as the previous partition.
    partitions_.push_back({written.bodySID, written.thisPartition});
    padSection(headerMetadataPadder_, pack.kagSize, pack.headerByteCount);
    padSection(indexPadder_, pack.kagSize, pack.indexByteCount);

    filler_.startFilledItem();
    writePartitionPack(filler_, key, written);
    filler_.endFilledItem();
}

// The entries passed in are ignored; the index lists the partitions as they were placed here.
void MXFStructureCoder::randomIndexPack(const std::vector<MXFRandomIndexEntry>&) {
    writeRandomIndexPack(filler_, partitions_);
}

/// The pack with the offsets that it has at the current position.
MXFPartitionPack MXFStructureCoder::placed(const KLVKey& key, MXFPartitionPack pack) {
    pack.thisPartition = toOffset(filler_.locator().streampos());
    pack.previousPartition = partitions_.empty() ? 0 : partitions_.back().byteOffset;
    util::check(isOnKAG(pack.headerByteCount, pack.kagSize), "header byte count is a multiple of KAG size");
    util::check(isOnKAG(pack.indexByteCount, pack.kagSize), "index byte count is a multiple of KAG size");

    const bool footer = isFooterPartitionKey(key);
    // Zero stands for an offset not given. A footer at 5000 accepts 0 or 5000, and 0 then becomes
    // 5000; an earlier partition needs 0 or something larger than its own offset.
    util::check(pack.footerPartition == 0 ||
                    (footer ? pack.footerPartition == pack.thisPartition : pack.footerPartition > pack.thisPartition),
                "valid footer partition offset");
    if (footer)
        pack.footerPartition = pack.thisPartition;
    return pack;
}

void MXFStructureCoder::padSection(KLVStreamPadder& padder, std::uint32_t kagSize, std::uint64_t byteCount) {
    padder.setLocator(locator_);
    padder.setPadding(PaddingMode::exactLength, kagSize, byteCount);
}

} // namespace vexa
