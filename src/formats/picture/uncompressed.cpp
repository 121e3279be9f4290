/*
 * Describes uncompressed pictures: the essence container label for a video format, and the stored
 * size, frame size, display offset and coding label. Container labels are found by an exact match
 * on size, scan, edit rate and subsampling, with a generic label as the fallback. The other
 * functions cover a much narrower range, interlaced 4:2:2 in standard definition, and refuse what
 * lies outside it. Frame sizes combine the stored size with the packing of the component depth.
 */
#include "vexa/formats/picture/uncompressed.h"

#include "formats/label_bytes.h"
#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"

namespace vexa {
namespace {

// For interlaced formats displaySize holds the height of one field, while editRate counts frames:
// 1920x540 at rate25 is a 1080-line picture. The last two members complete the container label.
struct Mapping {
    PictureSize displaySize;
    bool progressive;
    MXFRational editRate;
    Subsampling subsampling;
    std::uint8_t system;
    std::uint8_t raster;
};

constexpr Mapping mappings[] = {
    {{720, 243}, false, rate29_97, subsampling422, 0x01, 0x01},
    {{720, 288}, false, rate25, subsampling422, 0x01, 0x05},
    {{960, 243}, false, rate29_97, subsampling422, 0x01, 0x09},
    {{960, 288}, false, rate25, subsampling422, 0x01, 0x0D},
    {{960, 486}, true, rate59_94, subsampling420, 0x01, 0x11},
    {{960, 576}, true, rate50, subsampling420, 0x01, 0x15},
    {{960, 486}, true, rate59_94, subsampling422, 0x01, 0x19},
    {{960, 576}, true, rate50, subsampling422, 0x01, 0x1D},
    {{960, 243}, false, rate29_97, subsampling444, 0x01, 0x21},
    {{960, 288}, false, rate25, subsampling444, 0x01, 0x25},
    {{1920, 1080}, true, rate23_98, subsampling422, 0x02, 0x01},
    {{1920, 1080}, true, rate24, subsampling422, 0x02, 0x11},
    {{1920, 1080}, true, rate25, subsampling422, 0x02, 0x21},
    {{1920, 540}, false, rate25, subsampling422, 0x02, 0x29},
    {{1920, 1080}, true, rate29_97, subsampling422, 0x02, 0x31},
    {{1920, 540}, false, rate29_97, subsampling422, 0x02, 0x39},
    {{1920, 1080}, true, rate30, subsampling422, 0x02, 0x41},
    {{1920, 540}, false, rate30, subsampling422, 0x02, 0x49},
    {{1920, 1080}, true, rate50, subsampling422, 0x02, 0x51},
    {{1920, 1080}, true, rate59_94, subsampling422, 0x02, 0x59},
    {{1920, 1080}, true, rate60, subsampling422, 0x02, 0x61},
    {{1280, 720}, true, rate23_98, subsampling422, 0x03, 0x01},
    {{1280, 720}, true, rate24, subsampling422, 0x03, 0x05},
    {{1280, 720}, true, rate25, subsampling422, 0x03, 0x09},
    {{1280, 720}, true, rate29_97, subsampling422, 0x03, 0x11},
    {{1280, 720}, true, rate30, subsampling422, 0x03, 0x15},
    {{1280, 720}, true, rate50, subsampling422, 0x03, 0x19},
    {{1280, 720}, true, rate59_94, subsampling422, 0x03, 0x21},
    {{1280, 720}, true, rate60, subsampling422, 0x03, 0x25},
};

// Used when no row matches, so an unlisted format still gets a label instead of an error.
constexpr KLVKey genericContainer = withTail(uncompressedContainers, 0x7F, 0x03);

// storedFrame covers both fields, but displayHeight and displayYOffset count the lines of one. A
// stored field of 512 / 2 = 256 lines less 243 displayed ones leaves the offset of 13; likewise
// 304 - 288 = 16.
struct StandardDefinition {
    std::uint32_t displayHeight;
    PictureSize storedFrame;
    std::int32_t displayYOffset;
};

constexpr StandardDefinition standardDefinitions[] = {{243, {720, 512}, 13}, {288, {720, 608}, 16}};

/// How 4:2:2 samples of one depth are packed. A line is a whole number of groups.
struct Packing {
    std::uint32_t depth;
    std::uint32_t groupPixels;
    std::uint32_t groupBytes;
    KLVKey coding;
};

// At 8 bits 2 pixels take 4 bytes; at 10 bits 48 pixels take 128 bytes, because the samples do not
// fill whole bytes.
constexpr Packing packings[] = {
    {8, 2, 4, "06.0e.2b.34.04.01.01.0a.04.01.02.01.01.02.01.01"_ul},
    {10, 48, 128, "06.0e.2b.34.04.01.01.0a.04.01.02.01.01.02.02.01"_ul},
};

} // namespace

// All four properties have to match. 1920x1080 progressive at rate25 is listed as 4:2:2, so the
// same picture in 4:4:4 falls back to the generic label. The key is returned by value because it
// is put together here.
KLVKey uncompressedEssenceContainerLabel(std::uint32_t displayWidth, std::uint32_t displayHeight, bool progressive,
                                         MXFRational editRate, const Subsampling& subsampling) {
    const auto* found = findRow(mappings, [&](const Mapping& row) {
        return row.displaySize == PictureSize{displayWidth, displayHeight} && row.progressive == progressive &&
               row.editRate == editRate && row.subsampling == subsampling;
    });
    return found ? withTail(uncompressedContainers, found->system, found->raster) : genericContainer;
}

// displaySize is that of a field, and its height selects the row; the result is the size of the
// whole frame. 243 lines give 720x512.
PictureSize uncompressedStoredSize(const PictureSize& displaySize, const Subsampling& subsampling, bool progressive) {
    util::check(!progressive, "uncompressed is interlaced");
    util::check(subsampling == subsampling422, "uncompressed is 422");
    return requireRow(standardDefinitions, &StandardDefinition::displayHeight, displaySize.second,
                      "recognised uncompressed display size")
        .storedFrame;
}

// Returns the bytes of a whole frame, including the stored lines that are not displayed. Scan and
// subsampling are checked by uncompressedStoredSize, which therefore runs first.
std::uint32_t uncompressedFrameSize(const PictureSize& displaySize, const Subsampling& subsampling, bool progressive,
                                    std::uint32_t componentDepth) {
    const auto [width, height] = uncompressedStoredSize(displaySize, subsampling, progressive);
    const Packing packing = requireRow(packings, &Packing::depth, componentDepth, "valid uncompressed componentDepth");
    // The width is rounded up to whole groups before it is turned into bytes. At 10 bits 720
    // pixels are 15 groups or 1920 bytes per line, and 512 lines make 983040 bytes. At 8 bits it
    // is 360 groups, 1440 bytes per line and 737280 in all.
    return (width + packing.groupPixels - 1) / packing.groupPixels * packing.groupBytes * height;
}

// The offset is in lines of a field, to go with a display height that is also that of a field.
std::int32_t uncompressedDisplayYOffset(std::uint32_t displayHeight) {
    return requireRow(standardDefinitions, &StandardDefinition::displayHeight, displayHeight,
                      "recognized uncompressed display height")
        .displayYOffset;
}

const KLVKey& uncompressedPictureEssenceCoding(const Subsampling& subsampling, std::uint32_t componentDepth) {
    const auto* packing = findRow(packings, &Packing::depth, componentDepth);
    // One check covers both an unknown depth and a subsampling other than 4:2:2, and it has to
    // come before packing is dereferenced.
    util::check(packing != nullptr && subsampling == subsampling422, "recognized Uncompressed picture essence coding");
    return packing->coding;
}

} // namespace vexa
