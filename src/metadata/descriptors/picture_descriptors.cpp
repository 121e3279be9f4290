/*
 * Defines the MXF picture descriptors: the general one and those for CDCI, RGBA and MPEG video.
 * Each has a set key and a table that ties its property types to local tags and item labels, and
 * its factory constructor hands both to the SetFactory base. Nearly all the tags are fixed numbers
 * written out here, so a changed tag alters what is written or recognized in files. The create
 * functions return new, empty descriptors and do not use the tables.
 */
#include "vexa/metadata/descriptors/descriptor_factories.h"

namespace vexa {
namespace {

using Picture = PictureDescriptor;
// In the table below, the tags 0x3201 to 0x321A are all taken, without a gap, though not in order.
// Rows for height and width need care: the height has the lower tag in each pair, as with 0x3202
// for the stored height and 0x3203 for the stored width, whichever row comes first. The X offset
// likewise comes before the Y offset, 0x3206 before 0x3207. Exchanged tags would still compile.
constexpr KLVKey pictureDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.27.00"_ul;
// The active area has fixed tags inside the dynamic range; the model coder allocates around them.
constexpr std::array pictureDescriptorTable{
    row<Picture::SignalStandardProperty>(0x3215, "06.0e.2b.34.01.01.01.05.04.05.01.13.00.00.00.00"_ul),
    row<Picture::FrameLayoutProperty>(0x320C, "06.0e.2b.34.01.01.01.01.04.01.03.01.04.00.00.00"_ul),
    row<Picture::StoredWidthProperty>(0x3203, "06.0e.2b.34.01.01.01.01.04.01.05.02.02.00.00.00"_ul),
    row<Picture::StoredHeightProperty>(0x3202, "06.0e.2b.34.01.01.01.01.04.01.05.02.01.00.00.00"_ul),
    row<Picture::StoredF2OffsetProperty>(0x3216, "06.0e.2b.34.01.01.01.05.04.01.03.02.08.00.00.00"_ul),
    row<Picture::SampledWidthProperty>(0x3205, "06.0e.2b.34.01.01.01.01.04.01.05.01.08.00.00.00"_ul),
    row<Picture::SampledHeightProperty>(0x3204, "06.0e.2b.34.01.01.01.01.04.01.05.01.07.00.00.00"_ul),
    row<Picture::SampledXOffsetProperty>(0x3206, "06.0e.2b.34.01.01.01.01.04.01.05.01.09.00.00.00"_ul),
    row<Picture::SampledYOffsetProperty>(0x3207, "06.0e.2b.34.01.01.01.01.04.01.05.01.0a.00.00.00"_ul),
    row<Picture::DisplayHeightProperty>(0x3208, "06.0e.2b.34.01.01.01.01.04.01.05.01.0b.00.00.00"_ul),
    row<Picture::DisplayWidthProperty>(0x3209, "06.0e.2b.34.01.01.01.01.04.01.05.01.0c.00.00.00"_ul),
    row<Picture::DisplayXOffsetProperty>(0x320A, "06.0e.2b.34.01.01.01.01.04.01.05.01.0d.00.00.00"_ul),
    row<Picture::DisplayYOffsetProperty>(0x320B, "06.0e.2b.34.01.01.01.01.04.01.05.01.0e.00.00.00"_ul),
    row<Picture::ActiveHeightProperty>(0x8041, "06.0e.2b.34.01.01.01.0e.04.01.05.01.13.00.00.00"_ul),
    row<Picture::ActiveWidthProperty>(0x8042, "06.0e.2b.34.01.01.01.0e.04.01.05.01.14.00.00.00"_ul),
    row<Picture::ActiveXOffsetProperty>(0x8043, "06.0e.2b.34.01.01.01.0e.04.01.05.01.15.00.00.00"_ul),
    row<Picture::ActiveYOffsetProperty>(0x8044, "06.0e.2b.34.01.01.01.0e.04.01.05.01.16.00.00.00"_ul),
    row<Picture::DisplayF2OffsetProperty>(0x3217, "06.0e.2b.34.01.01.01.05.04.01.03.02.07.00.00.00"_ul),
    row<Picture::AspectRatioProperty>(0x320E, "06.0e.2b.34.01.01.01.01.04.01.01.01.01.00.00.00"_ul),
    row<Picture::ActiveFormatDescriptorProperty>(0x3218, "06.0e.2b.34.01.01.01.05.04.01.03.02.09.00.00.00"_ul),
    row<Picture::VideoLineMapProperty>(0x320D, "06.0e.2b.34.01.01.01.02.04.01.03.02.05.00.00.00"_ul),
    row<Picture::AlphaTransparencyProperty>(0x320F, "06.0e.2b.34.01.01.01.02.05.20.01.02.00.00.00.00"_ul),
    row<Picture::CaptureGammaProperty>(0x3210, "06.0e.2b.34.01.01.01.02.04.01.02.01.01.01.02.00"_ul),
    row<Picture::ImageAlignmentOffsetProperty>(0x3211, "06.0e.2b.34.01.01.01.02.04.18.01.01.00.00.00.00"_ul),
    row<Picture::ImageStartOffsetProperty>(0x3213, "06.0e.2b.34.01.01.01.02.04.18.01.02.00.00.00.00"_ul),
    row<Picture::ImageEndOffsetProperty>(0x3214, "06.0e.2b.34.01.01.01.02.04.18.01.03.00.00.00.00"_ul),
    row<Picture::FieldDominanceProperty>(0x3212, "06.0e.2b.34.01.01.01.02.04.01.03.01.06.00.00.00"_ul),
    row<Picture::PictureEssenceCodingProperty>(0x3201, "06.0e.2b.34.01.01.01.02.04.01.06.01.00.00.00.00"_ul),
    row<Picture::CodingEquationsProperty>(0x321A, "06.0e.2b.34.01.01.01.02.04.01.02.01.01.03.01.00"_ul),
    row<Picture::ColourPrimariesProperty>(0x3219, "06.0e.2b.34.01.01.01.09.04.01.02.01.01.06.01.00"_ul),
};

using CDCI = CDCIPictureDescriptor;
// This key and those of the general and RGBA descriptors differ in the fifteenth byte alone: 27
// for the general one, 28 here and 29 for RGBA.
constexpr KLVKey cdciPictureDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.28.00"_ul;
// The tags run from 0x3301 to 0x330B with 0x330A left out, and the rows are not in tag order. Tags
// and labels do not rise together either: 0x3301 has a label ending in 03.0a.00.00.00, while
// 0x3304 has one ending in 03.03.00.00.00. Neither can therefore be worked out from the other.
constexpr std::array cdciPictureDescriptorTable{
    row<CDCI::ComponentDepthProperty>(0x3301, "06.0e.2b.34.01.01.01.02.04.01.05.03.0a.00.00.00"_ul),
    row<CDCI::HorizontalSubsamplingProperty>(0x3302, "06.0e.2b.34.01.01.01.01.04.01.05.01.05.00.00.00"_ul),
    row<CDCI::VerticalSubsamplingProperty>(0x3308, "06.0e.2b.34.01.01.01.02.04.01.05.01.10.00.00.00"_ul),
    row<CDCI::ColourSitingProperty>(0x3303, "06.0e.2b.34.01.01.01.01.04.01.05.01.06.00.00.00"_ul),
    row<CDCI::ReversedByteOrderProperty>(0x330B, "06.0e.2b.34.01.01.01.05.03.01.02.01.0a.00.00.00"_ul),
    row<CDCI::PaddingBitsProperty>(0x3307, "06.0e.2b.34.01.01.01.02.04.18.01.04.00.00.00.00"_ul),
    row<CDCI::AlphaSamplingDepthProperty>(0x3309, "06.0e.2b.34.01.01.01.02.04.01.05.03.07.00.00.00"_ul),
    row<CDCI::BlackReferenceLevelProperty>(0x3304, "06.0e.2b.34.01.01.01.01.04.01.05.03.03.00.00.00"_ul),
    row<CDCI::WhiteReferenceLevelProperty>(0x3305, "06.0e.2b.34.01.01.01.01.04.01.05.03.04.00.00.00"_ul),
    row<CDCI::ColourRangeProperty>(0x3306, "06.0e.2b.34.01.01.01.02.04.01.05.03.05.00.00.00"_ul),
};

using RGBA = RGBAPictureDescriptor;
// The short alias above exists in this file's unnamed namespace, so it does not clash with the
// same name in other source files.
constexpr KLVKey rgbaPictureDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.29.00"_ul;
// In both pairs of reference levels the maximum has the lower tag: 0x3406 and 0x3407 for the
// components, 0x3408 and 0x3409 for alpha. The order is the reverse of the CDCI table, where black
// at 0x3304 comes before white at 0x3305. The tag 0x3402 is not used here.
constexpr std::array rgbaPictureDescriptorTable{
    row<RGBA::ComponentMaxReferenceLevelProperty>(0x3406, "06.0e.2b.34.01.01.01.05.04.01.05.03.0b.00.00.00"_ul),
    row<RGBA::ComponentMinReferenceLevelProperty>(0x3407, "06.0e.2b.34.01.01.01.05.04.01.05.03.0c.00.00.00"_ul),
    row<RGBA::AlphaMaxReferenceLevelProperty>(0x3408, "06.0e.2b.34.01.01.01.05.04.01.05.03.0d.00.00.00"_ul),
    row<RGBA::AlphaMinReferenceLevelProperty>(0x3409, "06.0e.2b.34.01.01.01.05.04.01.05.03.0e.00.00.00"_ul),
    row<RGBA::ScanningDirectionProperty>(0x3405, "06.0e.2b.34.01.01.01.05.04.01.04.04.01.00.00.00"_ul),
    row<RGBA::PixelLayoutProperty>(0x3401, "06.0e.2b.34.01.01.01.02.04.01.05.03.06.00.00.00"_ul),
    row<RGBA::PaletteProperty>(0x3403, "06.0e.2b.34.01.01.01.02.04.01.05.03.08.00.00.00"_ul),
    row<RGBA::PaletteLayoutProperty>(0x3404, "06.0e.2b.34.01.01.01.02.04.01.05.03.09.00.00.00"_ul),
};

// In the table below, tags and labels rise together at first: 0x8000 goes with 02 in the
// fourteenth byte and 0x8007 with 09. The last two cross over, 0x8008 going with 0b and 0x8009
// with 0a, so do not put them in step. These tags do not overlap the active area's 0x8041 to
// 0x8044.
constexpr KLVKey mpegVideoDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.51.00"_ul;
// Fixed tags inside the dynamic range, shared with the video sub-descriptors: a header that holds two such sets can be
// written only with preset tags.
constexpr std::array mpegVideoDescriptorTable{
    row<MPEGVideoDescriptor::SingleSequenceProperty>(0x8000, "06.0e.2b.34.01.01.01.05.04.01.06.02.01.02.00.00"_ul),
    row<MPEGVideoDescriptor::ConstantBFramesProperty>(0x8001, "06.0e.2b.34.01.01.01.05.04.01.06.02.01.03.00.00"_ul),
    row<MPEGVideoDescriptor::CodedContentTypeProperty>(0x8002, "06.0e.2b.34.01.01.01.05.04.01.06.02.01.04.00.00"_ul),
    row<MPEGVideoDescriptor::LowDelayProperty>(0x8003, "06.0e.2b.34.01.01.01.05.04.01.06.02.01.05.00.00"_ul),
    row<MPEGVideoDescriptor::ClosedGOPProperty>(0x8004, "06.0e.2b.34.01.01.01.05.04.01.06.02.01.06.00.00"_ul),
    row<MPEGVideoDescriptor::IdenticalGOPProperty>(0x8005, "06.0e.2b.34.01.01.01.05.04.01.06.02.01.07.00.00"_ul),
    row<MPEGVideoDescriptor::MaxGOPProperty>(0x8006, "06.0e.2b.34.01.01.01.05.04.01.06.02.01.08.00.00"_ul),
    row<MPEGVideoDescriptor::BPictureCountProperty>(0x8007, "06.0e.2b.34.01.01.01.05.04.01.06.02.01.09.00.00"_ul),
    row<MPEGVideoDescriptor::BitRateProperty>(0x8008, "06.0e.2b.34.01.01.01.05.04.01.06.02.01.0b.00.00"_ul),
    row<MPEGVideoDescriptor::ProfileAndLevelProperty>(0x8009, "06.0e.2b.34.01.01.01.05.04.01.06.02.01.0a.00.00"_ul),
};

} // namespace

// The general descriptor uses SetFactory, not AbstractSetFactory, so it is a set in its own right
// and has a create function.
PictureDescriptorFactory::PictureDescriptorFactory() : SetFactory(pictureDescriptorKey, pictureDescriptorTable) {}

// Uses new in a member so that a constructor that is not public can be reached, which
// std::make_shared could not do.
std::shared_ptr<PictureDescriptor> PictureDescriptor::create() {
    return std::shared_ptr<PictureDescriptor>(new PictureDescriptor);
}

// Passes on the CDCI table alone; the general picture items are listed once, in the table above,
// and are not repeated here.
CDCIPictureDescriptorFactory::CDCIPictureDescriptorFactory()
    : SetFactory(cdciPictureDescriptorKey, cdciPictureDescriptorTable) {}

std::shared_ptr<CDCIPictureDescriptor> CDCIPictureDescriptor::create() {
    return std::shared_ptr<CDCIPictureDescriptor>(new CDCIPictureDescriptor);
}

// The key and the table have separate names, so both must be changed together when this is copied
// for another descriptor.
RGBAPictureDescriptorFactory::RGBAPictureDescriptorFactory()
    : SetFactory(rgbaPictureDescriptorKey, rgbaPictureDescriptorTable) {}

std::shared_ptr<RGBAPictureDescriptor> RGBAPictureDescriptor::create() {
    return std::shared_ptr<RGBAPictureDescriptor>(new RGBAPictureDescriptor);
}

// Two of the fixed-tag tables meet the dynamic range, this one and the general picture table, so a
// change to either must be checked against tags given out at run time.
MPEGVideoDescriptorFactory::MPEGVideoDescriptorFactory()
    : SetFactory(mpegVideoDescriptorKey, mpegVideoDescriptorTable) {}

// Every call returns a separate object with one owner; none of the MPEG items is set here.
std::shared_ptr<MPEGVideoDescriptor> MPEGVideoDescriptor::create() {
    return std::shared_ptr<MPEGVideoDescriptor>(new MPEGVideoDescriptor);
}

} // namespace vexa
