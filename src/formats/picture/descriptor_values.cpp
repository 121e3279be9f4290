/*
 * Derives the values that a picture descriptor needs from picture size, scan, component depth and
 * colour space. Sizes and line maps come from small tables, with the 1080-line case as the
 * fallback for line maps. Reference levels start from their 8-bit values and are shifted to the
 * actual depth. The functions are independent of each other's results and keep no state.
 */
#include "vexa/formats/picture/descriptor_values.h"

#include "formats/table_lookup.h"
#include "vexa/formats/mxf_version.h"

namespace vexa {
namespace {

// Found by stored height, which for 243 and 288 is that of a single field.
struct Raster {
    std::uint32_t height;
    std::uint8_t signalStandard;
    VideoLineMap lineMap;
};

/// The rasters other than that of 1080 lines, whose line map depends on the scan.
constexpr Raster rasters[] = {
    {243, SignalStandard::itu601, {7, 270}},
    {288, SignalStandard::itu601, {7, 320}},
    {720, SignalStandard::smpte296, {26, 0}},
    {1556, SignalStandard::none, {32, 0}},
};

struct RasterShape {
    PictureSize size;
    bool progressive;
    MXFRational aspectRatio;
};

constexpr RasterShape rasterShapes[] = {
    {{1440, 540}, false, aspectRatio16x9}, {{1920, 540}, false, aspectRatio16x9}, {{1440, 540}, true, aspectRatio16x9},
    {{1920, 540}, true, aspectRatio16x9},  {{960, 720}, true, aspectRatio16x9},   {{1280, 720}, true, aspectRatio16x9},
    {{1440, 1080}, true, aspectRatio16x9}, {{1920, 1080}, true, aspectRatio16x9}, {{3840, 2160}, true, aspectRatio16x9},
    {{2048, 1080}, true, {256, 135}},      {{4096, 2160}, true, {256, 135}},      {{2048, 1556}, true, {512, 389}},
};

constexpr std::uint32_t digitalCinemaDepth = 12;

VideoLineMap lineMapOf1080(bool progressive) {
    // A progressive frame has no second field, so its second entry is 0.
    return progressive ? VideoLineMap{42, 0} : VideoLineMap{21, 584};
}

/// An 8-bit level at another depth.
std::uint32_t scaledLevel(std::uint32_t level, std::uint32_t componentDepth) {
    // A depth below 8 would wrap the unsigned shift count. At the upper limit of 32 the largest
    // level used, 235 << 24, still fits in 32 bits.
    util::check(componentDepth >= 8 && componentDepth <= 32, "recognized componentDepth");
    return level << (componentDepth - 8);
}

} // namespace

MXFRational pictureAspectRatio(const PictureSize& displaySize, bool progressive) {
    const auto* shape = findRow(
        rasterShapes, [&](const auto& row) { return row.size == displaySize && row.progressive == progressive; });
    // 0/0 tells the caller that size and scan match no known shape.
    return shape ? shape->aspectRatio : MXFRational{0, 0};
}

std::uint8_t signalStandard(const PictureSize& storedSize, std::uint32_t componentDepth, bool isXYZ) {
    if (isXYZ)
        return componentDepth == digitalCinemaDepth ? SignalStandard::smpte428 : SignalStandard::none;
    if (const auto* raster = findRow(rasters, &Raster::height, storedSize.second))
        return raster->signalStandard;
    // A 2048x1080 picture would otherwise be given the standard of 1920x1080 by its height.
    return storedSize.first == 2048 ? std::uint8_t{SignalStandard::none} : signalStandardForHeight(storedSize);
}

std::uint8_t signalStandardForHeight(const PictureSize& storedSize) {
    if (isOneOf(storedSize.second, 540U, 1080U))
        return SignalStandard::smpte274;
    return storedSize.second == 720 ? SignalStandard::smpte296 : SignalStandard::none;
}

VideoLineMap videoLineMapForHeight(std::uint32_t storedHeight, bool progressive) {
    const auto* raster = findRow(rasters, &Raster::height, storedHeight);
    // Heights outside the table, such as 540, 1080 and 2160, take the 1080-line map.
    return raster ? raster->lineMap : lineMapOf1080(progressive);
}

VideoLineMap hdVideoLineMap(std::uint32_t storedHeight, bool progressive) {
    // Unlike videoLineMapForHeight, this ignores the table rows for standard definition and 1556
    // lines.
    return storedHeight == 720 ? videoLineMapForHeight(storedHeight, progressive) : lineMapOf1080(progressive);
}

std::uint8_t mpegColorSiting(const Subsampling& subsampling, std::uint16_t version) {
    if (isOneOf(subsampling, subsampling444, subsampling422))
        return ColourSiting::coSiting;
    // A default Subsampling is accepted as unspecified and ends up as unknown siting; anything
    // else unlisted fails.
    util::check(isOneOf(subsampling, subsampling420, Subsampling{}), "recognized MPEG subsampling");
    // For 4:2:0 the midpoint value is written from version 1.3 on, and unknown before it.
    return subsampling == subsampling420 && version >= mxfVersion1_3 ? ColourSiting::verticalMidpoint
                                                                     : ColourSiting::unknown;
}

std::uint32_t blackRefLevel(std::uint32_t componentDepth) {
    return scaledLevel(16, componentDepth);
}

std::uint32_t whiteRefLevel(std::uint32_t componentDepth) {
    return scaledLevel(235, componentDepth);
}

std::uint32_t colorRange(std::uint32_t componentDepth) {
    // Counts the levels with both ends included: 224 + 1 = 225 at 8 bits, and 896 + 1 = 897 at 10.
    return scaledLevel(224, componentDepth) + 1;
}

std::uint32_t componentMinRef(std::uint32_t componentDepth, bool isXYZ) {
    // The scaled level is 0 at any depth, but the call still rejects a depth out of range.
    return isXYZ ? scaledLevel(0, componentDepth) : blackRefLevel(componentDepth);
}

std::uint32_t componentMaxRef(std::uint32_t componentDepth, bool isXYZ) {
    constexpr std::uint32_t digitalCinemaWhite = 3960;
    if (!isXYZ)
        return whiteRefLevel(componentDepth);
    // This is 2 to the power of the depth: at 10 bits, 4 << 8 = 1024, so the maximum is 1023. At
    // 32 bits the count needs 64-bit arithmetic, and only after subtracting 1 does it fit the
    // result. XYZ at 12 bits ends at 3960 instead of 4095.
    const std::uint64_t levelCount = std::uint64_t{scaledLevel(1, componentDepth)} << 8;
    return componentDepth == digitalCinemaDepth ? digitalCinemaWhite : static_cast<std::uint32_t>(levelCount - 1);
}

RGBALayout rgbaPixelLayout(std::uint32_t componentDepth, bool isXYZ) {
    constexpr std::uint8_t x = 0xD8, y = 0xD9, z = 0xDA;
    const auto depth = static_cast<std::uint8_t>(componentDepth);
    // The order of the components matters to a reader of the layout: Y, Z, X in one case and G, B,
    // R in the other.
    return isXYZ ? RGBALayout{{{{y, depth}, {z, depth}, {x, depth}}}}
                 : RGBALayout{{{{'G', depth}, {'B', depth}, {'R', depth}}}};
}

} // namespace vexa
