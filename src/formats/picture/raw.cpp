/*
 * Maps raw profile and level numbers to picture coding labels and back, and gives the stored size,
 * frame size, aspect ratio and line map of raw pictures. Labels and frame sizes come from tables
 * keyed by the full number. Stored sizes depend just on the camera field, which isQ19 uses to
 * choose between two sets of extents. Unlisted input fails a check, except that aspect ratio and
 * line map come back unset.
 */
#include "vexa/formats/picture/raw.h"

#include "formats/given_or.h"
#include "formats/picture/profile_coding.h"
#include "formats/picture/raw_profile.h"
#include "formats/table_lookup.h"
#include "vexa/formats/picture/descriptor_values.h"

#include <span>

namespace vexa {
namespace {

constexpr ProfileCoding rawCodings[] = {
    {0x311, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.03.01.01"_ul},
    {0x312, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.03.01.02"_ul},
    {0x321, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.03.02.01"_ul},
    {0x322, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.03.02.02"_ul},
    {0x331, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.03.03.01"_ul},
    {0x332, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.03.03.02"_ul},
    {0x341, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.03.04.01"_ul},
    {0x342, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.03.04.02"_ul},
    {0x421, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.04.02.01"_ul},
    {0x431, "06.0e.2b.34.04.01.01.06.0e.06.04.01.02.04.03.01"_ul},
};

constexpr const char* knownProfile = "recognized Q19RAW profileAndLevel";

struct Extent {
    std::uint32_t display;
    std::uint32_t stored;
};

constexpr Extent q19Widths[] = {{3840, 4160}, {4096, 4160}};
constexpr Extent q19Heights[] = {{2160, 2204}};
// Different display widths can share a stored width, as 1920 and 2048 share 2064, so the display
// width cannot be recovered from the stored one.
constexpr Extent q17Widths[] = {{1280, 1312}, {1920, 2064}, {2048, 2064}, {3840, 4128}, {4096, 4128}};
constexpr Extent q17Heights[] = {{720, 728}, {1080, 1096}, {2160, 2192}};

struct FrameSize {
    std::uint16_t profile;
    std::uint32_t displayWidth;
    std::uint32_t elementSize; ///< With the 16 bytes of the key and the 8 of the length
};

// Marks a row whose size holds for all display widths of its profile.
constexpr std::uint32_t anyWidth = 0;
constexpr std::uint32_t elementHeaderSize = 24;

// A profile has either one row with anyWidth or a row for each supported width. Profiles such as
// 0x312 have a label above but no frame size here.
constexpr FrameSize frameSizes[] = {
    {0x311, anyWidth, 20381696}, {0x321, anyWidth, 10190848}, {0x322, anyWidth, 5091328}, {0x331, anyWidth, 6012928},
    {0x421, 4096, 4915200},      {0x421, 3840, 4915200},      {0x421, 2048, 1228800},     {0x421, 1280, 512000},
    {0x431, 4096, 2949120},      {0x431, 2048, 737280},
};

// Looks at the camera digit alone to recognize Q19: 0x321 & 0x0F00 is 0x0300. A number that
// belongs to neither camera fails the check, so false reliably means Q17.
bool isQ19(std::uint16_t profileAndLevel) {
    const bool result = (profileAndLevel & rawProfile::cameraMask) == rawProfile::q19Camera;
    util::check(result || isQ17RawProfile(profileAndLevel), knownProfile);
    return result;
}

std::uint32_t storedExtent(std::span<const Extent> extents, std::uint32_t display, const char* expectation) {
    return requireRow(extents, &Extent::display, display, expectation).stored;
}

bool is2160Line(const PictureSize& size) {
    return isOneOf(size, PictureSize{4096, 2160}, PictureSize{3840, 2160});
}

} // namespace

// A profile that is not given is replaced by the default before the lookup. rawFrameSize does the
// same, which keeps label and size in step; the stored width and height functions take the number
// as it is.
const KLVKey& rawPictureEssenceCoding(std::uint16_t profileAndLevel) {
    return requireRow(rawCodings, &ProfileCoding::profile, givenOr(profileAndLevel, defaultRawProfileAndLevel),
                      knownProfile)
        .coding;
}

std::uint16_t rawProfileAndLevel(const KLVKey& label) {
    return requireRow(rawCodings, &ProfileCoding::coding, label, knownProfile).profile;
}

std::uint32_t rawStoredWidth(std::uint32_t displayWidth, std::uint16_t profileAndLevel) {
    return isQ19(profileAndLevel) ? storedExtent(q19Widths, displayWidth, "recognized Q19RAW displayWidth")
                                  : storedExtent(q17Widths, displayWidth, "recognized Q17RAW displayWidth");
}

std::uint32_t rawStoredHeight(std::uint32_t displayHeight, std::uint16_t profileAndLevel) {
    return isQ19(profileAndLevel) ? storedExtent(q19Heights, displayHeight, "recognized Q19RAW displayHeight")
                                  : storedExtent(q17Heights, displayHeight, "recognized Q17RAW displayHeight");
}

// Returns the size of the frame data alone, without key and length. For 0x431 at a width of 2048
// that is 737280 - 24 = 737256.
std::uint32_t rawFrameSize(std::uint16_t profileAndLevel, std::uint32_t displayWidth) {
    const std::uint16_t profile = givenOr(profileAndLevel, defaultRawProfileAndLevel);
    // Searching by profile first lets an unsupported profile be reported apart from an unsupported
    // width.
    util::check(findRow(frameSizes, &FrameSize::profile, profile) != nullptr, "supported Ulvo Raw profile and level");
    const auto* found = findRow(frameSizes, [&](const FrameSize& row) {
        // The row's width has to equal anyWidth or the width asked for. A display width of 0
        // therefore matches just the rows that hold for all widths.
        return row.profile == profile && isOneOf(row.displayWidth, anyWidth, displayWidth);
    });
    util::check(found != nullptr, "supported Ulvo Raw display width");
    return found->elementSize - elementHeaderSize;
}

// Sizes other than 4096x2160 and 3840x2160 yield 0/0, which means that no ratio is declared.
MXFRational rawAspectRatio(const PictureSize& displaySize) {
    return is2160Line(displaySize) ? pictureAspectRatio(displaySize, true) : MXFRational{0, 0};
}

// The same two sizes as in rawAspectRatio get a line map; others get an empty one.
VideoLineMap rawVideoLineMap(const PictureSize& displaySize) {
    return is2160Line(displaySize) ? hdVideoLineMap(displaySize.second, true) : VideoLineMap{};
}

} // namespace vexa
