#pragma once

#include "formats/table_lookup.h"
#include "vexa/formats/picture/geometry.h"
#include "vexa/formats/picture/mpeg.h"
#include "vexa/formats/picture/prores.h"
#include "vexa/util/timecode_base.h"

#include <string>
#include <string_view>
#include <utility>

// The pieces of codec names that are written and read alike.
namespace vexa {

/// A piece of a name, and the number that it stands for.
struct Spelling {
    std::string_view text;
    std::uint32_t value;
};

/// The text of a value in a table; empty when it has none.
std::string optionalText(const auto& table, std::uint64_t value) {
    const Spelling* row = findRow(table, &Spelling::value, value);
    return std::string(row ? row->text : "");
}

/// The text of a value in a table; fails with the expectation when it has none.
std::string textOf(const auto& table, std::uint32_t value, const char* expectation) {
    return std::string(requireRow(table, &Spelling::value, value, expectation).text);
}

/// Takes the first text of a table that `name` starts with off it, and gives its value.
std::uint32_t takePrefix(const auto& table, std::string_view& name, const char* expectation) {
    const auto& row =
        util::present(findRow(table, [&](const Spelling& piece) { return name.starts_with(piece.text); }), expectation);
    name.remove_prefix(row.text.size());
    return row.value;
}

/// "_1920_1080".
inline std::string rasterText(std::uint32_t width, std::uint64_t height) {
    return '_' + std::to_string(width) + '_' + std::to_string(height);
}

/// The bit rate of frames of one size; 0 when it does not fit.
inline std::uint32_t bitRateOfFrames(std::uint32_t frameSize, MXFRational editRate) {
    const std::int64_t bitRate = 8 * roundedUpRate(editRate) * frameSize;
    return std::in_range<std::uint32_t>(bitRate) ? static_cast<std::uint32_t>(bitRate) : 0;
}

inline constexpr std::string_view gwProxyName = "GW-SubStream";

inline constexpr Spelling d10Names[] = {{"JVQ30", 30'000'000}, {"JVQ40", 40'000'000}, {"JVQ50", 50'000'000}};

inline constexpr std::uint32_t dvBitRate = 25'000'000;

struct MPEGHDRate {
    std::string_view text;
    std::uint32_t bitRate;
    std::string_view suffix;
};

inline constexpr MPEGHDRate mpegHDRates[] = {
    {"MPEG2HD8.75", 8'750'000, ""},     {"MPEG2HD12.5", 12'500'000, "CBR"}, {"MPEG2HD17.5", 17'500'000, ""},
    {"MPEG2HD18.3", 18'300'000, "CBR"}, {"MPEG2HD25", 25'000'000, "CBR"},   {"MPEG2HD35", 35'000'000, ""},
    {"MPEG2HD50", 50'000'000, "CBR"},
};

inline constexpr Spelling mpegHDProfiles[] = {{"MP@HL", MPEGProfileAndLevel::mainAtHigh},
                                              {"MP@H-14", MPEGProfileAndLevel::mainAtHigh1440},
                                              {"422P@HL", MPEGProfileAndLevel::profile422AtHigh}};

/// The frame rate of the bit rates in `trVoQualities`.
inline constexpr std::uint32_t trVoQualityFrameRate = 30;

/// With the bit rate of 1080 lines at `trVoQualityFrameRate` frames a second.
inline constexpr Spelling trVoQualities[] = {
    {"MPEG4TrVo_HQ", 900'000'000}, {"MPEG4TrVo_SQ", 450'000'000}, {"MPEG4TrVo_Lite", 225'000'000}};

/// The component depth of TrVo pictures whose name states none, and of XYZ ones.
inline constexpr std::uint32_t trVoDepth = 10;
inline constexpr std::uint32_t trVoXYZDepth = 12;

inline constexpr const char* validRawProfile = "valid UlvoRawProfileAndLevel";
inline constexpr Spelling rawCameras[] = {{"Q19RAW", 0x300}, {"Q17RAW", 0x400}, {"Q19RAW", 0}};
inline constexpr Spelling rawQualities[] = {{"HQ", 0x10}, {"SQ", 0x20}, {"Lite", 0x30}, {"NC", 0x40}, {"SQ", 0}};
inline constexpr Spelling rawSpeeds[] = {{"HFR", 2}, {"", 1}};

inline constexpr Spelling proResNames[] = {
    {"ProRes422_Proxy", ProResProfile::proxy422}, {"ProRes422_LT", ProResProfile::lt422},
    {"ProRes422", ProResProfile::standard422},    {"ProRes422_HQ", ProResProfile::hq422},
    {"ProRes4444", ProResProfile::standard4444},  {"ProRes4444_XQ", ProResProfile::xq4444},
};

inline constexpr const char* validVC3Name = "valid VC3 codec string";

struct VC3Name {
    std::string_view text;
    std::uint16_t compressionID;
    bool progressive;
    PictureSize displaySize;
};

inline constexpr VC3Name vc3Names[] = {
    {"VC3_HIGH_1920_1080_10", 1235, true, {1920, 1080}},  {"VC3_HIGH_1920_1080_10", 1241, false, {1920, 540}},
    {"VC3_MEDIUM_1920_1080_8", 1237, true, {1920, 1080}}, {"VC3_MEDIUM_1920_1080_8", 1242, false, {1920, 540}},
    {"VC3_HIGH_1920_1080_8", 1238, true, {1920, 1080}},   {"VC3_HIGH_1920_1080_8", 1243, false, {1920, 540}},
    {"VC3_MEDIUM_1440_1080_8", 1244, false, {1920, 540}}, {"VC3_MEDIUM_1280_720_10", 1250, true, {1280, 720}},
    {"VC3_HIGH_1280_720_8", 1251, true, {1280, 720}},     {"VC3_MEDIUM_1280_720_8", 1252, true, {1280, 720}},
    {"VC3_LOW_1920_1080_8", 1253, true, {1920, 1080}},    {"VC3_HIGH_1920_1080_RGB10", 1256, true, {1920, 1080}},
    {"VC3_LOW_960_720_8", 1258, true, {960, 720}},        {"VC3_LOW_1440_1080_8", 1259, true, {1440, 1080}},
    {"VC3_LOW_1440_1080_8", 1260, false, {1440, 540}},
};

} // namespace vexa
