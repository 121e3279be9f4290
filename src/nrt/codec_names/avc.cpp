/*
 * Writes the codec name of AVC pictures from their metadata, and fills the metadata from such a
 * name. Writing recognizes a class by its bit rate, raster and profile, while reading goes the
 * other way, from the class and raster to a bit rate. Intra-only and long-GOP pictures take
 * separate paths in both directions. Reading relies on the edit rate and the scan being set in
 * `master` beforehand, and on the raster being read before the bit rate is worked out.
 */
#include "vexa/formats/picture/avc.h"

#include "nrt/codec_names/codec_names.h"
#include "nrt/codec_names/composite_name.h"
#include "nrt/codec_names/spelling.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/picture/avc_intra.h"

#include <cstdlib>

namespace vexa {
namespace {

constexpr const char* validProfileAndLevel = "valid AVCProfileAndLevel";
constexpr unsigned levelStep = 1;
constexpr std::uint32_t class300FrameSize = 1'250'304;
constexpr std::uint32_t class480FrameSize = 1'999'872;

constexpr Spelling profiles[] = {
    {"M", AVCProfile::main}, {"H", AVCProfile::high}, {"H10", AVCProfile::high10}, {"H422", AVCProfile::high422}};

struct LongGOPClass {
    std::uint32_t megabits;
    bool isHD;
    std::uint32_t exactBitRate; ///< What encoders really use; 0 where that is the nominal rate.

