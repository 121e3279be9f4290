/*
 * Judges the picture descriptor of uncompressed standard-definition video against fixed values.
 * The values common to both rasters come first, then the colour component values if the descriptor
 * has the CDCI type, and last the line counts, which the container label selects. Properties that
 * the descriptor may lack go through checkFixed, while the others are compared directly and give
 * only warnings.
 */
#include "formats/label_bytes.h"
#include "validation/metadata/raster.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/metadata/model/queries.h"

namespace vexa {
namespace {

using Picture = PictureDescriptor;
using CDCI = CDCIPictureDescriptor;

constexpr std::uint32_t width = 720;
constexpr std::uint32_t depth = 10;

/// An absent property is an error, another value a warning.
template <typename Property>
void checkFixed(const typename Property::Set& set, typename Property::Value wanted, std::string_view name,
                const Reporter& report) {
    // Property cannot be deduced from its nested types, so each call names it. The reference is to
    // the optional inside the set, which tells an absent property from one that holds a default.
    const auto& value = optionalOf<Property>(set);
    if (report.requirePresent(value.has_value(), name))
        report.expectValue(value == wanted, name);
}

/// The label of a 525-line raster is four below that of its 625-line counterpart (SMPTE ST 384).
bool is525LineContainer(const KLVKey& container) {
    // Adds 4 and asks whether the result is a 625-line label: if that label had 5 in this byte, a
    // container with 1 would match. The sum is an int, so the cast brings it back to one byte, and
    // 0xFE wraps to 0x02.
    return isUncompressed25HzEssenceContainer(
        container.with(wrappingByte, static_cast<std::uint8_t>(container[wrappingByte] + 4)));
}

void checkScanAndWidth(const Picture& picture, const Reporter& report) {
    checkFixed<Picture::SignalStandardProperty>(picture, SignalStandard::itu601, "SignalStandard", report);
    // The layout of separate fields is why the heights checked in checkLines are those of one
    // field, not of a frame.
    report.expectValue(picture.getFrameLayout() == FrameLayout::separateFields, "FrameLayout");
    report.expectValue(picture.getStoredWidth() == width, "StoredWidth");
    checkFixed<Picture::SampledWidthProperty>(picture, width, "SampledWidth", report);
    checkFixed<Picture::DisplayWidthProperty>(picture, width, "DisplayWidth", report);
    checkFixed<Picture::DisplayXOffsetProperty>(picture, 0, "DisplayXOffset", report);
    checkFixed<Picture::DisplayF2OffsetProperty>(picture, 0, "DisplayF2Offset", report);
    checkFixed<Picture::StoredF2OffsetProperty>(picture, 0, "StoredF2Offset", report);
    report.expectValue(picture.getAspectRatio() == aspectRatio4x3, "AspectRatio");
}

void checkComponents(const CDCI& cdci, const Reporter& report) {
    report.expectValue(cdci.getHorizontalSubsampling() == subsampling422.first, "HorizontalSubsampling");
    checkFixed<CDCI::VerticalSubsamplingProperty>(cdci, subsampling422.second, "VerticalSubsampling", report);
    checkFixed<CDCI::ColourSitingProperty>(cdci, ColourSiting::coSiting, "ColourSiting", report);
    report.expectValue(cdci.getComponentDepth() == depth, "ComponentDepth");
    // Both reference levels and the colour range are derived from the same depth as the line
    // above, so changing that constant moves all four expectations together.
    checkFixed<CDCI::BlackReferenceLevelProperty>(cdci, blackRefLevel(depth), "BlackReferenceLevel", report);
    checkFixed<CDCI::WhiteReferenceLevelProperty>(cdci, whiteRefLevel(depth), "WhiteReferenceLevel", report);
    checkFixed<CDCI::ColourRangeProperty>(cdci, colorRange(depth), "ColourRange", report);
}

void checkLines(const Picture& picture, const FieldLines& field, const Reporter& report) {
    report.expectValue(picture.getStoredHeight() == field.stored, "StoredHeight");
    checkFixed<Picture::SampledHeightProperty>(picture, field.stored, "SampledHeight", report);
    checkFixed<Picture::DisplayHeightProperty>(picture, field.displayed, "DisplayHeight", report);
    report.expectValue(picture.getVideoLineMap() == pairToVector(field.firstLines), "VideoLineMap");
    // The offset equals the number of stored lines that are not displayed, which places them all
    // above the picture: 300 stored and 288 displayed lines would give 12.
    checkFixed<Picture::DisplayYOffsetProperty>(picture, static_cast<std::int32_t>(field.stored - field.displayed),
                                                "DisplayYOffset", report);
}

} // namespace

void validateUncompressedPicture(const PictureDescriptor& picture, const KLVKey& container,
                                 const CheckContext& context) {
    const Reporter report(context, &picture, Picture::className());
    const auto* cdci = dynamic_cast<const CDCI*>(&picture);
    // The reporter without a class name is used so that the missing descriptor is named alone, not
    // as a member of the picture descriptor.
    report.as().requirePresent(cdci != nullptr, CDCI::className());
    checkScanAndWidth(picture, report);
    // A descriptor of another type has been reported above; its general picture values are still
    // judged, but it has no component values to read.
    if (cdci)
        checkComponents(*cdci, report.as(CDCI::className()));
    // The two label tests choose the expected lines. A container that matches neither gets no line
    // checks here.
    if (is525LineContainer(container))
        checkLines(picture, fieldOf525Lines, report);
    else if (isUncompressed25HzEssenceContainer(container))
        checkLines(picture, fieldOf625Lines, report);
}

} // namespace vexa
