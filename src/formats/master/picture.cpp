/*
 * Fills the picture fields of a record from a picture descriptor. Geometry, colour labels and
 * components are read in the same way for each family; then a table picks the reader for the
 * coding values of the family at hand. That reader relies on the earlier steps, since bit rates
 * and profiles may be derived from size, scanning, subsampling and depth. The essence format, edit
 * rate, duration and origin must be in the record beforehand.
 */
#include "formats/master/readers.h"

#include "formats/copy_if_present.h"
#include "formats/look_up_tables.h"
#include "formats/positions.h"
#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/picture/d10.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/formats/picture/dv.h"
#include "vexa/formats/picture/gw_proxy.h"
#include "vexa/formats/picture/prores.h"
#include "vexa/formats/picture/raw.h"
#include "vexa/formats/picture/rvel.h"
#include "vexa/formats/picture/uncompressed.h"
#include "vexa/formats/picture/vc3.h"
#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/metadata/descriptors/rgba_picture_descriptor.h"
#include "vexa/metadata/sub_descriptors/ulvo_sub_descriptors.h"
#include "vexa/mxf/system/gwproxy_handler.h"
#include "vexa/util/timecode_base.h"

namespace vexa {
namespace {

using Record = VEXADefaultMetadata;
using Picture = PictureDescriptor;

void readGeometry(Record& record, const Picture& picture) {
    record.aspectRatio = picture.getAspectRatio();
    // Any other layout, such as separate fields, counts as not progressive.
    record.progressive = picture.getFrameLayout() == FrameLayout::fullFrame;
    // The display size starts as the stored size, then takes the sampled and at last the display
    // values, each dimension by itself. A picture stored as 1920x1088 with a display height of
    // 1080 and no other sizes ends as 1920x1080. The order matters, as the last value present
    // wins.
    record.displaySize = record.storedSize = {picture.getStoredWidth(), picture.getStoredHeight()};
    copyIfPresent(record.displaySize.first, picture, &Picture::hasSampledWidth, &Picture::getSampledWidth);
    copyIfPresent(record.displaySize.second, picture, &Picture::hasSampledHeight, &Picture::getSampledHeight);
    copyIfPresent(record.displaySize.first, picture, &Picture::hasDisplayWidth, &Picture::getDisplayWidth);
    copyIfPresent(record.displaySize.second, picture, &Picture::hasDisplayHeight, &Picture::getDisplayHeight);
    copyIfPresent(record.activeSize.first, picture, &Picture::hasActiveWidth, &Picture::getActiveWidth);
    copyIfPresent(record.activeSize.second, picture, &Picture::hasActiveHeight, &Picture::getActiveHeight);
    const auto& lines = picture.getVideoLineMap();
    // The map may have fewer than two entries, and a missing one becomes 0: a map of just 21 gives
    // {21, 0}.
    record.videoLineMap = {lines.empty() ? 0 : lines[0], lines.size() < 2 ? 0 : lines[1]};
}

void readColourLabels(Record& record, const Picture& picture) {
    copyIfPresent(record.transferCharacteristic, picture, &Picture::hasCaptureGamma, &Picture::getCaptureGamma);
    copyIfPresent(record.colourPrimaries, picture, &Picture::hasColourPrimaries, &Picture::getColourPrimaries);
    copyIfPresent(record.codingEquations, picture, &Picture::hasCodingEquations, &Picture::getCodingEquations);
}

void readComponents(Record& record, const CDCIPictureDescriptor& picture) {
    using CDCI = CDCIPictureDescriptor;
    record.componentDepth = picture.getComponentDepth();
    record.subsampling.first = picture.getHorizontalSubsampling();
    copyIfPresent(record.subsampling.second, picture, &CDCI::hasVerticalSubsampling, &CDCI::getVerticalSubsampling);
    copyIfPresent(record.alphaSamplingDepth, picture, &CDCI::hasAlphaSamplingDepth, &CDCI::getAlphaSamplingDepth);
}

// Compares the codes of the first three components and ignores their depths, so the depth of 0
// used to build the pattern does not matter.
bool holdsXYZ(const RGBALayout& layout) {
    const RGBALayout xyz = rgbaPixelLayout(0, true);
    return std::equal(xyz.components.begin(), xyz.components.begin() + 3, layout.components.begin(),
                      [](const auto& a, const auto& b) { return a.code == b.code; });
}

/// The depth of a layout that the kit would write, else the depth that the white level suggests, else 0.
std::uint32_t componentDepth(const RGBAPictureDescriptor& picture, const RGBALayout& layout, bool isXYZ) {
    // The first component suggests a depth, but the whole layout has to match the one built for
    // that depth. This keeps a layout with mixed depths from passing on its first component alone.
    if (const std::uint32_t depth = layout.components[0].depth; depth != 0 && layout == rgbaPixelLayout(depth, isXYZ))
        return depth;
    // The white level can tell just these two depths apart. Any other depth has to come from the
    // layout.
    for (const std::uint32_t depth : {12U, 10U})
        if (picture.hasComponentMaxReferenceLevel() &&
            picture.getComponentMaxReferenceLevel() == componentMaxRef(depth, isXYZ))
            return depth;
    return 0;
}

void readComponents(Record& record, const RGBAPictureDescriptor& picture) {
    const RGBALayout layout = picture.getPixelLayout();
    record.xyzPictureEssence = holdsXYZ(layout);
    record.rgbPictureEssence = !record.xyzPictureEssence;
    record.componentDepth = componentDepth(picture, layout, record.xyzPictureEssence);
    // RGB and XYZ pictures carry three full components for each pixel, so the descriptor is not
    // asked for subsampling.
    record.subsampling = subsampling444;
}

// Picks the reader by the class of the descriptor. A descriptor that is neither CDCI nor RGBA is
// accepted for two families, whose component fields then stay as they were; for the rest it is an
// error.
void readAnyComponents(Record& record, const Picture& picture) {
    if (const auto* cdci = dynamic_cast<const CDCIPictureDescriptor*>(&picture))
        readComponents(record, *cdci);
    else if (const auto* rgba = dynamic_cast<const RGBAPictureDescriptor*>(&picture))
        readComponents(record, *rgba);
    else
        util::check(isOneOf(essenceFamily(record.essenceFormat), EssenceFamily::ulvoRaw, EssenceFamily::rvel),
                    "model has appropriate PictureDescriptor");
}

// The lookup is a template argument, so that each family gets a plain function which fits the read
// pointer of CodingReader.
template <std::uint32_t (*bitRateOf)(const KLVKey&)>
void readBitRateFromContainer(Record& record, const Picture& picture) {
    record.bitRate = bitRateOf(picture.getEssenceContainer());
}

template <std::uint16_t (*profileOf)(const KLVKey&)>
void readProfileFromCoding(Record& record, const Picture& picture) {
    util::check(picture.hasPictureEssenceCoding(), "PictureDescriptor has pictureEssenceCoding");
    record.profileAndLevel = profileOf(picture.getPictureEssenceCoding());
}

// The bit rate does not come from the descriptor. The decoder information is merely required to be
// present; its content is not read here.
void readGWProxyCoding(Record& record, const Picture& picture) {
    record.bitRate = getGWProxyBitRate();
    util::check(picture.hasDarkProperty(decoderSpecificInfoKey), "PictureDescriptor has decoderSpecificInfo");
}

/// An edit rate of no pictures a second, such as 0/1, gives a bit rate of 0. A negative rate would give a meaningless
/// one and a zero denominator cannot be divided by, so those are refused as elsewhere.
void checkNonNegativeEditRate(MXFRational rate) {
    // A rate of 0/1 is tested as 1/1 and passes, while 0/0 is tested as 1/0 and still fails.
    checkPositiveEditRate(rate.numerator == 0 ? MXFRational{1, rate.denominator} : rate);
}

void readUncompressedBitRate(Record& record, const Picture&) {
    checkNonNegativeEditRate(record.editRate);
    const std::int64_t frameSize =
        uncompressedFrameSize(record.displaySize, record.subsampling, record.progressive, record.componentDepth);
    // Bytes of a frame times 8 times frames a second: 4147200 bytes at 25/1 give 829440000. The
    // 64-bit frame size keeps the product from overflowing before the cast.
    record.bitRate = static_cast<std::uint32_t>(8 * frameSize * roundedUpRate(record.editRate));
}

struct CodingReader {
    EssenceFamily family;
    void (*read)(Record&, const Picture&);
};

// A family without a row here makes readPicture fail, so a new family needs one. MPEG and AVC
// share a reader, which tells them apart by the record's essence format.
constexpr CodingReader codingReaders[] = {
    {EssenceFamily::d10, readBitRateFromContainer<d10BitRateForContainer>},
    {EssenceFamily::dv, readBitRateFromContainer<dvBitRateForContainer>},
    {EssenceFamily::mpeg, readMPEGCoding},
    {EssenceFamily::gwProxy, readGWProxyCoding},
    {EssenceFamily::ulvoRaw, readProfileFromCoding<rawProfileAndLevel>},
    {EssenceFamily::avc, readMPEGCoding},
    {EssenceFamily::vc3, readProfileFromCoding<vc3CompressionID>},
    {EssenceFamily::proRes, readProfileFromCoding<proResProfile>},
    {EssenceFamily::uncompressed, readUncompressedBitRate},
    {EssenceFamily::rvel, readProfileFromCoding<rvelProfileAndLevel>},
    {EssenceFamily::hevc, readHEVCCoding},
};

// Appends the tables that are present, in the order of their numbers. Gaps close up, so a
// descriptor with tables 1 and 3 gives two neighbouring entries, and the position does not tell
// the table number.
void readLookUpTables(Record& record, const Picture& picture) {
    const auto look = findSubDescriptor<UlvoLookControlSubDescriptor>(picture);
    for (const LUTProperty& table : lutProperties)
        if (look && std::invoke(table.has, *look))
            record.ulvoKWTLLutData.push_back(std::invoke(table.get, *look));
}

} // namespace

void readPicture(Record& record, const Picture& picture) {
    // The roll-out is what remains of the container after the origin and the duration: 1100 -
    // (1000 + 50) = 50. With an unknown duration there is nothing to subtract, and the field keeps
    // its value. The helpers wrap, because extreme numbers from a file would otherwise overflow
    // signed arithmetic, which is undefined.
    if (picture.hasContainerDuration() && record.duration != unknownDuration)
        record.rollOut =
            util::wrappingDifference(picture.getContainerDuration(), util::wrappingSum(record.duration, record.origin));
    // This goes before the coding readers, which use the display size and scanning. The components
    // follow for the same reason: the uncompressed bit rate needs their depth and subsampling.
    readGeometry(record, picture);
    readColourLabels(record, picture);
    readAnyComponents(record, picture);
    requireRow(codingReaders, &CodingReader::family, essenceFamily(record.essenceFormat), "valid essence format")
        .read(record, picture);
    readLookUpTables(record, picture);
}

} // namespace vexa
