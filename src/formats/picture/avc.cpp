/*
 * Translates between the properties of an AVC stream and its picture coding label, profile, level
 * and subsampling. One table describes the profiles and another the level limits; labels and
 * levels of the AVC-Intra classes come from avc_intra.h and take precedence over both. In the
 * other direction, avcCodingProfile turns a label into a profile and, for a class, a bit rate, and
 * the level is then computed from these. A level of 0 means that none could be determined.
 */
#include "vexa/formats/picture/avc.h"

#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/picture/avc_intra.h"

namespace vexa {
namespace {

// A row is searched by profile_idc, by label, or by profile_idc together with the exact intra
// constraint. The plain and the intra row of a profile share subsampling and bit rate factor, so a
// search that finds the plain row also serves intra streams for these two values.
struct Profile {
    std::uint8_t profileIdc;
    std::uint8_t constraint;
    Subsampling subsampling;
    std::uint32_t bitRateFactor; ///< cpbBrVclFactor of ITU-T H.264, Table A-2
    KLVKey coding;
};

/// An intra profile comes after the profile that it constrains, so a search by profile_idc finds the latter.
constexpr Profile profiles[] = {
    {AVCProfile::baseline, 0x80, subsampling420, 1000, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.31.10.01"_ul},
    {AVCProfile::main, 0x40, subsampling420, 1000, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.31.20.01"_ul},
    {AVCProfile::extended, 0x20, subsampling420, 1000, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.31.30.01"_ul},
    {AVCProfile::high, 0x20, subsampling420, 1250, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.31.40.01"_ul},
    {AVCProfile::high10, 0x00, subsampling420, 3000, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.31.50.01"_ul},
    {AVCProfile::high422, 0x00, subsampling422, 4000, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.31.60.01"_ul},
    {AVCProfile::high444, 0x00, subsampling444, 4000, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.31.70.01"_ul},
    {AVCProfile::high10, avcIntraConstraint, subsampling420, 3000,
     "06.0e.2b.34.04.01.01.0a.04.01.02.02.01.32.20.01"_ul},
    {AVCProfile::high422, avcIntraConstraint, subsampling422, 4000,
     "06.0e.2b.34.04.01.01.0a.04.01.02.02.01.32.30.01"_ul},
    {AVCProfile::high444, avcIntraConstraint, subsampling444, 4000,
     "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.32.40.01"_ul},
    {AVCProfile::cavlc444Intra, avcIntraConstraint, subsampling444, 4000,
     "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.32.50.01"_ul},
};

/// ITU-T H.264, Table A-1, without level 1b.
struct Level {
    // Ten times the level number, so 41 is level 4.1.
    std::uint8_t levelIdc;
    // Macroblocks per second.
    std::uint64_t maxMBPS;
    // Macroblocks per frame.
    std::uint64_t maxFS;
    // Has to be multiplied by the bitRateFactor of the profile to give bits per second.
    std::uint64_t maxBR;
};

// Must stay in ascending order, because avcLevel takes the first row whose limits all hold as the
// lowest sufficient level.
constexpr Level levels[] = {
    {10, 1485, 99, 64},        {11, 3000, 396, 192},        {12, 6000, 396, 384},        {13, 11880, 396, 768},
    {20, 11880, 396, 2000},    {21, 19800, 792, 4000},      {22, 20250, 1620, 4000},     {30, 40500, 1620, 10000},
    {31, 108000, 3600, 14000}, {32, 216000, 5120, 20000},   {40, 245760, 8192, 20000},   {41, 245760, 8192, 50000},
    {42, 522240, 8704, 50000}, {50, 589824, 22080, 135000}, {51, 983040, 36864, 240000}, {52, 2073600, 36864, 240000},
};

// Rounds up, as a partly filled macroblock is coded whole: 1080 lines give 1095 / 16 = 68.
std::uint64_t macroblocks(std::uint64_t pixels) {
    constexpr std::uint64_t macroblockSize = 16;
    return (pixels + macroblockSize - 1) / macroblockSize;
}

// Any number other than 50 gives High 4:2:2, even the 0 that stands for no class, so callers have
// to rule out 0 themselves.
std::uint8_t profileOfIntraClass(std::uint8_t intraClass) {
    return intraClass == 50 ? AVCProfile::high10 : AVCProfile::high422;
}

const Profile* findIntraProfile(std::uint8_t profileIdc) {
    return findRow(profiles, [=](const auto& row) {
        return row.profileIdc == profileIdc && row.constraint == avcIntraConstraint;
    });
}

} // namespace

const KLVKey& avcPictureEssenceCoding(std::uint8_t profileIdc, std::uint8_t constraintFlags,
                                      const PictureSize& pictureSize, bool progressive, MXFRational editRate,
                                      std::uint32_t bitRate) {
    const Profile* intra = constraintFlags & avcIntraConstraint ? findIntraProfile(profileIdc) : nullptr;
    // Reached when the intra flag is clear and also when the profile has no intra row, as with
    // Main. Both take the first row with that profile_idc.
    if (intra == nullptr) {
        return requireRow(profiles, &Profile::profileIdc, profileIdc,
                          "recognized AVC profile for picture essence coding")
            .coding;
    }
    const std::uint8_t intraClass = avcIntraClass(editRate, bitRate, pictureSize, progressive);
    const KLVKey* classCoding = findAVCIntraCoding(intraClass, pictureSize.second, progressive, editRate);
    // The label of a class is used only if the class belongs to the profile of the stream.
    // Otherwise, or when size, scan, rate or bit rate fit no class, the general intra label of the
    // profile is used.
    return classCoding && profileOfIntraClass(intraClass) == profileIdc ? *classCoding : intra->coding;
}

std::uint8_t avcLevel(std::uint8_t profileIdc, const PictureSize& pictureSize, bool progressive, MXFRational editRate,
                      std::uint32_t bitRate, const KLVKey& codingLabel) {
    // A class fixes its own level. For any other label the class is 0, which yields level 0 and
    // leads on to the table search below.
    if (const std::uint8_t level =
            avcIntraLevel(avcIntraClassOfCoding(codingLabel), pictureSize.second, progressive, editRate))
        return level;
    const Profile* profile = findRow(profiles, &Profile::profileIdc, profileIdc);
    const std::uint64_t width = macroblocks(pictureSize.first);
    const std::uint64_t height = macroblocks(frameHeight(pictureSize, progressive));
    const std::uint64_t macroblockRate = width * height * nominalFrameRate(editRate);
    // A zero rate would pass its limit in every row and make the level come out too low, so it
    // counts as unknown.
    if (profile == nullptr || macroblockRate == 0 || bitRate == 0)
        return 0;
    const std::uint64_t longestSide = std::max(width, height);
    // For High profile, 1920x1080 at 30 frames a second is 120 * 68 = 8160 macroblocks a frame and
    // 244800 a second, which fits level 4.0. At 50 Mbit/s the bit rate exceeds 20000 * 1250, so
    // the result is 41. The third condition limits each side to the square root of 8 * maxFS,
    // squared here to stay in integers.
    const Level* level = findRow(levels, [&](const Level& row) {
        return macroblockRate <= row.maxMBPS && width * height <= row.maxFS &&
               longestSide * longestSide <= 8 * row.maxFS && bitRate <= row.maxBR * profile->bitRateFactor;
    });
    return level ? level->levelIdc : 0;
}

Subsampling avcSubsampling(std::uint8_t profileIdc) {
    return requireRow(profiles, &Profile::profileIdc, profileIdc,
                      "recognized profileAndLevel to derive AVC subsampling")
        .subsampling;
}

void avcCodingProfile(const KLVKey& coding, MXFRational editRate, std::uint8_t& profile, std::uint16_t& constraint,
                      std::uint32_t& bitRate) {
    const std::uint8_t intraClass = avcIntraClassOfCoding(coding);
    // The profile table does not hold the labels of the classes, so these are resolved through the
    // profile of their class.
    const Profile* row = intraClass != 0 ? findIntraProfile(profileOfIntraClass(intraClass))
                                         : findRow(profiles, &Profile::coding, coding);
    util::check(row != nullptr, "supported AVC picture essence coding");
    profile = row->profileIdc;
    constraint = row->constraint;
    // Only a class label implies a bit rate. For other labels the value passed in by the caller
    // stays.
    if (const std::uint32_t classBitRate = avcIntraBitRate(coding, editRate))
        bitRate = classBitRate;
}

void avcProfileAndLevelFromCoding(const KLVKey& coding, const PictureSize& displaySize, bool progressive,
                                  MXFRational editRate, std::uint32_t& bitRate, std::uint16_t& profileAndLevel,
                                  std::uint16_t& constraint) {
    std::uint8_t profile = 0;
    // Has to come first, since the level below depends on the profile and on the bit rate that
    // this call may replace.
    avcCodingProfile(coding, editRate, profile, constraint, bitRate);
    // The profile goes in the high byte and the level in the low one: profile 122 with level 41
    // gives 0x7A29. The low byte is 0 when no level was found.
    profileAndLevel = static_cast<std::uint16_t>(
        profile << 8 | avcLevel(profile, displaySize, progressive, editRate, bitRate, coding));
}

} // namespace vexa
