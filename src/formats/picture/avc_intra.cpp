/*
 * Describes the AVC-Intra classes 50, 100 and 200, whose frames have a fixed size in bytes for
 * each raster and rate. That size is the link between the lookups: it identifies the class of a
 * stream from its bit rate, and gives the bit rate back from a label. Labels are built at compile
 * time from a family label per class and a shared list of variants. Class 0, a null pointer or a
 * value of 0 tells the caller that no class applies.
 */
#include "vexa/formats/picture/avc_intra.h"

#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/master_metadata.h"
#include "vexa/util/timecode_base.h"

#include <array>

namespace vexa {
namespace {

/// What a class fixes for one number of lines.
struct ClassRaster {
    std::uint32_t width;
    std::uint32_t bytesAt30; ///< Also at 24 and 60 frames a second
    std::uint32_t bytesAt25; ///< Also at 50
    std::uint8_t level;
    std::uint8_t levelAbove30;
};

/// The byte of a picture coding label that tells the variants of a class apart.
constexpr std::size_t variantByte = 15;

/// One picture coding label of every class: its last byte, and the pictures that it stands for.
struct ClassVariant {
    std::uint8_t lastByte;
    std::uint32_t height;
    bool progressive;
    MXFRational editRate;
};

// Interlaced rows give the height of one field, 540. Rows with the same last byte also agree in
// lines and in which of the two frame sizes applies, which avcIntraBitRate relies on when it takes
// the first match.
constexpr ClassVariant variants[] = {
    {0x01, 540, false, rate29_97}, {0x02, 540, false, rate25},    {0x03, 1080, true, rate23_98},
    {0x03, 1080, true, rate29_97}, {0x03, 1080, true, rate59_94}, {0x04, 1080, true, rate25},
    {0x04, 1080, true, rate50},    {0x08, 720, true, rate59_94},  {0x09, 720, true, rate50},
};

/// The labels of a class, one for each of the variants.
using ClassCodings = std::array<KLVKey, std::size(variants)>;

// Keeps the order of the variants, so that an index into one array is valid in the other. Labels
// repeat where variants share a last byte.
constexpr ClassCodings classCodings(const KLVKey& family) {
    ClassCodings codings;
    std::ranges::transform(variants, codings.begin(),
                           [&](const auto& row) { return family.with(variantByte, row.lastByte); });
    return codings;
}

struct IntraClass {
    std::uint8_t number;
    ClassRaster raster720;
    ClassRaster raster1080;
    ClassCodings codings;

