/*
 * Checks which picture descriptor the metadata model holds for a given format and settings. The
 * tests share one path: sampleMetadata supplies a record, the test alters it, Model builds the
 * sets from it, and picture() returns the first sub descriptor of the source package. Each change
 * is followed by a newly built Model, since the sets are made in its constructor. The large table
 * flattens a descriptor to one line of text through summary, while the smaller tests look at
 * classes, sub descriptors and single properties.
 */
#include "formats/model_access.h"
#include "support/failure.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/picture/presets.h"
#include "vexa/metadata/descriptors/mpeg_video_descriptor.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/descriptors/rgba_picture_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mpeg4_video_sub_descriptor.h"
#include "vexa/util/text.h"

#include <sstream>
#include <typeindex>

namespace vexa {
namespace {

using Format = VEXAEssenceFormat;
using Record = VEXADefaultMetadata;
using test::as;
using test::Model;
using test::sampleMetadata;

/// The values that differ between formats, as one line.
std::string summary(const PictureDescriptor& picture) {
    // Optional properties are read only after their has method says yes, so a descriptor without
    // them gives a shorter line. The gwProxy row shows the minimum: stored size, line map and
    // coding.
    std::ostringstream line;
    line << "stored " << picture.getStoredWidth() << 'x' << picture.getStoredHeight();
    // The display width answers for the whole group: when it is present, the sampled size, display
    // height and offsets are read without further questions.
    if (picture.hasDisplayWidth())
        line << " sampled " << picture.getSampledWidth() << 'x' << picture.getSampledHeight() << " display "
             << picture.getDisplayWidth() << 'x' << picture.getDisplayHeight() << '@' << picture.getDisplayXOffset()
             << ',' << picture.getDisplayYOffset();
    if (picture.hasActiveWidth())
        line << " active @" << picture.getActiveXOffset() << ',' << picture.getActiveYOffset();
    line << (picture.hasFieldDominance() ? " fields" : "") << " lines " << picture.getVideoLineMap().at(0) << ','
         << picture.getVideoLineMap().at(1);
    // Unary plus promotes a byte-sized value to int, because a stream would print an unsigned char
    // as a character. Of the gamma label, only byte 13 is shown.
    if (picture.hasSignalStandard())
        line << " signal " << +picture.getSignalStandard() << " gamma " << +picture.getCaptureGamma()[13];
    // The cast gives null for a descriptor that is not CDCI, and the depth, subsampling and siting
    // are then left out, as they are in the row with xyzPictureEssence.
    if (const auto* cdci = dynamic_cast<const CDCIPictureDescriptor*>(&picture); cdci && cdci->hasColourSiting())
        line << " depth " << cdci->getComponentDepth() << " sub " << cdci->getHorizontalSubsampling() << ','
             << cdci->getVerticalSubsampling() << " siting " << +cdci->getColourSiting();
    // Only bytes 12 to 15 of the 16-byte label are shown, so two formats can end alike: the d10
    // and uncompressed rows both expect 01020101.
    return line.str() + " coding " + util::toHex(ByteSpan(picture.getPictureEssenceCoding().bytes).last(4));
}

// The display offset tells where the spare lines lie. In the d10 rows they are all above the
// picture: 304 - 288 = 16 and 256 - 243 = 13.
TEST(PictureDescriptors, EachFamilyHasItsValues) {
    const struct {
        Format::Enum format;
        // A plain function pointer, so the lambda of a row cannot capture; it works on the record
        // it is given.
        void (*change)(Record&);
        const char* summary;
    } cases[] = {
        {Format::d10, [](Record&) {},
         "stored 720x304 sampled 720x304 display 720x288@0,16 fields lines 7,320 signal 1 gamma 1 "
         "depth 8 sub 2,1 siting 0 coding 01020101"},
        {Format::d10, [](Record& m) { m.editRate = rate29_97; },
         "stored 720x256 sampled 720x256 display 720x243@0,13 fields lines 7,270 signal 1 gamma 2 "
         "depth 8 sub 2,1 siting 0 coding 01020102"},
        {Format::dvAES3, [](Record&) {},
         "stored 720x288 sampled 720x288 display 720x288@0,0 fields lines 23,335 signal 1 gamma 1 "
         "depth 8 sub 2,2 siting 5 coding 02010200"},
        {Format::dvAES3, [](Record& m) { m.editRate = rate29_97; },
         "stored 720x240 sampled 720x240 display 720x240@0,0 fields lines 23,285 signal 1 gamma 2 "
         "depth 8 sub 4,1 siting 0 coding 02010100"},
        {Format::mpegAES3, [](Record& m) { m.displaySize = {}, m.profileAndLevel = 0x44; },
         "stored 1440x544 sampled 1440x540 display 1440x540@0,0 fields lines 21,584 signal 4 gamma 2 "
         "depth 8 sub 2,2 siting 6 coding 01030300"},
        {Format::gwProxy, [](Record&) {}, "stored 352x288 lines 23,336 coding 01200204"},
        {Format::ulvoRawAES3,
         [](Record& m) {
             // With a stored width but a zero height, the height is derived as 2204. The display
             // is centred in the stored picture: (4100 - 4096) / 2 = 2 and (2204 - 2160) / 2 = 22.
             m.displaySize = {}, m.profileAndLevel = 0, m.storedSize = {4100, 0};
         },
         "stored 4100x2204 sampled 4100x2204 display 4096x2160@2,22 lines 42,0 coding 02030201"},
        {Format::avcAES3,
         [](Record& m) {
             // An active area taller than the display gives a negative offset: (1920 - 1888) / 2 =
             // 16 but (1080 - 1088) / 2 = -4, so the offsets must be signed.
             m.activeSize = {1888, 1088};
         },
         "stored 1920x1088 sampled 1920x1080 display 1920x1080@0,0 active @16,-4 lines 42,0 signal 4 gamma 2 "
         "depth 8 sub 2,2 siting 6 coding 01314001"},
        {Format::vc3AES3, [](Record& m) { m.profileAndLevel = 1259; },
         "stored 1440x1080 sampled 1920x1080 display 1920x1080@0,0 lines 42,0 signal 4 gamma 2 "
         "depth 8 sub 2,1 siting 0 coding 71190000"},
        {Format::vc3AES3, [](Record& m) { m.profileAndLevel = 1256, m.xyzPictureEssence = true; },
         "stored 1920x1080 sampled 1920x1080 display 1920x1080@0,0 lines 42,0 signal 4 gamma 7 coding 71160000"},
        {Format::proResAES3,
         [](Record& m) {
             // The display size also becomes the stored and sampled size. With 720 lines the line
             // map starts at 26 and the signal standard is 5, against 42 and 4 in the vc3 rows.
             m.profileAndLevel = 5, m.displaySize = {1280, 720};
         },
         "stored 1280x720 sampled 1280x720 display 1280x720@0,0 lines 26,0 signal 5 gamma 2 "
         "depth 10 sub 1,1 siting 0 coding 03060500"},
        {Format::uncompressedAES3, [](Record& m) { m.componentDepth = 0; },
         "stored 720x304 sampled 720x304 display 720x288@0,16 fields lines 7,320 signal 1 gamma 2 "
         "depth 8 sub 2,1 siting 0 coding 01020101"},
        {Format::rvelAES3,
         [](Record& m) {
             // The active offset counts from the display, not from the stored picture: (1080 -
             // 800) / 2 = 140, where the stored height would give 148.
             m.activeSize = {1920, 800};
         },
         "stored 1936x1096 sampled 1936x1096 display 1920x1080@8,8 active @0,140 lines 42,0 coding 02060601"},
        {Format::rvelAES3,
         [](Record& m) {
             // A stored width below the display width is kept as given, and the centring formula
             // then goes negative: (1900 - 1920) / 2 = -10.
             m.storedSize = {1900, 1080};
         },
         "stored 1900x1080 sampled 1900x1080 display 1920x1080@-10,0 lines 42,0 coding 02060601"},
        {Format::hevcAES3,
         [](Record& m) {
             // At this size the signal standard is present with the value 0, not absent, so the
             // line keeps its signal part.
             m.displaySize = {3840, 2160};
         },
         "stored 3840x2160 sampled 3840x2160 display 3840x2160@0,0 lines 42,0 signal 0 gamma 2 "
         "depth 10 sub 2,2 siting 6 coding 01412001"},
    };
    for (const auto& row : cases) {
        const auto metadata = sampleMetadata(row.format);
        // The change has to come before the model is built, as the constructor of Model turns the
        // record into sets.
        row.change(*metadata);
        const Model model(metadata);
        EXPECT_EQ(summary(model.picture<PictureDescriptor>()), row.summary);
        EXPECT_EQ(model.picture<PictureDescriptor>().getAspectRatio(), metadata->aspectRatio);
        EXPECT_EQ(model.picture<PictureDescriptor>().getSampleRate(), metadata->editRate);
    }
    // A label that names no DV container fails a check; no default descriptor is returned for it.
    EXPECT_CHECK_FAILS(createDVDescriptor("06.0e.2b.34.04.01.01.01.0d.01.03.01.02.02.60.01"_ul, 0x103),
                       "supported DV essence container");
}

// RGB gives an RGBA descriptor in both versions. Without RGB, 0x103 gives a CDCI descriptor with a
// sub descriptor for the level, while 0x102 keeps the MPEG descriptor and has none.
TEST(PictureDescriptors, TheStudioProfileDependsOnVersionAndComponents) {
    const struct {
        std::uint16_t version;
        bool rgb;
        std::type_index type;
        // Whether the multiple descriptor itself refers to generic sub descriptors, which in these
        // rows depends on the version alone.
        bool hasConstraints;
        int level;
    } cases[] = {
        {0x103, true, typeid(RGBAPictureDescriptor), true, 0xE2},
        {0x102, true, typeid(RGBAPictureDescriptor), false, 0xE2},
        {0x103, false, typeid(CDCIPictureDescriptor), true, 0xE2},
        {0x102, false, typeid(MPEGVideoDescriptor), false, 0},
    };
    for (const auto& row : cases) {
        const auto metadata = sampleMetadata(Format::mpegAES3);
        metadata->mpeg4StudioProfile = true;
        // Zero leaves the level to be derived from the picture values; the rows that have a sub
        // descriptor expect 0xE2.
        metadata->profileAndLevel = 0;
        metadata->displaySize = {1440, 540};
        metadata->version = row.version;
        metadata->rgbPictureEssence = row.rgb;
        const Model model(metadata);
        auto& picture = model.picture<PictureDescriptor>();
        // Applied to a reference, typeid gives the exact class of the object. The dynamic_cast in
        // picture() would also accept a derived class, so it could not tell the rows apart.
        EXPECT_EQ(std::type_index(typeid(picture)), row.type);
        EXPECT_EQ(model.multiple().hasGenericSubDescriptors(), row.hasConstraints);
        // The sub descriptor is fetched only if there is one; 0 in the table stands for its
        // absence.
        EXPECT_EQ(picture.hasGenericSubDescriptors()
                      ? as<MPEG4VideoSubDescriptor>(picture.getGenericSubDescriptorAt(0)).getProfileAndLevel()
                      : 0,
                  row.level);
    }
}

TEST(PictureDescriptors, AVCIntraHasASubDescriptorOnlyOnRequest) {
    const auto metadata = sampleMetadata(Format::avcAES3);
    metadata->progressive = false;
    metadata->displaySize = {1920, 540};
    // Builds a fresh model at each call and holds the record by reference, so the second call sees
    // the new maxGOP. The argument true forces the AVC sub descriptor.
    const auto flags = [&] {
        const Model model(metadata, true);
        const auto& avc = as<AVCVideoSubDescriptor>(model.picture().getGenericSubDescriptorAt(0));
        return Bytes{avc.getCodedContentKind(), avc.getSequenceParameterSetFlag(), avc.getPictureParameterSetFlag()};
    };
    EXPECT_EQ(flags(), (Bytes{2, 0x30, 0x20}));
    // A maxGOP of 1 raises the content kind from 2 to 3 and turns the sequence flag from 0x30 into
    // 0x20; the picture flag stays.
    metadata->maxGOP = 1;
    EXPECT_EQ(flags(), (Bytes{3, 0x20, 0x20}));

    // Same record, still with maxGOP 1, but nothing forced: the sub descriptor is gone and the
    // descriptor does not carry the maxGOP either.
    const Model plain(metadata);
    EXPECT_FALSE(plain.picture<MPEGVideoDescriptor>().hasMaxGOP());
    EXPECT_FALSE(plain.picture().hasGenericSubDescriptors());
    EXPECT_TRUE(plain.preface->getRIPPresent());
}

TEST(PictureDescriptors, UncompressedPicturesDeclareTheirShape) {
    const auto metadata = sampleMetadata(Format::uncompressedAES3);
    // The descriptor belongs to the temporary model, which lives until the end of the full
    // expression; a reference kept beyond that would dangle.
    EXPECT_EQ(Model(metadata).picture().getActiveFormatDescriptor(), 0x44);
    // For 4:3 the expected value loses bit 0x04 and keeps the rest: 0x44 becomes 0x40.
    metadata->aspectRatio = {4, 3};
    EXPECT_EQ(Model(metadata).picture().getActiveFormatDescriptor(), 0x40);
    EXPECT_FALSE(Model(metadata).picture().hasPaddingBits());
}

} // namespace
} // namespace vexa
