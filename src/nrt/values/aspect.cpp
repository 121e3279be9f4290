#include "nrt/values/aspect.h"

#include "formats/table_lookup.h"
#include "nrt/values/numbers.h"

#include <cstdlib>
#include <numeric>

namespace vexa {
namespace {

constexpr const char* recognizedGeometry = "recognized aspectRatio and displaySize";
constexpr MXFRational square{1, 1};

// clang-format off
constexpr MXFRational scaledGeometries[] = {{1, 1}, {4, 3}, {1, 2}, {4, 6}, {2, 1}, {5, 4}, {13, 10}, {3, 2}, {33, 20}, {9, 5}};

/// The geometries of television formats. Their aspect ratios are named like those of square pixels.
constexpr MXFRational plainGeometries[] = {{1, 1}, {4, 3}, {1, 2}, {4, 6}, {10, 11}, {59, 54}, {40, 33}, {118, 81}};

/// The aspect ratios of known rasters.
struct NamedRatios {
    MXFRational geometry;
    std::string_view label;
    MXFRational ratios[8];
};

constexpr NamedRatios namedRatios[] = {
    {square, "1.85:1", {{3027, 1636}}},
    {square, "16:9", {{2717, 1528}, {2837, 1596}, {1513, 851}, {2025, 1139}, {1079, 607}}},
    {square, "256:135", {{362, 191}, {480, 253}, {1009, 532}, {1513, 798}, {2160, 1139}, {1079, 569}, {624, 329}}},
    {square, "2.39:1", {{1024, 429}, {685, 287}, {432, 181}}},
    {square, "4:3", {{256, 189}, {1448, 1069}}},
    {square, "6:5", {{512, 429}, {2896, 2427}, {1457, 1214}}},
    {square, "3:2", {{3, 2}}},
    {{2, 1}, "2.7:1", {{512, 189}, {8, 3}, {2896, 1069}}},
    {{2, 1}, "2.39:1", {{1024, 429}, {5792, 2427}, {1457, 607}}},
    {{9, 5}, "2.7:1", {{27, 10}}},
    {{3, 2}, "2:1", {{2, 1}, {128, 63}, {2172, 1069}}},
    {{3, 2}, "2.7:1", {{8, 3}, {8151, 3056}, {2837, 1064}, {4539, 1702}, {6075, 2278}, {3237, 1214}}},
    {{13, 10}, "2.39:1", {{104, 45}, {35321, 15280}, {36881, 15960}, {19669, 8510}, {5265, 2278}, {14027, 6070}}},
    {{13, 10}, "16:9", {{1664, 945}, {26, 15}, {9412, 5345}}},
    {{5, 4}, "2.39:1", {{64, 27}, {780, 329}, {905, 382}, {600, 253}, {5045, 2128}, {7565, 3192}, {2700, 1139}, {5395, 2276}}},
    {{5, 4}, "1.85:1", {{15, 8}}},
};

/// The names of other ratios.
struct Band {
    MXFRational geometry;
    double lowest;
    double highest;
    std::string_view label;
    std::string_view codecLabel = label;
};

constexpr Band bands[] = {
    {square, 0.98, 1.02, "1,1", "1:1"},
    {square, 1.176, 1.224, "6:5"},
    {square, 1.307, 1.369, "4:3"},
    {square, 1.47, 1.53, "3:2"},
    {square, 1.73, 1.813, "16:9"},
    {square, 1.813, 1.875, "1.85:1"},
    {square, 1.876, 1.934, "256:135", "17:9"},
    {square, 1.96, 2.04, "2:1"},
    {square, 2.156, 2.244, "2.2:1"},
    {square, 2.339, 2.405, "2.39:1"},
    {square, 2.646, 2.74, "2.7:1"},
    {{2, 1}, 2.339, 2.405, "2.39:1"},
    {{2, 1}, 2.646, 2.74, "2.7:1"},
    {{9, 5}, 2.646, 2.74, "2.7:1"},
    {{3, 2}, 1.96, 2.04, "2:1"},
    {{3, 2}, 2.646, 2.74, "2.7:1"},
    {{13, 10}, 1.73, 1.813, "16:9"},
    {{13, 10}, 2.3, 2.32, "2.39:1"},
    {{5, 4}, 1.813, 1.875, "1.85:1"},
    {{5, 4}, 2.339, 2.405, "2.39:1"},
};
// clang-format on

bool isAmong(MXFRational ratio, const auto& ratios) {
    return std::ranges::find(ratios, ratio) != std::end(ratios);
}

const Band* findBand(MXFRational geometry, double value) {
    return findRow(bands, [&](const Band& band) {
        return band.geometry == geometry && band.lowest <= value && value <= band.highest;
    });
}

float quotient(auto dividend, auto divisor) {
    return static_cast<float>(dividend) / static_cast<float>(divisor);
}

std::string ratioToText(MXFRational ratio) {
    return std::to_string(ratio.numerator) + ':' + std::to_string(ratio.denominator);
}

MXFRational standardDefinitionGeometry(MXFRational aspectRatio, const PictureSize& size, const PictureSize& size525) {
    const bool is625 = size == PictureSize{size525.first, 288};
    util::check(is625 || size == size525, recognizedGeometry);
    if (aspectRatio == MXFRational{4, 3})
        return is625 ? MXFRational{10, 11} : MXFRational{59, 54};
    return is625 ? MXFRational{40, 33} : MXFRational{118, 81};
}

MXFRational scaledGeometry(MXFRational aspectRatio, const PictureSize& size, bool progressive) {
    const auto magnitude = [](std::int64_t value) { return static_cast<std::uint64_t>(std::abs(value)); };
    const std::uint64_t width = frameHeight(size, progressive) * magnitude(aspectRatio.numerator);
    const std::uint64_t height = size.first * magnitude(aspectRatio.denominator);
    util::check(height != 0 && (aspectRatio.numerator < 0) == (aspectRatio.denominator < 0), recognizedGeometry);

    constexpr std::uint64_t largestTerm = 33;
    const std::uint64_t divisor = std::gcd(width, height);
    util::check(std::max(width, height) / divisor <= largestTerm, recognizedGeometry);
    const MXFRational pixel{static_cast<std::int32_t>(width / divisor), static_cast<std::int32_t>(height / divisor)};
    const auto known = std::ranges::find(scaledGeometries, pixel);
    util::check(known != std::end(scaledGeometries), recognizedGeometry);
    return *known;
}

} // namespace

MXFRational pictureGeometry(EssenceFamily family, MXFRational aspectRatio, const PictureSize& displaySize,
                            bool progressive) {
    using enum EssenceFamily;
    if (aspectRatio.denominator == 0)
        return {0, 0};
    if (isOneOf(family, d10, uncompressed))
        return standardDefinitionGeometry(aspectRatio, displaySize, {720, 243});
    if (isOneOf(family, dv, gwProxy))
        return standardDefinitionGeometry(aspectRatio, displaySize, {family == dv ? 720 : 352, 240});
    util::check(isOneOf(family, mpeg, ulvoRaw, avc, vc3, proRes, rvel, hevc), "valid essence format");
    return scaledGeometry(aspectRatio, displaySize, progressive);
}

std::string pixelAspectToText(MXFRational geometry) {
    if (geometry.denominator == 0)
        return {};
    if (isAmong(geometry, plainGeometries) || geometry == MXFRational{2, 1})
        return ratioToText(geometry);
    return significantDigitsText(static_cast<double>(geometry.numerator) / geometry.denominator, 4) + ":1";
}

std::string aspectRatioToText(MXFRational aspectRatio, MXFRational geometry) {
    if (aspectRatio.denominator == 0 || geometry.denominator == 0)
        return {};
    const bool isPlain = isAmong(geometry, plainGeometries);
    const MXFRational group = isPlain ? square : geometry;
    for (const NamedRatios& named : namedRatios)
        if (named.geometry == group && isAmong(aspectRatio, named.ratios))
            return std::string(named.label);

    const float value =
        quotient(geometry.numerator, geometry.denominator) * quotient(aspectRatio.numerator, aspectRatio.denominator);
    if (const Band* band = findBand(group, value))
        return std::string(band->label);
    return isPlain ? ratioToText(aspectRatio) : std::string();
}

std::string_view rasterAspectLabel(const PictureSize& size) {
    const Band* band = size.second == 0 ? nullptr : findBand(square, quotient(size.first, size.second));
    return band ? band->codecLabel : std::string_view();
}

MXFRational textToRatio(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    util::check(at != text.npos, "valid ratio");
    return {static_cast<std::int32_t>(textToUInt32(text.substr(0, at))),
            static_cast<std::int32_t>(textToUInt32(text.substr(at + 1)))};
}

} // namespace vexa
