/*
 * Writes the name of R-VEL pictures and reads the profile back from one. `rvelCodecToText` looks
 * for a listed format that fits the sizes, the sensor and perhaps the aspect ratio; without one it
 * composes a pattern from the camera model and the raster. Either way the pattern has a "*" that
 * is replaced by the grade at the end. Reading uses only the camera, the grade and the sensor, and
 * ignores the raster that follows them.
 */
#include "nrt/codec_names/codec_names.h"
#include "nrt/codec_names/spelling.h"
#include "nrt/values/aspect.h"

#include <cmath>

namespace vexa {
namespace {

constexpr const char* validProfile = "valid R-VELProfileAndLevel";

// Grades fill the high byte, cameras the upper half of the low byte and sensors its lower half, so
// the three parts combine by OR without overlapping.
constexpr Spelling grades[] = {{"ST", 0x500}, {"LT", 0x600}, {"XT", 0x700}, {"C1", 0x800}, {"C2", 0x900}};

struct KnownFormat {
    std::string_view pattern; ///< With "*" for the grade.
    PictureSize displaySize;
    PictureSize storedSize;
    unsigned sensor = 1;
    MXFRational aspectRatio{0, 0}; ///< Set only where it tells two formats apart.
};

// The display size alone does not identify a format: 3840 by 2160 appears with four stored sizes.
// Two 1920 by 1080 rows share even the stored size and differ only in the sensor, 1 or 4.
constexpr KnownFormat knownFormats[] = {
    {"Q17_R-VEL_*_2048_1080", {2048, 1080}, {2064, 1096}},
    {"Q17_R-VEL_*_4096_2160", {4096, 2160}, {4128, 2192}},
    {"Q17_R-VEL_*_3840_2160", {3840, 2160}, {4128, 2192}},
    {"Q17_R-VEL_*_4K_2.39:1", {4096, 1716}, {4128, 1748}},
    {"Q17_R-VEL_*_4K_4:3", {4096, 3024}, {4128, 3048}, 1, {256, 189}},
    {"Q17_R-VEL_*_4K_4:3_2x", {4096, 3024}, {4128, 3048}, 1, {512, 189}},
    {"Q17_R-VEL_*_4K_6:5", {4096, 3432}, {4128, 3464}, 1, {512, 429}},
    {"Q17_R-VEL_*_4K_6:5_2x", {4096, 3432}, {4128, 3464}, 1, {1024, 429}},
    {"Q17_R-VEL_*_6K_16:9", {5674, 3192}, {6080, 3224}},
    {"Q17_R-VEL_*_6K_17:9", {6054, 3192}, {6080, 3224}},
    {"Q17_R-VEL_*_6K_1.85:1", {6054, 3272}, {6080, 3304}},
    {"Q17_R-VEL_*_6K_2.39:1", {6048, 2534}, {6080, 2568}},
    {"Q17_R-VEL_*_6K_3:2", {6048, 4032}, {6080, 4056}},
    {"Q17_R-VEL_*_5.8K_16:9", {5434, 3056}, {5824, 3088}},
    {"Q17_R-VEL_*_5.8K_2.39:1", {5480, 2296}, {5824, 2328}},
    {"Q17_R-VEL_*_5.8K_17:9", {5792, 3056}, {5824, 3088}},
    {"Q17_R-VEL_*_5.8K_4:3", {5792, 4276}, {5824, 4308}},
    {"Q17_R-VEL_*_5.8K_6:5", {5792, 4854}, {5824, 4886}},
    {"Q17_R-VEL_*_8.6K_16:9", {8100, 4556}, {8664, 4580}},
    {"Q17_R-VEL_*_8.2K_2.39:1", {8192, 3432}, {8256, 3496}},
    {"Q17_R-VEL_*_7680_4320", {7680, 4320}, {8256, 4384}},
    {"Q17_R-VEL_*_8192_4320", {8192, 4320}, {8256, 4384}},
    {"Q17_R-VEL_*_8.6K_17:9", {8640, 4556}, {8664, 4580}},
    {"Q17_R-VEL_*_8.6K_3:2", {8640, 5760}, {8664, 5784}},
    {"R-VEL_G_*_1920_1080", {1920, 1080}, {1936, 1096}},
    {"R-VEL_G_*_3840_2160", {3840, 2160}, {3872, 2168}},
    {"R-VEL_G_*_4096_2160", {4096, 2160}, {4128, 2168}},
    {"R-VEL_G_*_4.3K_4:3", {4256, 3192}, {4280, 3208}},
    {"R-VEL_G_*_5.8K_17:9", {5760, 3036}, {5792, 3060}},
    {"R-VEL_G_*_5.8K_16:9", {5760, 3240}, {5792, 3264}},
    {"R-VEL_G_*_5.8K_6:5", {5828, 4856}, {5840, 4876}},
    {"R-VEL_G_*_6K_17:9", {6052, 3192}, {6080, 3208}},
    {"R-VEL_G_*_6K_16:9", {6052, 3404}, {6080, 3420}},
    {"R-VEL_G_*_8.6K_17:9", {8632, 4552}, {8640, 4572}},
    {"R-VEL_G_*_8.6K_16:9", {8632, 4856}, {8640, 4876}},
    {"R-VEL_H_*_3840_2160", {3840, 2160}, {3872, 2176}},
    {"R-VEL_H_*_5K_17:9", {4992, 2632}, {5016, 2648}},
    {"R-VEL_H_*_5K_16:9", {4992, 2808}, {5016, 2824}},
    {"R-VEL_H_*_5K_3:2", {4992, 3328}, {5016, 3344}},
    {"PLR2200_*_MM_1920_1080", {1920, 1080}, {1936, 1096}, 4},
    {"PLR2200_*_MM_3840_2160", {3840, 2160}, {3872, 2192}, 4},
};

const KnownFormat* findFormat(VEXAMasterMetadata& master) {
    const PictureSize displaySize = master.getDisplaySize(), storedSize = master.getStoredSize();
    const unsigned sensor = master.getProfileAndLevel() & 0x0Fu;
    const MXFRational aspect = master.getAspectRatio();
    return findRow(knownFormats, [&](const KnownFormat& format) {
        // The aspect ratio is tested only if both the row and the metadata give one. Without it in
        // the metadata, "4:3" and "4:3_2x" both fit the same sizes. Numerator and denominator must
        // be equal one by one, so 4096/3024 does not match 256/189.
        const auto [numerator, denominator] = format.aspectRatio;
        return format.displaySize == displaySize && format.storedSize == storedSize && format.sensor == sensor &&
               (denominator == 0 || aspect.denominator == 0 ||
                (numerator == aspect.numerator && denominator == aspect.denominator));
    });
}

/// "5.8" or "6".
std::string thousandsText(std::uint32_t width) {
    const auto inUnitsOf = [&](double unit) {
        return static_cast<std::uint32_t>(std::lround(static_cast<float>(width) / unit));
    };
    // A tenth is written only if it is 2 to 8. 5760 rounds to 58 hundreds and gives "5.8"; 6052
    // rounds to 61, is too near a whole number and gives "6".
    if (const std::uint32_t hundreds = inUnitsOf(100); hundreds % 10 >= 2 && hundreds % 10 <= 8)
        return std::to_string(hundreds / 10) + '.' + std::to_string(hundreds % 10);
    return std::to_string(inUnitsOf(1000));
}

std::string composedPattern(const PictureSize& size, std::uint32_t model) {
    constexpr Spelling models[] = {{"R-VEL_G_*", 12}, {"R-VEL_H_*", 26}, {"R-VEL_I_*", 28}};
    const auto [width, height] = size;
    const std::string prefix = optionalText(models, model);
    // A model that is not listed gets the Q17 form, which states the plain raster and no aspect
    // label.
    if (prefix.empty())
        return "Q17_R-VEL_*" + rasterText(width, height);
    // Both dimensions must fit: 3840 by 2160 is written as numbers, but 5760 by 3036 is not, since
    // 3036 is no multiple of 1080. A raster for which no label is found is written as numbers too.
    const bool isTelevisionRaster = height % 1080 == 0 && (width % 1920 == 0 || width % 2048 == 0);
    const std::string label(isTelevisionRaster ? "" : rasterAspectLabel(size));
    return prefix + (label.empty() ? rasterText(width, height) : '_' + thousandsText(width) + "K_" + label);
}

} // namespace

std::string rvelCodecToText(const NonRealTimeMetadata& record) {
    VEXAMasterMetadata& master = *record.masterMetadata;
    const KnownFormat* format = findFormat(master);
    std::string name =
        format ? std::string(format->pattern) : composedPattern(master.getDisplaySize(), record.rvelModel);
    // Every listed or composed pattern contains exactly one "*", so the search succeeds. A new
    // pattern without it would make `replace` throw.
    return name.replace(name.find('*'), 1, textOf(grades, master.getProfileAndLevel() & 0xFF00u, validProfile));
}

std::uint16_t textToRVELProfileAndLevel(std::string_view text) {
    constexpr Spelling cameras[] = {{"Q17_R-VEL_", 0x60}, {"R-VEL_G_", 0x60}, {"R-VEL_H_", 0x60}, {"PLR2200_", 0x50}};
    // "_" also begins "_MM_", so the longer spelling stands first.
    constexpr Spelling sensors[] = {{"_MM_", 4}, {"_", 1}};
    // "Q17_R-VEL_XT_6K_3:2" yields 0x60, then 0x700, then 1 for the "_" after the grade, together
    // 0x761. Each call moves `text` past what it matched, so the calls must keep this order.
    std::uint32_t profile = takePrefix(cameras, text, validProfile);
    profile |= takePrefix(grades, text, validProfile);
    return static_cast<std::uint16_t>(profile | takePrefix(sensors, text, validProfile));
}

} // namespace vexa
