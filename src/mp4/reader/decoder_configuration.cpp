/*
 * Turns the AVC or HEVC decoder configuration of a sample entry into metadata fields and a
 * sub-descriptor that carries the parameter sets. Both readers follow the same path: fetch the
 * configuration record, store the constraint flags, derive the coding fields from them through
 * `setCoding`, then copy the NAL units out of the library one at a time. An entry without a
 * configuration is left before anything is written to the metadata; other library failures throw.
 */
#include "mp4/reader/decoder_configuration.h"

#include <array>
#include <stdexcept>

namespace vexa::mp4 {
namespace {

// The HEVC NAL unit types serve for both codecs.
constexpr std::uint8_t sequenceParameterSets = 33;
constexpr std::uint8_t pictureParameterSets = 34;

// Where parameter sets recur in the stream (SMPTE ST 381-3).
constexpr std::uint8_t inEveryAccessUnit = 0x20;
constexpr std::uint8_t inEveryGOP = 0x30;

constexpr unsigned avcIntraConstraint = 0x10;
constexpr unsigned hevcIntraConstraint = 0x80;
constexpr unsigned hevcConstraintShift = 30;
constexpr unsigned hevcConstraintMask = 0xFFF0;

// Maps 1, 2 and 3 to 4:2:0, 4:2:2 and 4:4:4. The lower bound also keeps 0 from wrapping round in
// the subtraction below; 0 and values above 3 throw.
Subsampling subsampling(std::uint8_t chromaFormat) {
    constexpr std::array formats{subsampling420, subsampling422, subsampling444};
    if (chromaFormat < 1 || chromaFormat > formats.size())
        throw std::invalid_argument("unsupported subsampling");
    return formats[chromaFormat - 1U];
}

// The GOP length and both flags follow from `intra` alone; no sample is looked at to confirm them.
void setCoding(VEXADefaultMetadata& metadata, std::uint8_t profile, std::uint8_t level, std::uint8_t depthMinus8,
               bool intra) {
    // Profile goes in the high byte: profile 100 and level 41 give 0x6429.
    metadata.profileAndLevel = static_cast<std::uint16_t>(profile << 8 | level);
    metadata.componentDepth = depthMinus8 + 8U;
    metadata.maxGOP = intra ? 1 : 0;
    metadata.sequenceParameterSetFlag = intra ? inEveryAccessUnit : inEveryGOP;
    metadata.pictureParameterSetFlag = inEveryAccessUnit;
}

std::shared_ptr<MP4VideoSubDescriptor> subDescriptor(std::uint8_t lengthSizeMinusOne, const MP4ParameterSets& sets) {
    auto descriptor = MP4VideoSubDescriptor::create();
    // The configuration stores one less than the size, so 3 means length fields of 4 bytes.
    descriptor->setLengthSize(static_cast<std::uint8_t>(lengthSizeMinusOne + 1));
    descriptor->setParameterSets(sets);
    return descriptor;
}

// `set` counts from 1. The size has to be asked for first, because the second call fills a buffer
// that must already have that size.
Bytes sequenceParameterSet(const SampleEntry& entry, std::uint32_t set) {
    std::uint32_t size = 0;
    QZ9_CALL(qz9_play_get_stsd_avc1_sps_size, entry.play, entry.descriptions, entry.number, set, &size);
    Bytes unit(size);
    QZ9_CALL(qz9_play_get_stsd_avc1_sps_body, entry.play, entry.descriptions, entry.number, set, size, unit.data());
    return unit;
}

Bytes pictureParameterSet(const SampleEntry& entry, std::uint32_t set) {
    std::uint32_t size = 0;
    QZ9_CALL(qz9_play_get_stsd_avc1_pps_size, entry.play, entry.descriptions, entry.number, set, &size);
    Bytes unit(size);
    QZ9_CALL(qz9_play_get_stsd_avc1_pps_body, entry.play, entry.descriptions, entry.number, set, size, unit.data());
    return unit;
}

// Both `array` and `number` count from 1; size and body are fetched in two calls, as for the AVC
// sets.
Bytes hevcUnit(const SampleEntry& entry, std::uint32_t array, std::uint32_t number) {
    std::uint32_t size = 0;
    QZ9_CALL(qz9_play_get_stsd_hvc1_nal_unit_size, entry.play, entry.descriptions, entry.number, array, number, &size);
    Bytes unit(size);
    QZ9_CALL(qz9_play_get_stsd_hvc1_nal_unit_body, entry.play, entry.descriptions, entry.number, array, number, size,
             unit.data());
    return unit;
}

// Files every array under its own NAL unit type, so types other than the parameter sets are kept
// too.
MP4ParameterSets hevcParameterSets(const SampleEntry& entry, std::uint32_t arrayCount) {
    MP4ParameterSets sets;
    for (std::uint32_t array = 1; array <= arrayCount; ++array) {
        qz9_play_hvcc_array_info info{};
        QZ9_CALL(qz9_play_get_stsd_hvc1_array_info, entry.play, entry.descriptions, entry.number, array, &info);
        // A later array of a type takes the place of an earlier one.
        MP4ParameterSetArray& units = sets.arrays[info.nalUnitType];
        units.arrayCompleteness = info.completeness != 0;
        // The entry may still hold the units of an earlier array of this type; without clearing,
        // the two lists would be joined.
        units.nalUnits.clear();
        for (std::uint32_t unit = 1; unit <= info.nalUnitCount; ++unit)
            units.nalUnits.push_back(hevcUnit(entry, array, unit));
    }
    return sets;
}

} // namespace

std::shared_ptr<MP4VideoSubDescriptor> readAVCConfiguration(const SampleEntry& entry, VEXADefaultMetadata& metadata) {
    qz9_play_avcc_info avc{};
    if (!QZ9_FIND(qz9_play_get_stsd_avc1_avcc_info, entry.play, entry.descriptions, entry.number, &avc))
        return nullptr;
    // Must be stored before `setCoding` is called, since the intra test reads the bit back from
    // the metadata.
    metadata.profileConstraint = avc.profileCompatibility;
    setCoding(metadata, avc.profileIndication, avc.levelIndication, avc.bitDepthLumaMinus8,
              (metadata.profileConstraint & avcIntraConstraint) != 0);
    // Without the extension there is no chroma format to go by, and the subsampling already in the
    // metadata stays.
    if (avc.hasExtension != 0)
        metadata.subsampling = subsampling(avc.chromaFormat);

    // The configuration lists the two kinds separately; they are filed under the HEVC type numbers
    // 33 and 34, each in the order of the file.
    MP4ParameterSets sets;
    for (std::uint32_t set = 1; set <= avc.spsCount; ++set)
        sets.arrays[sequenceParameterSets].nalUnits.push_back(sequenceParameterSet(entry, set));
    for (std::uint32_t set = 1; set <= avc.ppsCount; ++set)
        sets.arrays[pictureParameterSets].nalUnits.push_back(pictureParameterSet(entry, set));
    return subDescriptor(avc.lengthSizeMinusOne, sets);
}

std::shared_ptr<MP4VideoSubDescriptor> readHEVCConfiguration(const SampleEntry& entry, VEXADefaultMetadata& metadata) {
    qz9_play_hvcc_info hevc{};
    if (!QZ9_FIND(qz9_play_get_stsd_hvc1_hvcc_info, entry.play, entry.descriptions, entry.number, &hevc))
        return nullptr;
    metadata.profileTier = hevc.tierFlag;
    // The shift is done before the mask, so bits 34 to 45 of the flags land in bits 4 to 15. The
    // intra bit 0x80 tested below is therefore bit 37 of the original flags.
    metadata.profileConstraint =
        static_cast<std::uint16_t>(hevc.constraintIndicatorFlags >> hevcConstraintShift & hevcConstraintMask);
    setCoding(metadata, hevc.profileIdc, hevc.levelIdc, hevc.bitDepthLumaMinus8,
              (metadata.profileConstraint & hevcIntraConstraint) != 0);
    metadata.subsampling = subsampling(hevc.chromaFormat);
    return subDescriptor(hevc.lengthSizeMinusOne, hevcParameterSets(entry, hevc.arrayCount));
}

} // namespace vexa::mp4
