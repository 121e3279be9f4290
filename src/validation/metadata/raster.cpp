/*
 * Checks stored, sampled and display sizes by rules that depend on the essence family of the
 * container. A table maps most families to a check function; uncompressed and ProRes pictures go
 * to validators of their own. The checks share two helpers, one tying the sampled size to the
 * display size and the other to the stored size.
 */
#include "validation/metadata/raster.h"

#include "formats/table_lookup.h"
#include "validation/metadata/picture_kinds.h"
#include "validation/profile.h"

namespace vexa {
namespace {

struct Raster {
    PictureSize stored;
    PictureSize display;

    constexpr bool operator==(const Raster&) const = default;
};

constexpr KLVKeyPattern q19RawCodings = "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.03.00.00"_pattern;
constexpr KLVKeyPattern q17RawCodings = "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.04.00.00"_pattern;

constexpr PictureSize q19StoredSize{4160, 2204};

struct RawRaster {
    std::uint32_t displayHeight;
    PictureSize stored;
};

// Keyed by display height: a picture displayed with 1080 lines should be stored as 2064 by 1096.
constexpr RawRaster q17Rasters[] = {{720, {1312, 728}}, {1080, {2064, 1096}}, {2160, {4128, 2192}}};

constexpr Raster rvelRasters[] = {
    {{2064, 1096}, {2048, 1080}}, {{4128, 2192}, {4096, 2160}}, {{4128, 2192}, {3840, 2160}},
    {{4128, 1748}, {4096, 1716}}, {{4128, 3048}, {4096, 3024}}, {{4128, 3464}, {4096, 3432}},
    {{6080, 3224}, {5674, 3192}}, {{6080, 3224}, {6054, 3192}}, {{6080, 3304}, {6054, 3272}},
    {{6080, 2568}, {6048, 2534}}, {{6080, 4056}, {6048, 4032}}, {{5824, 3088}, {5434, 3056}},
    {{5824, 2328}, {5480, 2296}}, {{5824, 3088}, {5792, 3056}}, {{5824, 4308}, {5792, 4276}},
    {{5824, 4886}, {5792, 4854}}, {{8664, 4580}, {8100, 4556}}, {{8256, 3496}, {8192, 3432}},
    {{8256, 4384}, {7680, 4320}}, {{8256, 4384}, {8192, 4320}}, {{8664, 4580}, {8640, 4556}},
    {{8664, 5784}, {8640, 5760}}, {{3872, 2168}, {3840, 2160}}, {{4128, 2168}, {4096, 2160}},
    {{4280, 3208}, {4256, 3192}}, {{5792, 3060}, {5760, 3036}}, {{5792, 3264}, {5760, 3240}},
    {{6080, 3208}, {6052, 3192}}, {{6080, 3420}, {6052, 3404}}, {{8640, 4572}, {8632, 4552}},
    {{8640, 4876}, {8632, 4856}}, {{3872, 2176}, {3840, 2160}}, {{5016, 2648}, {4992, 2632}},
    {{5016, 2824}, {4992, 2808}}, {{5016, 3344}, {4992, 3328}}, {{5840, 4876}, {5828, 4856}},
    {{1936, 1096}, {1920, 1080}},
};

// Rounds up to a multiple of 16: 1080 becomes 1095 / 16 = 68, times 16 = 1088, while 1088 stays as
// it is. The 64-bit type keeps the addition from wrapping for a 32-bit size near its maximum.
std::uint64_t inWholeMacroblocks(std::uint64_t size) {
    constexpr std::uint64_t macroblock = 16;
    return (size + macroblock - 1) / macroblock * macroblock;
}

// An absent sampled size is accepted. A present one needs its display counterpart, and reading
// that throws if it is absent.
void checkSampledAsDisplayed(const PictureDescriptor& picture, const Reporter& report) {
    if (picture.hasSampledHeight())
        report.expectValue(picture.getSampledHeight() == picture.getDisplayHeight(), "sampledHeight");
    if (picture.hasSampledWidth())
        report.expectValue(picture.getSampledWidth() == picture.getDisplayWidth(), "sampledWidth");
}

// When the sampled size may not be absent, the getter is called without a presence check, so a
// missing value ends in an exception instead of a finding.
void checkSampledAsStored(const PictureDescriptor& picture, bool mayBeAbsent, const Reporter& report) {
    if (picture.hasSampledHeight() || !mayBeAbsent)
        report.expectValue(picture.getSampledHeight() == picture.getStoredHeight(), "sampledHeight");
    if (picture.hasSampledWidth() || !mayBeAbsent)
        report.expectValue(picture.getSampledWidth() == picture.getStoredWidth(), "sampledWidth");
}

// A 1920 by 1080 display calls for 1920 by 1088 stored, yet the sampled size is still compared
// with 1080 lines, not 1088.
void checkMacroblockRaster(const PictureDescriptor& picture, const Reporter& report) {
    if (picture.hasDisplayHeight())
        report.expectValue(picture.getStoredHeight() == inWholeMacroblocks(picture.getDisplayHeight()), "storedHeight");
    if (picture.hasDisplayWidth())
        report.expectValue(picture.getStoredWidth() == inWholeMacroblocks(picture.getDisplayWidth()), "storedWidth");
    checkSampledAsDisplayed(picture, report);
}

void checkDVRaster(const PictureDescriptor& picture, const Reporter& report) {
    if (picture.hasDisplayHeight())
        report.expectValue(picture.getStoredHeight() == picture.getDisplayHeight(), "storedHeight");
    if (picture.hasDisplayWidth())
        report.expectValue(picture.getStoredWidth() == picture.getDisplayWidth(), "storedWidth");
    checkSampledAsDisplayed(picture, report);
}

void checkVC3Raster(const PictureDescriptor& picture, const Reporter& report) {
    if (picture.hasDisplayHeight())
        report.expectValue(picture.getStoredHeight() == picture.getDisplayHeight(), "storedHeight");
    const std::uint32_t width = picture.getStoredWidth();
    // The stored width may be smaller than the displayed one: 960 and 1280 go with a display width
    // of 1280, 1440 and 1920 with 1920. A width outside the list is reported once and the display
    // width is then left alone.
    if (picture.hasDisplayWidth() && report.expectValue(isOneOf(width, 960U, 1280U, 1440U, 1920U), "storedWidth"))
        report.expectValue(picture.getDisplayWidth() == (width <= 1280 ? 1280U : 1920U), "displayWidth");
    checkSampledAsDisplayed(picture, report);
}

void checkD10Raster(const PictureDescriptor& picture, const Reporter& report) {
    if (picture.hasDisplayWidth())
        report.expectValue(picture.getStoredWidth() == picture.getDisplayWidth(), "storedWidth");
    // The display height selects the line system. A height that fits neither field leaves the
    // stored height unjudged.
    for (const FieldLines& field : {fieldOf525Lines, fieldOf625Lines}) {
        if (displaySizeOf(picture).second == field.displayed)
            report.expectValue(picture.getStoredHeight() == field.stored, "storedHeight");
    }
    checkSampledAsStored(picture, false, report);
}

// The first coding pattern fixes one stored size whatever the display size; the second needs a
// display height from the table as well. Null means that no stored size is prescribed, and the
// caller then checks only the sampled size.
const PictureSize* rawStoredSize(const PictureDescriptor& picture) {
    if (q19RawCodings.matches(codingOf(picture)))
        return &q19StoredSize;
    const RawRaster* raster = findRow(q17Rasters, &RawRaster::displayHeight, displaySizeOf(picture).second);
    return raster && q17RawCodings.matches(codingOf(picture)) ? &raster->stored : nullptr;
}

void checkRawRaster(const PictureDescriptor& picture, const Reporter& report) {
    if (const PictureSize* stored = rawStoredSize(picture)) {
        report.expectValue(picture.getStoredWidth() == stored->first, "storedWidth");
        report.expectValue(picture.getStoredHeight() == stored->second, "storedHeight");
    }
    checkSampledAsStored(picture, true, report);
}

void checkRVELRaster(const PictureDescriptor& picture, const Reporter& report) {
    // All four numbers must match one row together. Stored 4128 by 2192 goes with 4096 by 2160 or
    // 3840 by 2160, but not with 4096 by 1716. An absent display size counts as 0 and so matches
    // no row.
    const Raster raster{{picture.getStoredWidth(), picture.getStoredHeight()}, displaySizeOf(picture)};
    report.expect(std::ranges::find(rvelRasters, raster) != std::end(rvelRasters),
                  "unexpected PictureDescriptor.storedWidth, PictureDescriptor.storedHeight, "
                  "PictureDescriptor.displayWidth and PictureDescriptor.displayHeight values");
    checkSampledAsStored(picture, false, report);
}

struct RasterRule {
    EssenceFamily family;
    void (*check)(const PictureDescriptor&, const Reporter&);
};

constexpr RasterRule rasterRules[] = {
    {EssenceFamily::avc, checkMacroblockRaster},  {EssenceFamily::mpeg, checkMacroblockRaster},
    {EssenceFamily::hevc, checkMacroblockRaster}, {EssenceFamily::dv, checkDVRaster},
    {EssenceFamily::vc3, checkVC3Raster},         {EssenceFamily::d10, checkD10Raster},
    {EssenceFamily::ulvoRaw, checkRawRaster},     {EssenceFamily::rvel, checkRVELRaster},
};

} // namespace

// The table is tried first. Uncompressed pictures stand outside it because their validator also
// needs the container label, which the common function signature does not carry. A family that
// fits no branch gets no raster check.
void validateRaster(const PictureDescriptor& picture, const KLVKey& container, const CheckContext& context) {
    const EssenceFamily family = familyOf(container);
    if (const RasterRule* rule = findRow(rasterRules, &RasterRule::family, family))
        rule->check(picture, Reporter(context, &picture, PictureDescriptor::className()));
    else if (family == EssenceFamily::uncompressed)
        validateUncompressedPicture(picture, container, context);
    else if (family == EssenceFamily::proRes)
        validateProResPicture(picture, context);
}

} // namespace vexa