    std::uint32_t nominalBitRate() const { return megabits * 1'000'000; }
};

constexpr LongGOPClass longGOPClasses[] = {
    {25, true, 24'999'936},    {35, true, 34'996'224},    {50, true, 49'999'872}, {100, false, 99'999'744},
    {140, false, 139'984'896}, {200, false, 199'999'488}, {280, false, 0},        {400, false, 0},
};

/// The class whose nominal bit rate lies within 1 Mb/s; 0 for none.
std::uint32_t avcIntraClassByBitRate(MXFRational editRate, std::uint32_t bitRate, const PictureSize& size,
                                     bool progressive) {
    // The megabits of a row below stand in the order of these rates, so one index serves both
    // arrays.
    constexpr std::int64_t rates[] = {24, 25, 30, 50, 60}, megabit = 1'000'000;
    constexpr struct {
        std::uint32_t height;
        std::uint32_t intraClass;
        std::int64_t megabits[5];
    } classes[] = {
        {720, 100, {44, 46, 55, 92, 111}},
        {1080, 100, {89, 93, 111, 185, 222}},
        {2160, 300, {240, 250, 300, 500, 600}},
        {2160, 480, {384, 400, 480, 800, 960}},
    };
    // The difference is taken in signed 64-bit arithmetic, so a bit rate below the nominal one
    // does not wrap. With 1080 lines at 25 frames, 92'500'000 is 0.5 Mb/s from 93 and gives class
    // 100.
    for (const auto& row : classes)
        for (std::size_t i = 0; i < std::size(rates); ++i)
            if (row.height == frameHeight(size, progressive) && rates[i] == roundedUpRate(editRate) &&
                std::abs(bitRate - row.megabits[i] * megabit) <= megabit)
                return row.intraClass;
    return 0;
}

bool isHDRaster(const PictureSize& size, bool progressive) {
    return isAVCIntraRaster(EssenceFamily::avc, progressive, size, 1);
}

std::uint32_t intraClassOf(VEXAMasterMetadata& master, unsigned profile, bool nominal) {
    const PictureSize size = master.getDisplaySize();
    const bool progressive = master.isProgressive();
    const MXFRational editRate = master.getEditRate();
    const std::uint32_t bitRate = master.getBitRate();
    const std::uint32_t found = nominal ? avcIntraClassByBitRate(editRate, bitRate, size, progressive)
                                        : avcIntraClass(editRate, bitRate, size, progressive);
    // A class counts only with its own profile: class 50 with High 10, the others with High 4:2:2.
    // A mismatch yields 0, and the name then carries no class number.
    if (isHDRaster(size, progressive))
        return profile == (found == 50 ? AVCProfile::high10 : AVCProfile::high422) && found <= 200 ? found : 0;
    // Only class 480 is named at 2160 lines. Others stay without a number, and `intraFrameSize`
    // takes such a name for class 300. Unless the nominal rate is asked for, the byte count of a
    // frame must match exactly.
    const bool is480 = size.second == 2160 &&
                       (nominal ? found == 480 : editUnitByteCountForBitRate(editRate, bitRate) == class480FrameSize);
    return is480 ? 480 : 0;
}

std::uint32_t longGOPClassOf(VEXAMasterMetadata& master, unsigned profile, bool nominal) {
    const bool isHD = isHDRaster(master.getDisplaySize(), master.isProgressive());
    const std::uint32_t bitRate = master.getBitRate();
    const auto* found = findRow(longGOPClasses, [&](const LongGOPClass& row) {
        return row.isHD == isHD && bitRate == (nominal ? row.nominalBitRate() : row.exactBitRate);
    });
    // Rows without an exact bit rate hold 0 there, so an unset bit rate would match one of them;
    // the test against 0 prevents that. Those classes, 280 and 400, are therefore found by their
    // nominal rate alone.
    return found && bitRate != 0 && profile == AVCProfile::high422 ? found->megabits : 0;
}

/// The frame size of an AVC-Intra class in the rasters and at the rates that it is specified for; else 0.
std::uint32_t classFrameSize(std::uint8_t intraClass, const VEXADefaultMetadata& master) {
    // Class 50 is coded at three quarters of the width: 960 instead of 1280, and 1440 instead of
    // 1920.
    const bool narrow = intraClass == 50;
    const MXFRational rate = master.editRate;
    const bool isHighRate = isOneOf(rate, rate50, rate59_94);
    bool specified = false;
    // 720 lines need a progressive scan at one of the two high rates. The larger raster allows 25
    // and 29.97 in either scan, and 23.98 only when progressive; the high rates need a progressive
    // scan and a class other than 50. Interlaced sizes hold the lines of one field, hence 540.
    if (master.displaySize == PictureSize{narrow ? 960 : 1280, 720})
        specified = master.progressive && isHighRate;
    else if (master.displaySize == PictureSize{narrow ? 1440 : 1920, master.progressive ? 1080 : 540})
        specified =
            isOneOf(rate, rate25, rate29_97) || (master.progressive && (rate == rate23_98 || (isHighRate && !narrow)));
    return specified
               ? avcIntraFrameSize(intraClass, frameHeight(master.displaySize, master.progressive), roundedUpRate(rate))
               : 0;
}

std::uint32_t intraFrameSize(std::string_view name, const VEXADefaultMetadata& master) {
    // With "CBG" after the class number, the frame size depends on the edit rate and may be 0 for
    // a combination that is not specified. Names without "CBG" fall through to the rules below.
    for (const int intraClass : {50, 100, 200})
        if (name.starts_with("AVC" + std::to_string(intraClass) + "CBG"))
            return classFrameSize(static_cast<std::uint8_t>(intraClass), master);

    const PictureSize size = master.displaySize;
    if (isOneOf(size, PictureSize{4096, 2160}, PictureSize{3840, 2160}))
        return name.starts_with("AVC480") ? class480FrameSize : class300FrameSize;
    // The 2048 by 1080 raster is class 100 whatever number the name has. The other two need
    // "AVC100", and an interlaced 1920 by 540 matches neither. The frame size is that at 30
    // frames, independent of the real edit rate.
    const bool isClass100 =
        size == PictureSize{2048, 1080} ||
        (name.starts_with("AVC100") && isOneOf(size, PictureSize{1920, 1080}, PictureSize{1280, 720}));
    return isClass100 ? avcIntraFrameSize(100, size.second, 30) : 0;
}

} // namespace

std::string avcCodecToText(const NonRealTimeMetadata& record) {
    VEXAMasterMetadata& master = *record.masterMetadata;
    const unsigned profile = master.getProfileAndLevel() >> 8, level = master.getProfileAndLevel() & 0xFFu;
    const bool intra = (master.getProfileConstraint() & avcIntraConstraint) != 0;
    // Both functions share a signature, so the flag for nominal rates reaches whichever is chosen.
    const std::uint32_t codecClass = (intra ? intraClassOf : longGOPClassOf)(master, profile, record.codecClassFlag);
    const PictureSize size = master.getDisplaySize();
    return "AVC" + (codecClass != 0 ? std::to_string(codecClass) : "") + (record.cbgFlag ? "CBG" : "") +
           (record.proxyFlag ? "_Proxy" : "") + rasterText(size.first, frameHeight(size, master.isProgressive())) +
           joinProfile(textOf(profiles, profile, "valid AVC profile"), intra, level, levelStep);
}

void parseAVCVideoCodec(std::string_view text, VEXADefaultMetadata& master, NonRealTimeMetadata& record) {
    const auto [profileText, intra, level] = splitProfile(text, validProfileAndLevel);
    if (intra) {
        master.profileConstraint = avcIntraConstraint;
        master.maxGOP = 1;
    }
    const std::uint32_t profile = requireRow(profiles, &Spelling::text, profileText, "supported AVC profile").value;
    // The profile fills the high byte and the level is added to the low one: High 4:2:2 is 122, so
    // with level 41 the value is 122 << 8 | 41.
    master.profileAndLevel = static_cast<std::uint16_t>(profile << 8);
    master.subsampling = profile == AVCProfile::high422 ? subsampling422 : subsampling420;
    master.profileAndLevel |= textToLevel(level, levelStep, validProfileAndLevel);
    record.cbgFlag = text.find("CBG") != text.npos;
    record.proxyFlag = namesProxy(text);
    readRaster(text, "valid AVC video codec", master.displaySize);
    // From here on the height of interlaced pictures is that of a field, the form that
    // `classFrameSize` compares with.
    if (!master.progressive)
        master.displaySize.second /= 2;

    if (intra) {
        master.bitRate = bitRateOfFrames(intraFrameSize(text, master), master.editRate);
        return;
    }
    // The underscore keeps "AVC100CBG" from passing for the long-GOP class 100. A name without a
    // listed class leaves the bit rate as it was.
    for (const LongGOPClass& row : longGOPClasses)
        if (text.starts_with("AVC" + std::to_string(row.megabits) + '_'))
            master.bitRate = row.exactBitRate != 0 ? row.exactBitRate : row.nominalBitRate();
}

} // namespace vexa
