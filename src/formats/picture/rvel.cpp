/*
 * Maps R-VEL profile and level numbers to picture coding labels and back, and derives stored size,
 * frame size, aspect ratio and line map. The stored size is looked up from the display size, and
 * the frame size then from stored size and profile. Frame sizes are taken from a table where the
 * stored size is listed and computed from the compression ratio elsewhere. The 2200 profiles have
 * their own small table, which is consulted before the general ones.
 */
#include "vexa/formats/picture/rvel.h"

#include "formats/given_or.h"
#include "formats/picture/profile_coding.h"
#include "formats/table_lookup.h"
#include "vexa/formats/master_metadata.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/formats/picture/raw.h"

#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace vexa {
namespace {

constexpr ProfileCoding rvelCodings[] = {
    {0x554, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.05.05.04"_ul},
    {0x654, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.05.06.04"_ul},
    {0x561, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.06.05.01"_ul},
    {0x661, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.06.06.01"_ul},
    {0x761, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.06.07.01"_ul},
    {0x861, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.06.08.01"_ul},
    {0x961, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.06.09.01"_ul},
};

// The ratio is relative to a frame of 2 bytes per pixel, as computedFrameSize applies it.
struct Compression {
    std::uint16_t profile;
    float ratio;
};

// The position of a row here is also the index into FrameSizes::bytes. Reordering or inserting a
// row means changing the columns of frameSizes in the same way.
constexpr Compression compressions[] = {{0x761, 3.6F}, {0x561, 5.26F}, {0x661, 8.93F}, {0x861, 12.0F}, {0x961, 15.0F}};

struct FrameSizes {
    PictureSize stored;
    std::array<std::uint32_t, std::size(compressions)>
        bytes; ///< In the order of compressions; 0 where there is no such frame
};

// The five columns stand for 0x761, 0x561, 0x661, 0x861 and 0x961, in that order. A 2064x1096
// frame at 0x661 thus has 552936 bytes, while 0x861 has none at that size. Listing a size here
// stops it from being computed, so a new row needs a number for each profile it is to support.
constexpr FrameSizes frameSizes[] = {
    {{2064, 1096}, {1257448, 860136, 552936, 0, 0}},         {{1936, 1096}, {0, 806888, 475112, 0, 0}},
    {{3872, 2168}, {4663272, 3192808, 1880040, 0, 0}},       {{4128, 1748}, {4007912, 2744296, 1615848, 0, 0}},
    {{4128, 2168}, {4972520, 3403752, 2004968, 0, 0}},       {{4128, 2192}, {5027816, 3440616, 2027496, 0, 0}},
    {{4128, 3048}, {6989800, 4784104, 2818024, 0, 0}},       {{4128, 3464}, {7944168, 5437416, 3203048, 0, 0}},
    {{4280, 3208}, {7628776, 5220328, 3076072, 0, 0}},       {{5792, 3060}, {9846760, 6739944, 3969000, 0, 0}},
    {{5792, 3264}, {10502120, 7188456, 4233192, 0, 0}},      {{5840, 4876}, {0, 10827752, 6377448, 0, 0}},
    {{5824, 2328}, {7532520, 5154792, 3037160, 0, 0}},       {{5824, 3088}, {9992168, 6838248, 4028392, 0, 0}},
    {{5824, 4308}, {13938664, 9539560, 5619688, 0, 0}},      {{5824, 4886}, {15808488, 10819560, 6373352, 0, 0}},
    {{6080, 2568}, {8673256, 5937128, 3495912, 0, 0}},       {{6080, 3208}, {10835944, 7415784, 4368360, 0, 0}},
    {{6080, 3224}, {10889192, 7452648, 4390888, 0, 0}},      {{6080, 3304}, {11159528, 7639016, 4499432, 0, 0}},
    {{6080, 3420}, {11552744, 7907304, 4657128, 0, 0}},      {{6080, 3664}, {12376040, 8470504, 4988904, 0, 0}},
    {{6080, 4056}, {13701096, 9375720, 5523432, 0, 0}},      {{8256, 3496}, {16035816, 10975208, 6463464, 0, 0}},
    {{8256, 4384}, {20107240, 13762536, 8105960, 0, 0}},     {{8640, 4572}, {21946344, 15020008, 8847336, 0, 0}},
    {{8640, 4876}, {23404520, 16019432, 9435112, 0, 0}},     {{8664, 4580}, {22044648, 15087592, 8886248, 0, 0}},
    {{8664, 5784}, {27840488, 19054568, 11223016, 0, 0}},    {{3872, 2176}, {0, 3203048, 1886184, 1404904, 1124328}},
    {{5016, 2648}, {0, 5050344, 2975720, 2213864, 1771496}}, {{5016, 2824}, {0, 5386216, 3172328, 2361320, 1888232}},
    {{5016, 3344}, {0, 6377448, 3756008, 2795496, 2236392}},
};

// declaresAspectRatio is false for sizes whose ratio is left unset in rvelAspectRatio.
struct Raster {
    PictureSize display;
    PictureSize stored; ///< Not set where cameras differ
    bool declaresAspectRatio;
};

// 3840x2160 and 4096x2160 carry a stored size of 0x0, which rvelStoredSize refuses. Two display
// sizes may share a stored size, as 7680x4320 and 8192x4320 do.
constexpr Raster rasters[] = {
    {{1920, 1080}, {1936, 1096}, true},  {{2048, 1080}, {2064, 1096}, true},  {{3840, 2160}, {0, 0}, true},
    {{4096, 1716}, {4128, 1748}, true},  {{4096, 2160}, {0, 0}, true},        {{4096, 3024}, {4128, 3048}, true},
    {{4096, 3432}, {4128, 3464}, true},  {{4256, 3192}, {4280, 3208}, false}, {{4992, 2632}, {5016, 2648}, false},
    {{4992, 2808}, {5016, 2824}, false}, {{4992, 3328}, {5016, 3344}, false}, {{5434, 3056}, {5824, 3088}, true},
    {{5480, 2296}, {5824, 2328}, true},  {{5674, 3192}, {6080, 3224}, true},  {{5760, 3036}, {5792, 3060}, true},
    {{5760, 3240}, {5792, 3264}, true},  {{5792, 3056}, {5824, 3088}, true},  {{5792, 4276}, {5824, 4308}, true},
    {{5792, 4854}, {5824, 4886}, true},  {{5828, 4856}, {5840, 4876}, true},  {{6048, 2534}, {6080, 2568}, true},
    {{6048, 4032}, {6080, 4056}, true},  {{6052, 3192}, {6080, 3208}, true},  {{6052, 3404}, {6080, 3420}, true},
    {{6054, 3192}, {6080, 3224}, true},  {{6054, 3272}, {6080, 3304}, true},  {{7680, 4320}, {8256, 4384}, true},
    {{8100, 4556}, {8664, 4580}, true},  {{8192, 3432}, {8256, 3496}, true},  {{8192, 4320}, {8256, 4384}, true},
    {{8632, 4552}, {8640, 4572}, true},  {{8632, 4856}, {8640, 4876}, true},  {{8640, 4556}, {8664, 4580}, true},
    {{8640, 5760}, {8664, 5784}, true},
};

// These sizes replace those of rasters for 2200 profiles. They resolve 3840x2160, for which the
// general table names no stored size.
struct PLR2200Raster {
    PictureSize display;
    PictureSize stored;
    std::uint32_t frameSize; ///< Of plr2200FixedSizeProfile
};

constexpr std::uint16_t plr2200FixedSizeProfile = 0x654;
constexpr PLR2200Raster plr2200Rasters[] = {{{3840, 2160}, {3872, 2192}, 1904104},
                                            {{1920, 1080}, {1936, 1096}, 736744}};

constexpr const char* supportedFrame = "supported R-VEL stored size and profile and level";

/// The frame whose element, with 24 bytes of key and length, fills the nearest whole number of blocks. The precision
/// of each step is part of the format.
std::uint32_t computedFrameSize(const PictureSize& storedSize, float ratio) {
    constexpr double blockSize = 2048, elementHeaderSize = 24;
    // The pixels are multiplied in 64 bits and rounded to float before the ratio is applied. For
    // 2064x1096 at 3.6 this gives about 1,256,747 bytes.
    const float compressed = static_cast<float>(std::uint64_t{storedSize.first} * storedSize.second) * 2.0F / ratio;
    // The sum and the division are done in double, and the quotient is narrowed to float before
    // rounding. In the same example 1,256,771 / 2048 is about 613.66, which becomes 614 blocks.
    const float blocks =
        std::round(static_cast<float>((static_cast<double>(compressed) + elementHeaderSize) / blockSize));
    // Taking the header off again gives 614 * 2048 - 24 = 1257448, the value listed for that size
    // and profile.
    const double bytes = static_cast<double>(blocks) * blockSize - elementHeaderSize;
    // A tiny or empty picture rounds to 0 blocks and gives -24, and a huge one exceeds 32 bits.
    // Both must be refused before the cast, which is undefined for values out of range.
    util::check(bytes > 0 && bytes <= std::numeric_limits<std::uint32_t>::max(), supportedFrame);
    return static_cast<std::uint32_t>(bytes);
}

} // namespace

const KLVKey& rvelPictureEssenceCoding(std::uint16_t profileAndLevel) {
    return requireRow(rvelCodings, &ProfileCoding::profile, profileAndLevel, "recognized R-VEL profileAndLevel").coding;
}

std::uint16_t rvelProfileAndLevel(const KLVKey& label) {
    return requireRow(rvelCodings, &ProfileCoding::coding, label, "recognized R-VEL picture essence coding").profile;
}

// The profile is tested first because the same display size can have a different stored size on a
// 2200.
PictureSize rvelStoredSize(std::uint16_t profileAndLevel, const PictureSize& displaySize) {
    if (isPLR2200Profile(profileAndLevel))
        return requireRow(plr2200Rasters, &PLR2200Raster::display, displaySize, "supported 2200 display size").stored;
    const PictureSize stored =
        requireRow(rasters, &Raster::display, displaySize, "supported R-VEL display size").stored;
    // For a listed but ambiguous display size the caller has to supply the stored size itself, as
    // rvelStoredSizeOf allows through the metadata.
    util::check(stored != PictureSize{}, "R-VEL display size unambiguously maps to stored size");
    return stored;
}

// A stored size given in the metadata takes precedence. The fallback is a lambda so that the
// lookup, which fails for ambiguous display sizes, can be put off until it is needed.
PictureSize rvelStoredSizeOf(VEXAMasterMetadata& metadata) {
    return givenOr(metadata.getStoredSize(), [&] {
        return rvelStoredSize(metadata.getProfileAndLevel(), givenOr(metadata.getDisplaySize(), defaultRawDisplaySize));
    });
}

std::uint32_t rvelFrameSize(std::uint16_t profileAndLevel, const PictureSize& storedSize) {
    if (profileAndLevel == plr2200FixedSizeProfile) {
        // The width alone selects the row, since the two widths differ; the stored height is not
        // compared.
        const auto* raster =
            findRow(plr2200Rasters, [&](const auto& row) { return row.stored.first == storedSize.first; });
        util::check(raster != nullptr, "supported 2200 stored width");
        return raster->frameSize;
    }
    // Null for profiles without a ratio, such as 0x554. Both branches below have to allow for
    // that.
    const auto* compression = findRow(compressions, &Compression::profile, profileAndLevel);
    const auto* listed = findRow(frameSizes, &FrameSizes::stored, storedSize);
    // For an unlisted size, a profile without a ratio is computed at 1.0, that is 2 bytes per
    // pixel.
    if (listed == nullptr)
        return computedFrameSize(storedSize, compression ? compression->ratio : 1.0F);
    // The distance between the pointers is the row number in compressions, which selects the
    // column. A profile without a ratio gives 0 and so fails the check below, like a combination
    // marked 0 in the table.
    const std::uint32_t bytes = compression ? listed->bytes[static_cast<std::size_t>(compression - compressions)] : 0;
    util::check(bytes != 0, supportedFrame);
    return bytes;
}

// Returns the reduced ratio of the display size, or 0/0 when the size is unlisted or declares
// none. For 4096x2160 the common divisor is 16 and the ratio 256/135.
MXFRational rvelAspectRatio(const PictureSize& displaySize) {
    const auto* raster = findRow(rasters, &Raster::display, displaySize);
    if (raster == nullptr || !raster->declaresAspectRatio)
        return {0, 0};
    const std::uint32_t divisor = std::gcd(displaySize.first, displaySize.second);
    return {static_cast<std::int32_t>(displaySize.first / divisor),
            static_cast<std::int32_t>(displaySize.second / divisor)};
}

// The two 1080-line sizes are handled here. rawVideoLineMap covers the two 2160-line sizes and
// gives an empty map for the rest.
VideoLineMap rvelVideoLineMap(const PictureSize& displaySize) {
    const bool is1080Line = isOneOf(displaySize, PictureSize{2048, 1080}, PictureSize{1920, 1080});
    return is1080Line ? hdVideoLineMap(displaySize.second, true) : rawVideoLineMap(displaySize);
}

} // namespace vexa
