/*
 * Maps MPEG-2 and MPEG-4 Studio profile and level numbers to picture coding labels, and derives
 * stored sizes, subsampling and default depths from them. The labels sit in three tables, for
 * studio, full-height and half-height pictures, and mpegPictureEssenceCoding picks one before it
 * searches. Going the other way, mpeg4StudioProfileAndLevel finds a studio level from the
 * properties of the picture. subsamplingForProfile also serves AVC and HEVC by passing their
 * values on to the functions for those formats.
 */
#include "vexa/formats/picture/mpeg.h"

#include "formats/picture/profile_coding.h"
#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/picture/avc.h"
#include "vexa/formats/picture/hevc.h"

namespace vexa {
namespace {

using Level = MPEGProfileAndLevel;

constexpr ProfileCoding mpeg2Codings[] = {
    {Level::mainAtHigh, "06.0e.2b.34.04.01.01.03.04.01.02.02.01.03.03.00"_ul},
    {Level::mainAtHigh1440, "06.0e.2b.34.04.01.01.03.04.01.02.02.01.05.03.00"_ul},
    {Level::mainAtMain, "06.0e.2b.34.04.01.01.03.04.01.02.02.01.01.11.00"_ul},
    {Level::profile422AtHigh, "06.0e.2b.34.04.01.01.03.04.01.02.02.01.04.03.00"_ul},
    {Level::profile422AtMain, "06.0e.2b.34.04.01.01.03.04.01.02.02.01.02.03.00"_ul},
};

constexpr ProfileCoding halfHeightCodings[] = {
    {Level::mainAtHigh, "06.0e.2b.34.04.01.01.03.0e.06.41.02.01.03.03.01"_ul},
    {Level::mainAtHigh1440, "06.0e.2b.34.04.01.01.03.0e.06.41.02.01.05.03.01"_ul},
    {Level::profile422AtHigh, "06.0e.2b.34.04.01.01.03.0e.06.41.02.01.04.03.01"_ul},
};

constexpr ProfileCoding studioCodings[] = {
    {Level::studioLevel1, "06.0e.2b.34.04.01.01.03.04.01.02.02.01.20.10.01"_ul},
    {Level::studioLevel2, "06.0e.2b.34.04.01.01.03.04.01.02.02.01.20.10.02"_ul},
    {Level::studioLevel3, "06.0e.2b.34.04.01.01.03.04.01.02.02.01.20.10.03"_ul},
    {Level::studioLevel4, "06.0e.2b.34.04.01.01.03.04.01.02.02.01.20.10.04"_ul},
    {Level::studioLevel5, "06.0e.2b.34.04.01.01.0b.04.01.02.02.01.20.10.05"_ul},
    {Level::studioLevel6, "06.0e.2b.34.04.01.01.0b.04.01.02.02.01.20.10.06"_ul},
};

// Upper limits of one studio level, all inclusive. The two sample limits count the samples of all
// components, not pixels.
struct StudioLevel {
    std::uint8_t level;
    std::uint32_t maxDepth;
    std::uint64_t maxSamples;
    std::uint64_t maxSampleRate;
    std::uint32_t maxBitRate;
};

// Keep the rows in ascending order: a picture that fits one level also fits the higher ones, and
// the lowest is wanted. studioLevel1 has a label but no limits here, so it is not derived from a
// picture.
constexpr StudioLevel studioLevels[] = {
    {Level::studioLevel2, 10, 4'194'304, 125'829'120, 600'000'000},
    {Level::studioLevel3, 12, 6'291'456, 188'743'680, 900'000'000},
    {Level::studioLevel4, 12, 12'582'912, 377'487'360, 1'800'000'000},
    {Level::studioLevel5, 12, 26'542'080, 796'262'400, 1'800'000'000},
    {Level::studioLevel6, 12, 53'084'160, 1'592'524'800, 3'600'000'000},
};

// The stored height is the display height rounded up to a multiple of 16, the size of a
// macroblock: 1080 becomes 68 * 16 = 1088, while 720 is already 45 * 16.
struct CodedHeight {
    std::uint32_t display;
    std::uint32_t stored;
};

constexpr CodedHeight codedHeights[] = {{540, 544}, {720, 720}, {1080, 1088}, {1556, 1568}, {2160, 2160}, {4320, 4320}};

Subsampling mpeg2Subsampling(std::uint16_t profileAndLevel) {
    if (isOneOf(profileAndLevel, Level::mainAtHigh, Level::mainAtHigh1440))
        return subsampling420;
    util::check(isOneOf(profileAndLevel, Level::profile422AtHigh, Level::profile422AtMain),
                "recognized profileAndLevel to derive MPEG2 subsampling");
    return subsampling422;
}

} // namespace

// halfHeight matters for MPEG-2 alone; the studio table is chosen before it is looked at. The
// half-height table has no rows for the two levels at Main, so these fail there though they have
// full-height labels.
const KLVKey& mpegPictureEssenceCoding(bool isMPEG4StudioProfile, std::uint16_t profileAndLevel, bool halfHeight) {
    const auto codingIn = [profileAndLevel](const auto& table, const char* expectation) -> const KLVKey& {
        return requireRow(table, &ProfileCoding::profile, profileAndLevel, expectation).coding;
    };
    if (isMPEG4StudioProfile)
        return codingIn(studioCodings, "recognized TrVo profileAndLevel");
    constexpr const char* expectation = "recognized MPEGHD profileAndLevel";
    return halfHeight ? codingIn(halfHeightCodings, expectation) : codingIn(mpeg2Codings, expectation);
}

bool isMPEG4StudioProfileCoding(const KLVKey& label) {
    return findRow(studioCodings, &ProfileCoding::coding, label) != nullptr;
}

// Returns the studio level whose limits hold the picture, or 0 if none does or an input is
// unusable. For 1920x1080 progressive 4:2:2 at 10 bits and 25 pictures per second, there are
// 4,147,200 samples per picture and 103,680,000 per second, which fits studioLevel2 up to
// 600,000,000 bits per second. At 12 bits the same picture needs studioLevel3.
std::uint8_t mpeg4StudioProfileAndLevel(const PictureSize& pictureSize, bool progressive,
                                        const Subsampling& subsampling, std::uint32_t componentDepth,
                                        MXFRational editRate, std::uint32_t bitRate) {
    const std::uint64_t pixels = std::uint64_t{pictureSize.first} * pictureSize.second;
    // An interlaced frame counts as two pictures, so pictureSize has to be that of one field.
    const std::uint64_t pictureRate = (progressive ? 1 : 2) * std::uint64_t{nominalFrameRate(editRate)};
    if (pixels == 0 || pictureRate == 0 || componentDepth == 0 || bitRate == 0 ||
        !isOneOf(subsampling, subsampling444, subsampling422))
        return 0;
    const std::uint64_t samplesPerPixel = subsampling == subsampling444 ? 3 : 2;
    const auto* found = findRow(studioLevels, [&](const StudioLevel& row) {
        // Dividing the limit instead of multiplying the pixels avoids overflow for huge sizes, and
        // this test must come first because it bounds pixels for the product in the next one.
        return pixels <= row.maxSamples / samplesPerPixel &&
               pixels * samplesPerPixel * pictureRate <= row.maxSampleRate && componentDepth <= row.maxDepth &&
               bitRate <= row.maxBitRate;
    });
    return found ? found->level : 0;
}

// The flags are tested in a fixed order, so isAVC wins over isHEVC and both win over the studio
// profile. fourFourFour is read for the studio profile alone, and profileConstraint for HEVC
// alone.
Subsampling subsamplingForProfile(bool isMPEG4StudioProfile, std::uint16_t profileAndLevel,
                                  std::uint16_t profileConstraint, bool fourFourFour, bool isAVC, bool isHEVC) {
    // The AVC profile is the high byte of profileAndLevel; the low byte is dropped.
    if (isAVC)
        return avcSubsampling(static_cast<std::uint8_t>(profileAndLevel >> 8));
    if (isHEVC)
        return hevcSubsampling(profileConstraint);
    if (isMPEG4StudioProfile)
        return fourFourFour ? subsampling444 : subsampling422;
    return mpeg2Subsampling(profileAndLevel);
}

std::uint32_t defaultComponentDepth(bool isMPEG4StudioProfile, bool isXYZ, bool isAVC) {
    if (isXYZ)
        return 12;
    return isMPEG4StudioProfile || isAVC ? 10 : 8;
}

// Interlaced heights are those of a field, hence 270, half of 540. The two values agree with what
// mpegHDStoredSize gives for halfHeight.
bool isHalfHeightPicture(std::uint32_t storedHeight, bool progressive) {
    return storedHeight == (progressive ? 540U : 270U);
}

// Main at High gets a width of 1440, the same as Main at High 1440; 1920 is kept for 4:2:2 at
// High. The height is that of a field when interlaced, and halfHeight halves it again, to 540 or
// 270.
PictureSize mpegHDStoredSize(std::uint16_t profileAndLevel, bool progressive, bool halfHeight) {
    util::check(isOneOf(profileAndLevel, Level::mainAtHigh, Level::mainAtHigh1440, Level::profile422AtHigh),
                "recognized MPEGHD profileAndLevel");
    const std::uint32_t fullHeight = progressive ? 1080 : 540;
    return {profileAndLevel == Level::profile422AtHigh ? 1920 : 1440, halfHeight ? fullHeight / 2 : fullHeight};
}

std::uint32_t mpegHDStoredHeight(std::uint32_t displayHeight) {
    return requireRow(codedHeights, &CodedHeight::display, displayHeight, "recognized MPEGHD displayHeight").stored;
}

} // namespace vexa
