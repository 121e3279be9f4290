/*
 * Judges a picture descriptor, apart from its bitstream sets, against the container, version and
 * timeline that are expected. The file descriptor properties and the presence of a coding label
 * are checked for all pictures; the rest needs a detailed validation and a family other than
 * gwProxy. It covers optional properties, CDCI properties, the parity of the timeline and the
 * raster, and lets raw families and codings that may be RGB off some of them. RGBA descriptors
 * have an entry point of their own, which judges the pixel layout and what follows from an XYZ
 * order.
 */
#include "validation/metadata/picture_descriptor.h"

#include "formats/table_lookup.h"
#include "validation/messages.h"
#include "validation/metadata/picture_kinds.h"
#include "validation/metadata/raster.h"
#include "validation/profile.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/formats/picture/vc3.h"
#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/metadata/structure/data_definitions.h"
#include "vexa/util/report_unless.h"

#include <algorithm>

namespace vexa {
namespace {

using CDCI = CDCIPictureDescriptor;

constexpr KLVKeyPattern uncompressedCodings = "06.0e.2b.34.04.01.01.01.04.01.02.01.00.00.00.00"_pattern;
constexpr std::uint16_t vc3RGBCompressionID = 1256;
constexpr std::uint8_t deprecatedRec601Siting = 4;

bool isAVCOrHEVC(const PictureDescriptor& picture) {
    return avcCodings.matches(codingOf(picture)) || hevcCodings.matches(codingOf(picture));
}

void checkRectangles(const PictureDescriptor& picture, const Reporter& report) {
    report.expectPresent(picture.hasSampledWidth(), "sampledWidth");
    report.expectPresent(picture.hasSampledHeight(), "sampledHeight");
    report.expectPresent(picture.hasSampledXOffset(), "sampledXOffset");
    report.expectPresent(picture.hasSampledYOffset(), "sampledYOffset");
    report.expectPresent(picture.hasDisplayHeight(), "displayHeight");
    report.expectPresent(picture.hasDisplayWidth(), "displayWidth");
    report.expectPresent(picture.hasDisplayXOffset(), "displayXOffset");
    report.expectPresent(picture.hasDisplayYOffset(), "displayYOffset");
}

void checkColourAndAlignment(const PictureDescriptor& picture, const Reporter& report) {
    report.expectPresent(picture.hasCaptureGamma(), "captureGamma");
    if (isAVCOrHEVC(picture)) {
        report.expectPresent(picture.hasCodingEquations(), "codingEquations");
        report.expectPresent(picture.hasColourPrimaries(), "colourPrimaries");
    }
    report.expectPresent(picture.hasImageAlignmentOffset(), "imageAlignmentOffset");
    report.expectPresent(picture.hasImageStartOffset(), "imageStartOffset");
    report.expectPresent(picture.hasImageEndOffset(), "imageEndOffset");
}

// Raw families are let off the signal standard, colour and alignment, but not the rectangles or
// the field properties.
void checkOptionalProperties(const PictureDescriptor& picture, bool isRaw, std::uint16_t version,
                             const Reporter& report) {
    // Field properties belong to interlaced pictures. A progressive one must not have them from
    // `mxfVersion1_3` on, while in older files both cases pass. The reporter takes the condition
    // that should hold, hence `!present` for an absence.
    const auto checkFieldProperty = [&](bool present, std::string_view name) {
        if (isInterlaced(picture))
            report.expectPresent(present, name);
        else if (version >= mxfVersion1_3)
            report.expectAbsent(!present, name);
    };
    if (!isRaw)
        report.expectPresent(picture.hasSignalStandard(), "signalStandard");
    checkFieldProperty(picture.hasStoredF2Offset(), "storedF2Offset");
    checkRectangles(picture, report);
    checkFieldProperty(picture.hasDisplayF2Offset(), "displayF2Offset");
    if (!isRaw)
        checkColourAndAlignment(picture, report);
    checkFieldProperty(picture.hasFieldDominance(), "fieldDominance");
}

void checkColourSiting(const CDCI& cdci, std::uint16_t version, const Reporter& report, ErrorHandler* errors) {
    if (!report.expectPresent(cdci.hasColourSiting(), "colourSiting"))
        return;
    // In files older than `mxfVersion1_3` the value is not deprecated, and goes through the
    // comparison below like any other.
    const bool deprecated = version >= mxfVersion1_3 && cdci.getColourSiting() == deprecatedRec601Siting;
    errorUnless(!deprecated, finding::wrongValue, "deprecated value for CDCIPictureDescriptor.colourSiting", errors);
    // A deprecated value has its finding already and would get a second one below. Without the
    // vertical value the subsampling is not known, so no siting can be derived.
    if (deprecated || !cdci.hasVerticalSubsampling())
        return;
    const Subsampling subsampling{cdci.getHorizontalSubsampling(), cdci.getVerticalSubsampling()};
    // Stays the expected value for whatever the branches below leave out, which includes 4:2:0 in
    // files older than `mxfVersion1_3`. 4:2:2 and 4:4:4 call for co-siting in all versions.
    std::uint8_t siting = ColourSiting::unknown;
    if (isOneOf(subsampling, subsampling422, subsampling444))
        siting = ColourSiting::coSiting;
    else if (subsampling == subsampling420 && version >= mxfVersion1_3)
        siting = ColourSiting::verticalMidpoint;
    report.expectValue(cdci.getColourSiting() == siting, "colourSiting");
}

void checkReferenceLevels(const CDCI& cdci, const Reporter& report) {
    constexpr std::uint32_t depth = 10;
    // The three values are fixed only when both conditions hold: neither an 8-bit AVC picture nor
    // a 10-bit MPEG one is held to them.
    const bool fixed = isAVCOrHEVC(cdci) && cdci.getComponentDepth() == depth;
    report.expectProperty(optionalOf<CDCI::BlackReferenceLevelProperty>(cdci), wantedIf(fixed, blackRefLevel(depth)),
                          "blackReferenceLevel");
    report.expectProperty(optionalOf<CDCI::WhiteReferenceLevelProperty>(cdci), wantedIf(fixed, whiteRefLevel(depth)),
                          "whiteReferenceLevel");
    report.expectProperty(optionalOf<CDCI::ColourRangeProperty>(cdci), wantedIf(fixed, colorRange(depth)),
                          "colourRange");
}

void checkCDCI(const PictureDescriptor& picture, std::uint16_t version, const CheckContext& context) {
    const auto* cdci = dynamic_cast<const CDCI*>(&picture);
    if (!Reporter(context, &picture).requirePresent(cdci != nullptr, CDCI::className()))
        return;
    const Reporter report(context, cdci, CDCI::className());
    checkColourSiting(*cdci, version, report, context.errors);
    // Labels that match the uncompressed pattern are let off both properties.
    if (!uncompressedCodings.matches(codingOf(picture))) {
        report.expectPresent(cdci->hasReversedByteOrder(), "reversedByteOrder");
        report.expectPresent(cdci->hasPaddingBits(), "paddingBits");
    }
    checkReferenceLevels(*cdci, report);
}

// Pictures with these codings may come with an RGBA descriptor, so the caller does not demand a
// CDCI descriptor for them.
bool mayBeRGB(const KLVKey& coding) {
    return isSupportedStudioCoding(coding) || coding == vc3PictureEssenceCoding(vc3RGBCompressionID);
}

/// At these rates a timecode counts pairs of frames.
void checkParity(const Timeline& timeline, ErrorHandler* errors) {
    if (!isOneOf(timeline.editRate, rate47_95, rate48, rate50, rate59_94, rate60))
        return;
    // The unknown duration is let through first, since it is a marker and not a length that could
    // be odd or even. At `rate50` a duration of 250 passes and 251 is reported.
    errorUnless(timeline.duration == unknownDuration || timeline.duration % 2 == 0, finding::oddEditUnits,
                "unexpected odd duration", errors);
    errorUnless(timeline.origin % 2 == 0, finding::oddEditUnits, "unexpected odd origin", errors);
}

// Builds the layout wanted for the depth of the first component and compares the codes alone.
// Differing depths therefore do not count as a wrong order; the caller judges them on their own.
bool hasComponentOrder(const RGBALayout& layout, bool isXYZ) {
    // Three components and the terminator. Comparing the terminator too makes a layout fail that
    // goes on with a fourth component, such as alpha.
    constexpr std::ptrdiff_t withTerminator = 4;
    const RGBALayout wanted = rgbaPixelLayout(layout.components[0].depth, isXYZ);
    return std::equal(wanted.components.begin(), wanted.components.begin() + withTerminator, layout.components.begin(),
                      [](const auto& a, const auto& b) { return a.code == b.code; });
}

} // namespace

void validatePictureDescriptor(const PictureDescriptor& picture, const PictureExpectation& expected, TrackList& tracks,
                               const CheckContext& context) {
    // Takes the linked track off `tracks`, so a second call for the same picture would report its
    // link.
    validateFileDescriptor(picture, {expected.timeline.editRate, expected.container, pictureDataDefinition}, tracks,
                           context);
    const Reporter report(context, &picture, PictureDescriptor::className());
    report.expectPresent(picture.hasPictureEssenceCoding(), "pictureEssenceCoding");
    const EssenceFamily family = familyOf(expected.container);
    // The family comes from the expected container, not from the one that the descriptor states,
    // so a wrong container there does not change which checks run.
    if (!context.isDetailed() || family == EssenceFamily::gwProxy)
        return;

    const bool isRaw = isOneOf(family, EssenceFamily::ulvoRaw, EssenceFamily::rvel);
    checkOptionalProperties(picture, isRaw, expected.version, report);
    if (!isRaw && !mayBeRGB(codingOf(picture)))
        checkCDCI(picture, expected.version, context);
    // Other frame layouts are not held to even durations and origins.
    if (picture.getFrameLayout() == FrameLayout::fullFrame)
        checkParity(expected.timeline, context.errors);
    validateRaster(picture, expected.container, context);
}

void validateRGBAPictureDescriptor(const RGBAPictureDescriptor& rgba, const CheckContext& context) {
    const Reporter report(context, &rgba, RGBAPictureDescriptor::className());
    const RGBALayout& layout = rgba.getPixelLayout();
    const auto& components = layout.components;
    // Kept in a variable because it also decides about the two checks at the end, which apply to
    // XYZ pictures alone.
    const bool isXYZ = hasComponentOrder(layout, true);
    // Comparing the first depth with the other two covers all three: 12, 12, 12 passes and 12, 12,
    // 10 fails.
    report.requireValue(components[0].depth == components[1].depth && components[0].depth == components[2].depth,
                        "pixelLayout.components.size");
    report.requireValue(isXYZ || hasComponentOrder(layout, false), "pixelLayout.components.code");
    // Signal standard and gamma are judged only when present; leaving them out gives no finding
    // here.
    if (isXYZ && rgba.hasSignalStandard())
        report.requireValue(rgba.getSignalStandard() == SignalStandard::smpte428, "signalStandard");
    if (isXYZ && rgba.hasCaptureGamma())
        report.requireValue(rgba.getCaptureGamma() == transferCharacteristics::digitalCinema, "captureGamma");
}

} // namespace vexa
