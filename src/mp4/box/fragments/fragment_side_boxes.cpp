/*
 * Gathers the optional children of a "traf" and answers what they say about a single sample. The
 * constructor reads the boxes once and charges tables to its own copy of the allowance, whose rest
 * the caller can ask for. `describe` later combines the trick play entry, the auxiliary data and
 * the "senc" flags.
 */
#include "mp4/box/fragments/fragment_side_boxes.h"

#include "mp4/box/boxes/headers.h"

namespace vexa::box {

FragmentSideBoxes::FragmentSideBoxes(const File& file, const FragmentHeader& header, TrackTables& tables,
                                     Allowance allowance)
    : groups(file.memory(), Pool::runtime), groupDescriptions(file.memory()), allowance_(allowance),
      moofPayloadOffset_(header.moof.payload.offset) {
    AuxiliaryBoxes auxiliary;
    const auto schemeType = [&] { return tables.schemeType(file, header.defaults.sampleDescriptionIndex); };
    for (const Box& box : children(file, header.content)) {
        if (!auxiliary.wants(box)) {
            readChild(file, box);
        } else if (auxiliary.read(file, box, schemeType)) {
            allowance_.spend(box.type == fourcc("saio") ? cost::auxiliaryOffsets : cost::auxiliarySizes);
        }
    }
    // Set up only after the loop, because the table needs both boxes of the pair and either may
    // come first.
    if (auxiliary.isPaired()) {
        auxiliary_.emplace(file, auxiliary, header.baseDataOffset);
    }
}

void FragmentSideBoxes::readChild(const File& file, const Box& box) {
    // A repeated box whose slot is filled matches no branch and is ignored, whereas "sbgp" and
    // "sgpd" boxes are all collected.
    const auto isFirst = [&box](std::uint32_t type, const auto& slot) { return box.type == type && !slot; };
    if (isFirst(fourcc("tfdt"), decodeTime)) {
        decodeTime = readTimeBox(file, box.payload);
    } else if (isFirst(fourcc("senc"), sencFlags_)) {
        sencFlags_ = readFlags(file, box.payload);
    } else if (isFirst(fourcc("avcn"), avc)) {
        require(box.payload.size != 0, invalidArgument);
        // The units in `avc` are views of these bytes, so the block is kept as a member for as
        // long as they are.
        avcBytes_ = file.load(box.payload);
        avc.emplace(file.memory(), avcBytes_->cursor());
    } else if (isFirst(fourcc("subs"), subsamples)) {
        allowance_.spend(cost::subsamples);
        subsamples.emplace(file, box.payload);
    } else if (isFirst(fourcc("trik"), trickPlay_)) {
        allowance_.spend(cost::trickPlay);
        trickPlay_.emplace(file, tableIn(contentOf(file, box), 1, UINT32_MAX), sideTableCapacity);
    } else if (box.type == fourcc("sbgp")) {
        allowance_.spend(cost::sampleToGroup);
        groups.emplace_back(file, readSampleToGroup(file, box.payload));
    } else if (box.type == fourcc("sgpd")) {
        groupDescriptions.emplace_back(file, box.payload);
    }
}

qz9_play_aux_info FragmentSideBoxes::describe(const SampleInChunk& where, bool withFollowing) {
    qz9_play_aux_info info{};
    info.moofPayloadOffset = moofPayloadOffset_;
    if (trickPlay_) {
        // Samples are numbered from 1 and have one byte each. The byte 0x45 splits into picture
        // type 1 and dependency level 5.
        Cursor in = trickPlay_->entry(where.sample - 1);
        Bits bits(in);
        // This assignment replaces all flags, so it comes before `info` is passed on to be
        // completed.
        info.flags = qz9_play_aux_info::hasTrickPlay;
        info.pictureType = bits.take(2);
        info.dependencyLevel = bits.take(6);
    }
    if (auxiliary_) {
        auxiliary_->describe(where, withFollowing, info);
    }
    describeEncryption(sencFlags_, info);
    return info;
}

} // namespace vexa::box
