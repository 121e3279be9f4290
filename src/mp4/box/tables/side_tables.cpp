/*
 * Looks up what side tables say about a sample: its group, and the place and size of its auxiliary
 * information. The functions for auxiliary information add their own flags to a record that the
 * caller supplies, so they can fill the same one in turn.
 */
#include "mp4/box/tables/side_tables.h"

namespace vexa::box {

qz9_play_sbgp_info GroupTable::describe(std::uint64_t sample) {
    qz9_play_sbgp_info info = info_;
    info.groupDescriptionIndex = runs_.bySample(sample).value;
    return info;
}

AuxiliaryTable::AuxiliaryTable(const File& file, const AuxiliaryBoxes& pair, std::uint64_t baseOffset)
    : type_(pair.type), baseOffset_(baseOffset), offsets_(file, *pair.offsets, sideTableCapacity),
      sizes_(file, *pair.sizes, sideTableCapacity) {}

void AuxiliaryTable::describe(const SampleInChunk& where, bool withFollowing, qz9_play_aux_info& info) {
    // A single offset means that the information of all samples lies together (ISO/IEC 14496-12, 8.7.9.3).
    const bool contiguous = offsets_.count() == 1;
    const std::uint64_t start = add(baseOffset_, offsets_.number(contiguous ? 0 : where.chunk - 1));
    info.flags |= qz9_play_aux_info::hasSampleInfo;
    info.saizFlags = type_.flags;
    info.type = type_.type;
    info.typeParameter = type_.parameter;
    // With sizes of 8 and a chunk that starts at sample 11, sample 13 lies 96 bytes past a single
    // offset, but 16 bytes past its own chunk's offset.
    info.sampleInfoOffset = add(start, sizes_.sumBefore({contiguous ? 1 : where.chunkSamples.first, where.sample}));
    info.sampleInfoSize = static_cast<std::uint8_t>(sizes_.size(where.sample));
    // The range starts at the sample itself, so its own size is included.
    info.followingSize = withFollowing ? sizes_.sumOfRest({where.sample, where.chunkSamples.end}) : 0;
}

void describeEncryption(std::optional<std::uint32_t> sencFlags, qz9_play_aux_info& info) {
    if (sencFlags) {
        info.flags |= qz9_play_aux_info::hasSencFlags;
        info.sencFlags = *sencFlags;
    }
}

} // namespace vexa::box
