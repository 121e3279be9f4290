/*
 * Moves picture properties from master metadata into descriptors. `statedPictureValues` starts a
 * `PictureValues`, the format's maker completes it, and `setPictureValues` writes it out in one
 * go. The remaining setters each add a separate group, such as the active area, the video signal,
 * the duration or the components, so a maker calls just those that suit its format. Optional
 * metadata either falls back to a default or leaves its property unset.
 */
#include "formats/model/picture_properties.h"

#include "formats/given_or.h"
#include "formats/positions.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/metadata/model/queries.h"

namespace vexa {

PictureValues statedPictureValues(const ModelContext& context, const PictureSize& display,
                                  MXFRational defaultAspectRatio, const VideoLineMap& defaultLineMap) {
    VEXAMasterMetadata& metadata = context.metadata;
    // Value initialisation makes the display offset 0, 0, which is what formats that never touch
    // it rely on.
    PictureValues values{};
    values.sampleRate = metadata.getEditRate();
    values.essenceContainer = context.essenceContainer;
    values.progressive = metadata.isProgressive();
    values.sampled = values.display = display;
    // The defaults come from the caller because they depend on the format. They are used only
    // where the metadata gives no value.
    values.aspectRatio = givenOr(metadata.getAspectRatio(), defaultAspectRatio);
    values.lineMap = givenOr(metadata.getVideoLineMap(), defaultLineMap);
    return values;
}

std::pair<std::int32_t, std::int32_t> centredOffset(const PictureSize& outer, const PictureSize& inner) {
    // Widening to signed 64 bits before subtracting keeps an unsigned difference from wrapping. An
    // outer 1920 and an inner 2048 give -128 / 2 = -64. Odd differences are rounded towards zero,
    // so 5 gives 2 and -5 gives -2.
    const auto halfDifference = [](std::int64_t a, std::int64_t b) { return static_cast<std::int32_t>((a - b) / 2); };
    return {halfDifference(outer.first, inner.first), halfDifference(outer.second, inner.second)};
}

void setPictureValues(PictureDescriptor& descriptor, const PictureValues& values) {
    descriptor.setSampleRate(values.sampleRate);
    descriptor.setEssenceContainer(values.essenceContainer);
    // With separate fields, MXF counts the stored, sampled and display heights per field, so
    // `values` must already hold field heights for interlaced pictures.
    descriptor.setFrameLayout(values.progressive ? FrameLayout::fullFrame : FrameLayout::separateFields);
    descriptor.setStoredWidth(values.stored.first);
    descriptor.setStoredHeight(values.stored.second);
    descriptor.setSampledWidth(values.sampled.first);
    descriptor.setSampledHeight(values.sampled.second);
    // The sampled area starts at the corner of the stored one. MXF counts display offsets from the
    // sampled area, so with zeros here they also hold relative to the stored area.
    descriptor.setSampledXOffset(0);
    descriptor.setSampledYOffset(0);
    descriptor.setDisplayWidth(values.display.first);
    descriptor.setDisplayHeight(values.display.second);
    descriptor.setDisplayXOffset(values.displayOffset.first);
    descriptor.setDisplayYOffset(values.displayOffset.second);
    descriptor.setAspectRatio(values.aspectRatio);
    descriptor.setVideoLineMap(pairToVector(values.lineMap));
    descriptor.setPictureEssenceCoding(values.coding);
}

void setActiveArea(PictureDescriptor& descriptor, const ModelContext& context, const PictureSize& display) {
    const PictureSize active = context.metadata.getActiveSize();
    // Returning early leaves all four active properties unset, rather than stating an empty area.
    if (!isGiven(active))
        return;
    // A display area of 4096 x 2160 with an active area of 3840 x 2160 gives the offsets 128 and
    // 0.
    const auto [xOffset, yOffset] = centredOffset(display, active);
    descriptor.setActiveWidth(active.first);
    descriptor.setActiveHeight(active.second);
    descriptor.setActiveXOffset(xOffset);
    descriptor.setActiveYOffset(yOffset);
}

void setVideoSignal(PictureDescriptor& descriptor, bool progressive, std::uint8_t standard,
                    const KLVKey& captureGamma) {
    descriptor.setSignalStandard(standard);
    descriptor.setCaptureGamma(captureGamma);
    descriptor.setImageAlignmentOffset(0);
    descriptor.setImageStartOffset(0);
    descriptor.setImageEndOffset(0);
    // These properties relate the two fields of a frame, so they are left out for progressive
    // pictures.
    if (!progressive) {
        descriptor.setStoredF2Offset(0);
        descriptor.setDisplayF2Offset(0);
        descriptor.setFieldDominance(1);
    }
}

void setStatedVideoSignal(PictureDescriptor& descriptor, const ModelContext& context, std::uint8_t standard,
                          bool isXYZ) {
    VEXAMasterMetadata& metadata = context.metadata;
    // The capture gamma is always set, to digital cinema for XYZ and to BT.709 otherwise if none
    // is stated. Colour primaries and coding equations have no such default and stay unset.
    const KLVKey& defaultGamma = isXYZ ? transferCharacteristics::digitalCinema : transferCharacteristics::bt709;
    setVideoSignal(descriptor, metadata.isProgressive(), standard,
                   givenOr(metadata.getTransferCharacteristic(), defaultGamma));
    if (const KLVKey primaries = metadata.getColourPrimaries(); isGiven(primaries))
        descriptor.setColourPrimaries(primaries);
    if (const KLVKey equations = metadata.getCodingEquations(); isGiven(equations))
        descriptor.setCodingEquations(equations);
}

// Origin and roll-out are added first and passed as one extension, so an origin of 5 and a
// roll-out of 10 extend the duration by 15.
void setContainerDuration(PictureDescriptor& descriptor, const ModelContext& context) {
    VEXAMasterMetadata& metadata = context.metadata;
    descriptor.setContainerDuration(
        extendedDuration(metadata.getDuration(), util::wrappingSum(metadata.getOrigin(), metadata.getRollOut())));
}

void setComponents(CDCIPictureDescriptor& descriptor, std::uint32_t depth, const Subsampling& subsampling,
                   std::uint8_t siting) {
    descriptor.setComponentDepth(depth);
    descriptor.setHorizontalSubsampling(subsampling.first);
    descriptor.setVerticalSubsampling(subsampling.second);
    descriptor.setColourSiting(siting);
    // The levels and the range are derived from the depth, so they cannot be stated without one.
    // The depth property itself is written even when it is 0.
    if (isGiven(depth)) {
        descriptor.setBlackReferenceLevel(blackRefLevel(depth));
        descriptor.setWhiteReferenceLevel(whiteRefLevel(depth));
        descriptor.setColourRange(colorRange(depth));
    }
}

void setCompressedComponents(CDCIPictureDescriptor& descriptor, std::uint32_t depth, const Subsampling& subsampling,
                             std::uint8_t siting) {
    setComponents(descriptor, depth, subsampling, siting);
    descriptor.setReversedByteOrder(false);
    descriptor.setPaddingBits(0);
}

// Uses the depth without testing for 0, unlike the CDCI overload, so the caller has to settle it
// first, as `makeVC3` does with its default.
void setComponents(RGBAPictureDescriptor& descriptor, std::uint32_t depth, bool isXYZ) {
    descriptor.setComponentMaxReferenceLevel(componentMaxRef(depth, isXYZ));
    descriptor.setComponentMinReferenceLevel(componentMinRef(depth, isXYZ));
    descriptor.setPixelLayout(rgbaPixelLayout(depth, isXYZ));
}

} // namespace vexa
