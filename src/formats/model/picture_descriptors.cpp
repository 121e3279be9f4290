/*
 * Selects the functions that build the picture descriptor and sub-descriptor of a context's
 * essence family, and implements the descriptor makers for the formats outside the MPEG group.
 * `pictureTemplate` only returns function pointers, so nothing is built until its caller invokes
 * them. Most makers here gather a `PictureValues` from master metadata, put format defaults where
 * nothing is given, settle the stored size and the coding, and then copy the result into a new
 * descriptor. D-10 and DV start from a finished preset instead, and GW-Proxy sets its properties
 * one by one.
 */
#include "formats/model/picture_descriptors.h"

#include "formats/given_or.h"
#include "formats/model/mpeg_descriptors.h"
#include "formats/model/picture_properties.h"
#include "formats/table_lookup.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/formats/picture/gw_proxy.h"
#include "vexa/formats/picture/presets.h"
#include "vexa/formats/picture/prores.h"
#include "vexa/formats/picture/raw.h"
#include "vexa/formats/picture/rvel.h"
#include "vexa/formats/picture/uncompressed.h"
#include "vexa/formats/picture/vc3.h"
#include "vexa/metadata/model/queries.h"

namespace vexa {
namespace {

using Picture = std::shared_ptr<PictureDescriptor>;

// Changes the preset in place and returns the same object, so the preset must not be null. The new
// instance UID ties it to this context's generator, and the aspect ratio of the metadata replaces
// the preset's own without a fallback.
Picture adoptPreset(const ModelContext& context, Picture preset) {
    preset->setInstanceUID(context.generator.generate());
    preset->setAspectRatio(context.metadata.getAspectRatio());
    return preset;
}

Picture makeD10(const ModelContext& context) {
    return adoptPreset(context, createD10Descriptor(context.essenceContainer));
}

Picture makeDV(const ModelContext& context) {
    return adoptPreset(context, createDVDescriptor(context.essenceContainer, context.metadata.getVersion()));
}

// Accepts progressive pictures only, since the frame layout is fixed to full frames below. Does
// not go through `PictureValues`: sampled and display rectangles are not set at all.
Picture makeGWProxy(const ModelContext& context) {
    VEXAMasterMetadata& metadata = context.metadata;
    util::check(metadata.isProgressive(), "valid frame layout");
    const MXFRational editRate = metadata.getEditRate();
    auto descriptor = context.make<CDCIPictureDescriptor>();
    descriptor->setSampleRate(editRate);
    descriptor->setEssenceContainer(context.essenceContainer);
    descriptor->setFrameLayout(FrameLayout::fullFrame);
    // Width and height fall back separately, so metadata that states only one of them keeps it and
    // gets the default for the other. The default height and line map both depend on the edit
    // rate.
    descriptor->setStoredWidth(givenOr(metadata.getStoredSize().first, gwProxyStoredWidth));
    descriptor->setStoredHeight(givenOr(metadata.getStoredSize().second, gwProxyStoredHeight(editRate)));
    descriptor->setAspectRatio(metadata.getAspectRatio());
    descriptor->setVideoLineMap(pairToVector(givenOr(metadata.getVideoLineMap(), gwProxyVideoLineMap(editRate))));
    descriptor->setPictureEssenceCoding(gwProxyPictureEssenceCoding);
    descriptor->setComponentDepth(8);
    descriptor->setHorizontalSubsampling(2);
    // The header is computed from the same edit rate and aspect ratio that the descriptor states,
    // so a change to either source has to reach both places.
    descriptor->setDarkProperty(decoderSpecificInfoKey, mpeg4StudioProfileHeader(editRate, metadata.getAspectRatio()));
    return descriptor;
}

/// Raw camera data: the whole sensor area is sampled, and the picture lies in its middle.
Picture makeSensorPicture(const ModelContext& context, PictureValues values) {
    // Replaces the display size that `statedPictureValues` put here. The stored size must
    // therefore be final before this function is called.
    values.sampled = values.stored;
    // With a stored width of 4200 and a display width of 4096, the horizontal offset is (4200 -
    // 4096) / 2 = 52.
    values.displayOffset = centredOffset(values.stored, values.display);
    auto descriptor = context.make<PictureDescriptor>();
    setPictureValues(*descriptor, values);
    setActiveArea(*descriptor, context, values.display);
    return descriptor;
}

// Settles the display size and the profile first, because the default aspect ratio, line map,
// stored size and coding are all derived from them.
Picture makeUlvoRaw(const ModelContext& context) {
    VEXAMasterMetadata& metadata = context.metadata;
    const PictureSize display = givenOr(metadata.getDisplaySize(), defaultRawDisplaySize);
    const std::uint16_t profile = givenOr(metadata.getProfileAndLevel(), defaultRawProfileAndLevel);
    PictureValues values = statedPictureValues(context, display, rawAspectRatio(display), rawVideoLineMap(display));
    // The default width is computed from the display width and the profile, the default height
    // from the display height and the profile. Either one can be overridden alone.
    values.stored.first =
        givenOr(metadata.getStoredSize().first, [&] { return rawStoredWidth(display.first, profile); });
    values.stored.second =
        givenOr(metadata.getStoredSize().second, [&] { return rawStoredHeight(display.second, profile); });
    util::check(values.progressive, "is progressive for RAW");
    values.coding = rawPictureEssenceCoding(profile);
    return makeSensorPicture(context, values);
}

// Differs from `makeUlvoRaw` in that the stored size is taken as a whole from `rvelStoredSizeOf`,
// and the profile is passed on as the metadata gives it, with no default.
Picture makeRVEL(const ModelContext& context) {
    const PictureSize display = givenOr(context.metadata.getDisplaySize(), defaultRawDisplaySize);
    PictureValues values = statedPictureValues(context, display, rvelAspectRatio(display), rvelVideoLineMap(display));
    values.stored = rvelStoredSizeOf(context.metadata);
    util::check(values.progressive, "is progressive for R-VEL");
    values.coding = rvelPictureEssenceCoding(context.metadata.getProfileAndLevel());
    return makeSensorPicture(context, values);
}

/// The values of VC-3 and ProRes but for the stored width and the coding.
PictureValues mezzanineValues(const ModelContext& context, const PictureSize& display) {
    PictureValues values = statedPictureValues(context, display, aspectRatio16x9,
                                               hdVideoLineMap(display.second, context.metadata.isProgressive()));
    // Only the height is settled here. Both callers must still set `stored.first` and `coding`
    // before they pass the values to `makeMezzanine`.
    values.stored.second = givenOr(context.metadata.getStoredSize().second, display.second);
    return values;
}

// Does the part that CDCI and RGBA descriptors have in common. The caller adds the components
// afterwards on the returned concrete type, because the two kinds take different overloads of
// `setComponents`. `isXYZ` only affects which transfer characteristic is the default.
template <typename Descriptor>
std::shared_ptr<Descriptor> makeMezzanine(const ModelContext& context, const PictureValues& values, bool isXYZ) {
    auto descriptor = context.make<Descriptor>();
    setPictureValues(*descriptor, values);
    setContainerDuration(*descriptor, context);
    setStatedVideoSignal(*descriptor, context, signalStandardForHeight(values.display), isXYZ);
    return descriptor;
}

// The profile value serves as the VC-3 compression ID, from which defaults for the display size,
// depth, stored width and subsampling are looked up. A value stated in the metadata wins over each
// of them.
Picture makeVC3(const ModelContext& context) {
    VEXAMasterMetadata& metadata = context.metadata;
    const std::uint16_t id = metadata.getProfileAndLevel();
    PictureValues values =
        mezzanineValues(context, givenOr(metadata.getDisplaySize(), [id] { return vc3StoredSize(id); }));
    const std::uint32_t depth = givenOr(metadata.getComponentDepth(), [id] { return vc3ComponentDepth(id); });
    // Starts from the display width already settled in `values`, so a display size stated in the
    // metadata also changes the default stored width.
    values.stored.first =
        givenOr(metadata.getStoredSize().first, [&] { return vc3StoredWidth(values.display.first, id); });
    values.coding = vc3PictureEssenceCoding(id);
    // RGB and XYZ pictures need an RGBA descriptor, which has no subsampling or colour siting.
    // That is why the subsampling is resolved only after this branch, and why the CDCI path can
    // pass false for `isXYZ`.
    if (context.isRGBOrXYZ()) {
        auto descriptor = makeMezzanine<RGBAPictureDescriptor>(context, values, metadata.isXYZPictureEssence());
        setComponents(*descriptor, depth, metadata.isXYZPictureEssence());
        return descriptor;
    }
    const Subsampling subsampling = givenOr(metadata.getSubsampling(), vc3Subsampling(id));
    auto descriptor = makeMezzanine<CDCIPictureDescriptor>(context, values, false);
    setCompressedComponents(*descriptor, depth, subsampling, mpegColorSiting(subsampling, metadata.getVersion()));
    return descriptor;
}

// Unlike VC-3, takes the display size and the component depth from the metadata without a default
// from the profile. A depth of 0 is passed on, and `setComponents` then leaves out the reference
// levels.
Picture makeProRes(const ModelContext& context) {
    VEXAMasterMetadata& metadata = context.metadata;
    const std::uint16_t profile = metadata.getProfileAndLevel();
    PictureValues values = mezzanineValues(context, metadata.getDisplaySize());
    values.stored.first = givenOr(metadata.getStoredSize().first, values.display.first);
    values.coding = proResPictureEssenceCoding(profile);
    const Subsampling subsampling = givenOr(metadata.getSubsampling(), proResSubsampling(profile));
    auto descriptor = makeMezzanine<CDCIPictureDescriptor>(context, values, false);
    setCompressedComponents(*descriptor, metadata.getComponentDepth(), subsampling,
                            mpegColorSiting(subsampling, metadata.getVersion()));
    // Set only when stated, so that pictures without alpha do not carry the property.
    if (const std::uint32_t alphaDepth = metadata.getAlphaSamplingDepth(); isGiven(alphaDepth))
        descriptor->setAlphaSamplingDepth(alphaDepth);
    return descriptor;
}

/// Applications state the stored height of a frame, but master metadata read from a file holds that of a field.
PictureSize uncompressedFieldSize(VEXAMasterMetadata& metadata) {
    const PictureSize display = metadata.getDisplaySize();
    const PictureSize stored = givenOr(metadata.getStoredSize(), [&] {
        return uncompressedStoredSize(display, metadata.getSubsampling(), metadata.isProgressive());
    });
    // A stored height counts as that of a frame if half of it still covers the display height. For
    // interlaced pictures with a display height of 540, a stored 1080 gives 540 >= 540 and is
    // halved, while a stored 540 gives 270 >= 540, which is false, and stays as it is. This makes
    // it harmless to pass a height that is already that of a field.
    const bool holdsBothFields = !metadata.isProgressive() && stored.second / 2 >= display.second;
    return {stored.first, holdsBothFields ? stored.second / 2 : stored.second};
}

Picture makeUncompressed(const ModelContext& context) {
    constexpr std::uint8_t fullFrame4x3 = 0x40, fullFrame16x9 = 0x44; // Active format descriptions of SMPTE ST 2016-1
    VEXAMasterMetadata& metadata = context.metadata;
    const PictureSize display = metadata.getDisplaySize();
    const Subsampling subsampling = metadata.getSubsampling();
    // The default of 8 keeps the depth from being 0, so the reference levels and the colour range
    // are set for uncompressed pictures.
    const std::uint32_t depth = givenOr(metadata.getComponentDepth(), 8U);
    PictureValues values = statedPictureValues(context, display, pictureAspectRatio(display, metadata.isProgressive()),
                                               videoLineMapForHeight(display.second, metadata.isProgressive()));
    // The whole stored area is sampled here. It can be taller than the display area, which is why
    // a vertical display offset follows.
    values.stored = values.sampled = uncompressedFieldSize(metadata);
    values.displayOffset.second = uncompressedDisplayYOffset(display.second);
    values.coding = uncompressedPictureEssenceCoding(subsampling, depth);

    auto descriptor = context.make<CDCIPictureDescriptor>();
    setPictureValues(*descriptor, values);
    setContainerDuration(*descriptor, context);
    setStatedVideoSignal(*descriptor, context, signalStandard(display, depth, false), false);
    setComponents(*descriptor, depth, subsampling, mpegColorSiting(subsampling, metadata.getVersion()));
    // Compares the final aspect ratio, whether stated or derived from the display size. Every
    // ratio other than 16:9 takes the 4:3 value.
    descriptor->setActiveFormatDescriptor(values.aspectRatio == aspectRatio16x9 ? fullFrame16x9 : fullFrame4x3);
    return descriptor;
}

// A table row that `pictureTemplate` finds by its `family`.
struct FamilyTemplate {
    EssenceFamily family;
    PictureTemplate parts;
};

// Members left out of a row keep the defaults of `PictureTemplate`: no container constraints and
// no sub-descriptor. The HEVC row spells out false only to reach the third member.
constexpr FamilyTemplate familyTemplates[] = {
    {EssenceFamily::d10, {makeD10}},
    {EssenceFamily::dv, {makeDV}},
    {EssenceFamily::mpeg, {makeMPEGVideoDescriptor}},
    {EssenceFamily::gwProxy, {makeGWProxy}},
    {EssenceFamily::ulvoRaw, {makeUlvoRaw}},
    {EssenceFamily::avc, {makeMPEGCDCIDescriptor, true, makeAVCSubDescriptor}},
    {EssenceFamily::vc3, {makeVC3}},
    {EssenceFamily::proRes, {makeProRes, true}},
    {EssenceFamily::uncompressed, {makeUncompressed}},
    {EssenceFamily::rvel, {makeRVEL}},
    {EssenceFamily::hevc, {makeMPEGCDCIDescriptor, false, makeHEVCSubDescriptor}},
};

} // namespace

// Handles the cases that depend on more than the family first, because the table lookup at the end
// would return the general row for them.
PictureTemplate pictureTemplate(const ModelContext& context) {
    // Studio profile pictures that are neither RGB nor XYZ get their own template only in version
    // 1.3. In other versions they fall through to the plain MPEG row of the table, without a
    // sub-descriptor.
    if (context.family() == EssenceFamily::mpeg && context.metadata.isMPEG4StudioProfile()) {
        if (context.isRGBOrXYZ())
            return {makeMPEGRGBADescriptor, context.isVersion1_3(), makeMPEG4SubDescriptor};
        if (context.isVersion1_3())
            return {makeMPEGCDCIDescriptor, true, makeMPEG4SubDescriptor};
    }
    // Must come before the lookup, as the AVC row would add a sub-descriptor and container
    // constraints. Setting `forceAVCSubDescriptor` sends AVC-Intra to that row after all.
    if (context.isAVCIntra && !context.forceAVCSubDescriptor)
        return {makeMPEGVideoDescriptor};
    return requireRow(familyTemplates, &FamilyTemplate::family, context.family(), "supported essence format").parts;
}

} // namespace vexa
