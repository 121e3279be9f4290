/*
 * Decides which kind of essence a container label stands for. Families with a single label are
 * compared with the whole label. Families with many variants are compared with the tail bytes
 * cleared, after which the mapping and wrapping bytes may be tested against the permitted values.
 * The questions about lines and frame rate are answered from the same bytes, so they make sense
 * only for a label of that family.
 */
#include "vexa/formats/essence/containers.h"

#include "formats/label_bytes.h"
#include "formats/picture/dv_types.h"
#include "formats/table_lookup.h"

namespace vexa {
namespace {

constexpr KLVKey avcNALUnitStream = "06.0e.2b.34.04.01.01.0a.0d.01.03.01.02.0f.60.01"_ul;
constexpr KLVKey hevcNALUnitStream = "06.0e.2b.34.04.01.01.0d.0d.01.03.01.02.1f.60.01"_ul;
constexpr KLVKey aacMapping16 = "06.0e.2b.34.04.01.01.0a.0d.01.03.01.02.16.01.00"_ul;
constexpr KLVKey aacMapping18 = "06.0e.2b.34.04.01.01.0a.0d.01.03.01.02.18.01.00"_ul;

// Also true for two equal labels. Both sides are given the same zero tail, so only the bytes
// before it can make a difference.
bool differsOnlyInTail(const KLVKey& label, const KLVKey& family) {
    return withTail(label, 0, 0) == withTail(family, 0, 0);
}

} // namespace

// A version byte of zero is refused even when the rest of the label matches.
bool isD10EssenceContainer(const KLVKey& label) {
    return differsOnlyInTail(label, d10Containers) && label[KLVKey::versionByte] != 0 &&
           isOneOf(label[mappingByte], 1, 2, 3, 4, 5, 6) && isOneOf(label[wrappingByte], 0x01, 0x02, 0x7F);
}

bool isD10EssenceContainer25Hz(const KLVKey& label) {
    // The parity below means something only for mapping values 1 to 6, so any other label is
    // stopped here.
    util::check(isD10EssenceContainer(label), "valid D-10 essence container");
    // The odd mappings 1, 3 and 5 are the 25 Hz ones, and 2, 4 and 6 are not.
    return label[mappingByte] % 2 == 1;
}

// The mapping byte must have a row in dvTypes. The wrapping value 0x7F, which D-10 accepts, is not
// accepted for DV.
bool isDVEssenceContainer(const KLVKey& label) {
    return differsOnlyInTail(label, dvContainers) && label[KLVKey::versionByte] != 0 &&
           findRow(dvTypes, &DVType::mapping, label[mappingByte]) != nullptr &&
           isOneOf(label[wrappingByte], 0x01, 0x02);
}

bool isDVEssenceContainer25Hz(const KLVKey& label) {
    // The frame rate is inferred from the raster, since 625-line video runs at 25 Hz.
    return dvTypeOf(label).lines == 625;
}

bool isDV525LineEssenceContainer(const KLVKey& label) {
    return dvTypeOf(label).lines == 525;
}

bool isMPEGVideoEssenceContainer(const KLVKey& label) {
    return label == essenceContainers::mpegVideo;
}

bool isGWProxyEssenceContainer(const KLVKey& label) {
    return label == essenceContainers::gwProxy;
}

// Both stream forms are recognised, though the family table gives out only the byte stream label.
// HEVC is treated the same way.
bool isAVCEssenceContainer(const KLVKey& label) {
    return isOneOf(label, avcNALUnitStream, essenceContainers::avcByteStream);
}

bool isHEVCEssenceContainer(const KLVKey& label) {
    return isOneOf(label, hevcNALUnitStream, essenceContainers::hevcByteStream);
}

bool isVC3EssenceContainer(const KLVKey& label) {
    return label == essenceContainers::vc3;
}

bool isProResEssenceContainer(const KLVKey& label) {
    return label == essenceContainers::proRes;
}

bool isUlvoRawEssenceContainer(const KLVKey& label) {
    return label == essenceContainers::ulvoRaw;
}

bool isRVELEssenceContainer(const KLVKey& label) {
    return differsOnlyInTail(label, essenceContainers::rvel);
}

bool isUncompressedEssenceContainer(const KLVKey& label) {
    return differsOnlyInTail(label, uncompressedContainers);
}

bool isUncompressed25HzEssenceContainer(const KLVKey& label) {
    // Each raster has three consecutive values in byte 15: frame, clip and line wrapping (SMPTE ST 384).
    constexpr std::uint8_t standardDefinition = 0x01;
    // The low two bits give the wrapping and the rest gives the raster. 0x0E splits into 2 and
    // 0x0C and is accepted, 0x0C has wrapping 0 and is refused, and 0x09 leaves raster 0x08, which
    // is not a 25 Hz one.
    const int wrapping = label[wrappingByte] & 0x03;
    const int raster = label[wrappingByte] - wrapping;
    return isUncompressedEssenceContainer(label) && label[mappingByte] == standardDefinition && wrapping != 0 &&
           isOneOf(raster, 0x04, 0x0C, 0x14, 0x1C, 0x24);
}

bool isAES3EssenceContainer(const KLVKey& label) {
    return label == essenceContainers::aes3;
}

bool isWaveAudioEssenceContainer(const KLVKey& label) {
    return label == essenceContainers::wave;
}

bool isFP32AudioEssenceContainer(const KLVKey& label) {
    return label == essenceContainers::float32;
}

bool isAACEssenceContainer(const KLVKey& label) {
    return isOneOf(label, aacMapping16, essenceContainers::aac, aacMapping18);
}

bool isANCDataEssenceContainer(const KLVKey& label) {
    return label == essenceContainers::ancData;
}

} // namespace vexa
