/*
 * Builds complete picture descriptors for D10 and DV, whose raster follows from the essence
 * container label. Each public function picks the 625-line or 525-line preset and has
 * createDescriptor fill in what the two formats share. It then adds the component depth,
 * subsampling and colour siting, which differ between them.
 */
#include "vexa/formats/picture/presets.h"

#include "formats/model/picture_properties.h"
#include "formats/picture/field_lines.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/formats/picture/d10.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/formats/picture/dv.h"
#include "vexa/util/check.h"

namespace vexa {
namespace {

// What varies with the line standard. Both heights count the lines of one field, as the pictures
// are interlaced.
struct Preset {
    MXFRational sampleRate;
    KLVKey captureGamma;
    std::uint32_t storedHeight;
    std::uint32_t displayHeight;
    VideoLineMap lineMap;
};

constexpr Preset d10At625Lines{
    rate25, transferCharacteristics::bt470, linesOf625Field.stored, linesOf625Field.displayed, {7, 320}};
constexpr Preset d10At525Lines{
    rate29_97, transferCharacteristics::bt709, linesOf525Field.stored, linesOf525Field.displayed, {7, 270}};
// DV stores just the displayed lines, so both heights are equal and the display offset comes out
// as 288 - 288 = 0.
constexpr Preset dvAt625Lines{rate25, transferCharacteristics::bt470, 288, 288, {23, 335}};
constexpr Preset dvAt525Lines{rate29_97, transferCharacteristics::bt709, 240, 240, {23, 285}};

constexpr std::uint32_t width = 720;
constexpr std::uint32_t depth = 8;

std::shared_ptr<CDCIPictureDescriptor> createDescriptor(const Preset& preset, const KLVKey& essenceContainer,
                                                        const KLVKey& coding) {
    // The display offset is the stored height less the display height, which places all surplus
    // lines above the displayed picture. The subtraction is unsigned, so a preset must not display
    // more lines than it stores.
    const PictureValues values{
        .sampleRate = preset.sampleRate,
        .essenceContainer = essenceContainer,
        .progressive = false,
        .stored = {width, preset.storedHeight},
        .sampled = {width, preset.storedHeight},
        .display = {width, preset.displayHeight},
        .displayOffset = {0, static_cast<std::int32_t>(preset.storedHeight - preset.displayHeight)},
        .aspectRatio = aspectRatio4x3,
        .lineMap = preset.lineMap,
        .coding = coding,
    };
    auto descriptor = CDCIPictureDescriptor::create();
    setPictureValues(*descriptor, values);
    setVideoSignal(*descriptor, values.progressive, SignalStandard::itu601, preset.captureGamma);
    return descriptor;
}

} // namespace

std::shared_ptr<CDCIPictureDescriptor> createD10Descriptor(const KLVKey& essenceContainer) {
    // A container that is not recognized as 25 Hz takes the 525-line preset without a further test
    // at this point.
    const Preset& preset = isD10EssenceContainer25Hz(essenceContainer) ? d10At625Lines : d10At525Lines;
    auto descriptor = createDescriptor(preset, essenceContainer, d10PictureEssenceCoding(essenceContainer));
    setCompressedComponents(*descriptor, depth, subsampling422, ColourSiting::coSiting);
    return descriptor;
}

std::shared_ptr<CDCIPictureDescriptor> createDVDescriptor(const KLVKey& essenceContainer, std::uint16_t version) {
    const bool has625Lines = isDVEssenceContainer25Hz(essenceContainer);
    // Without this check a label that is neither kind of DV would silently be described as
    // 525-line.
    util::check(has625Lines || isDV525LineEssenceContainer(essenceContainer), "supported DV essence container");
    auto descriptor = createDescriptor(has625Lines ? dvAt625Lines : dvAt525Lines, essenceContainer,
                                       dvPictureEssenceCoding(essenceContainer));
    // The siting written for 625 lines depends on the MXF version: from mxfVersion1_3 on it is
    // lineAlternating, and before that it is left unknown. For 525 lines the version has no
    // effect.
    const std::uint8_t sitingAt625Lines =
        version >= mxfVersion1_3 ? ColourSiting::lineAlternating : ColourSiting::unknown;
    setCompressedComponents(*descriptor, depth, dvSubsampling(essenceContainer),
                            has625Lines ? sitingAt625Lines : std::uint8_t{ColourSiting::coSiting});
    return descriptor;
}

} // namespace vexa
