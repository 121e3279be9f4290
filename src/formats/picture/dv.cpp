/*
 * Relates DV essence container labels to bit rate, coding label, subsampling and frame size.
 * Queries by label go through dvTypeOf, which validates the label and finds its row in dvTypes;
 * queries by edit rate use a small table of the two DV systems.
 */
#include "vexa/formats/picture/dv.h"

#include "formats/label_bytes.h"
#include "formats/picture/dv_types.h"
#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/containers.h"

namespace vexa {
namespace {

struct DVSystem {
    MXFRational editRate;
    std::uint8_t mapping;
    std::uint32_t frameSize;
};

// The frame size is in bytes, and both systems come to 3600000 bytes a second: 144000 * 25 and
// 120000 * 30.
constexpr DVSystem dvSystems[] = {{rate25, 0x02, 144000}, {rate29_97, 0x01, 120000}};

const DVSystem& dvSystem(MXFRational editRate) {
    return requireRow(dvSystems, &DVSystem::editRate, editRate, "valid DV edit rate");
}

} // namespace

const DVType& dvTypeOf(const KLVKey& essenceContainer) {
    util::check(isDVEssenceContainer(essenceContainer), "valid DV essence container");
    return requireRow(dvTypes, &DVType::mapping, essenceContainer[mappingByte], "recognized DV type");
}

KLVKey dvEssenceContainerLabel(std::uint32_t bitRate, MXFRational editRate) {
    const KLVKey label = withTail(dvContainers, dvSystem(editRate).mapping, frameWrapped);
    // The label follows from the edit rate alone, and both mappings stand for 25 Mbit/s, so any
    // other bit rate fails here.
    util::check(bitRate == dvBitRateForContainer(label), "valid DV bit rate");
    return label;
}

std::uint32_t dvBitRateForContainer(const KLVKey& label) {
    const std::uint32_t bitRate = dvTypeOf(label).bitRate;
    // Undefined types such as 0x3F have a row with rate 0. They fail here, though their coding and
    // subsampling can still be read.
    util::check(bitRate != 0, "defined DV bit rate");
    return bitRate;
}

KLVKey dvPictureEssenceCoding(const KLVKey& essenceContainer) {
    return dvTypeOf(essenceContainer).coding;
}

Subsampling dvSubsampling(const KLVKey& essenceContainer) {
    return dvTypeOf(essenceContainer).subsampling;
}

std::uint32_t dvFrameSize(MXFRational editRate) {
    return dvSystem(editRate).frameSize;
}

} // namespace vexa