    // Expects the lines of a whole frame, so 1080 for an interlaced picture with fields of 540.
    const ClassRaster* raster(std::uint64_t lines) const {
        if (lines == 720)
            return &raster720;
        return lines == 1080 ? &raster1080 : nullptr;
    }
};

constexpr IntraClass intraClasses[] = {
    {50,
     {960, 111104, 135168, 32, 32},
     {1440, 223232, 271360, 40, 42},
     classCodings("06.0e.2b.34.04.01.01.0a.04.01.02.02.01.32.21.00"_ul)},
    {100,
     {1280, 230912, 279040, 41, 41},
     {1920, 462848, 559104, 41, 42},
     classCodings("06.0e.2b.34.04.01.01.0a.04.01.02.02.01.32.31.00"_ul)},
    {200,
     {1280, 471040, 566784, 41, 41},
     {1920, 943104, 1134592, 41, 50},
     classCodings("06.0e.2b.34.04.01.01.0d.04.01.02.02.01.32.32.00"_ul)},
};

const ClassRaster* findRaster(std::uint8_t intraClass, std::uint64_t lines) {
    const auto* row = findRow(intraClasses, &IntraClass::number, intraClass);
    return row ? row->raster(lines) : nullptr;
}

} // namespace

bool isAVCIntraRaster(EssenceFamily family, bool progressive, const PictureSize& displaySize, std::uint16_t maxGOP) {
    // The size of an interlaced picture is that of one field.
    const std::uint32_t height = progressive ? 1080 : 540;
    return family == EssenceFamily::avc && maxGOP == 1 &&
           isOneOf(displaySize, PictureSize{1920, height}, PictureSize{1440, height}, PictureSize{1280, 720},
                   PictureSize{960, 720});
}

bool isAVCIntraEssence(const std::shared_ptr<VEXAMasterMetadata>& metadata) {
    util::check(metadata != nullptr, "metadata is present");
    const std::uint16_t maxGOP = metadata->getMaxGOP();
    const PictureSize displaySize = metadata->getDisplaySize();
    const bool progressive = metadata->isProgressive();
    return isAVCIntraRaster(essenceFamily(metadata->getEssenceFormat()), progressive, displaySize, maxGOP);
}

std::uint32_t avcIntraFrameSize(std::uint8_t intraClass, std::uint64_t lines, std::int64_t roundedRate) {
    const ClassRaster* raster = findRaster(intraClass, lines);
    if (raster == nullptr || !isOneOf(roundedRate, 24, 25, 30, 50, 60))
        return 0;
    // Rates 25 and 50 share one size, and 24, 30 and 60 the other: class 100 with 1080 lines has
    // 559104 bytes at 50 and 462848 at 60.
    return roundedRate % 25 == 0 ? raster->bytesAt25 : raster->bytesAt30;
}

std::uint8_t avcIntraClass(MXFRational editRate, std::uint32_t bitRate, const PictureSize& pictureSize,
                           bool progressive) {
    const std::int64_t rate = roundedUpRate(editRate);
    const std::uint64_t lines = frameHeight(pictureSize, progressive);
    const auto* found = findRow(intraClasses, [&](const IntraClass& row) {
        const std::uint32_t bytes = avcIntraFrameSize(row.number, lines, rate);
        // The analyzer does not see that the size is 0 for any rate but 24, 25, 30, 50 and 60.
        // NOLINTNEXTLINE(clang-analyzer-core.DivideZero)
        return bytes != 0 && bytes == bitRate / 8 / rate && row.raster(lines)->width == pictureSize.first;
    });
    return found ? found->number : 0;
}

std::uint8_t avcIntraClassOfCoding(const KLVKey& codingLabel) {
    // Forcing the last byte to that of the first variant lets one comparison per class cover all
    // its labels. A label ending in 31.04 becomes 31.01 and is found as class 100, whatever its
    // last byte was.
    const KLVKey first = codingLabel.with(variantByte, variants[0].lastByte);
    const auto* found = findRow(intraClasses, [&](const IntraClass& row) { return row.codings.front() == first; });
    return found ? found->number : 0;
}

const KLVKey* findAVCIntraCoding(std::uint8_t intraClass, std::uint32_t height, bool progressive,
                                 MXFRational editRate) {
    const auto* found = findRow(intraClasses, &IntraClass::number, intraClass);
    const auto* variant = findRow(variants, [&](const ClassVariant& row) {
        return row.height == height && row.progressive == progressive && row.editRate == editRate;
    });
    // The position of the variant in its table selects the label: 1080 progressive lines at 25 are
    // at index 5, whose label ends in 04.
    return found && variant ? &found->codings[static_cast<std::size_t>(variant - variants)] : nullptr;
}

std::uint8_t avcIntraLevel(std::uint8_t intraClass, std::uint32_t height, bool progressive, MXFRational editRate) {
    const std::uint64_t lines = frameHeight({0, height}, progressive);
    // Interlaced pictures are accepted with 1080 lines only, so two fields of 360 do not pass for
    // the 720-line raster.
    const ClassRaster* raster = progressive || lines == 1080 ? findRaster(intraClass, lines) : nullptr;
    if (raster == nullptr || !isOneOf(editRate, rate23_98, rate25, rate29_97, rate50, rate59_94))
        return 0;
    // Class 100 with 1080 lines thus has level 41 at 25 frames a second and 42 at 50.
    return nominalFrameRate(editRate) > 30 ? raster->levelAbove30 : raster->level;
}

std::uint32_t avcIntraBitRate(const KLVKey& codingLabel, MXFRational editRate) {
    const auto* variant = findRow(variants, &ClassVariant::lastByte, codingLabel[variantByte]);
    if (variant == nullptr)
        return 0;
    const std::uint64_t lines = frameHeight({0, variant->height}, variant->progressive);
    // The frame size follows from the rate of the variant, while the caller's rate only scales it
    // to a second. A class 100 label ending in 04 at 50 gives 8 * 559104 * 50 = 223641600. A label
    // outside the classes has size 0 and so gives 0.
    const std::int64_t bytes =
        avcIntraFrameSize(avcIntraClassOfCoding(codingLabel), lines, roundedUpRate(variant->editRate));
    return static_cast<std::uint32_t>(8 * bytes * roundedUpRate(editRate));
}

} // namespace vexa
