/*
 * Tests the way back from a metadata model to the flat record it was built from. Model turns a
 * record into a model, and createVEXAMasterMetadata reads that model into a new record. Some tests
 * compare the two directly, and one first sends the model through KLV bytes with encode and
 * decode. Others edit a finished model and check which value, or which failed expectation, comes
 * out. The order of the records in everyKindOfMaterial matters, because one test takes the last of
 * them.
 */
#include "vexa/formats/master_from_model.h"

#include "formats/model_access.h"
#include "support/failure.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/klv/reader.h"
#include "vexa/klv/writer.h"
#include "vexa/metadata/default_factory.h"
#include "vexa/metadata/descriptive/text_based_dm_framework.h"
#include "vexa/metadata/descriptive/text_based_objects.h"
#include "vexa/metadata/descriptors/aes3_audio_descriptor.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/descriptors/rgba_picture_descriptor.h"
#include "vexa/metadata/model/metadata_root.h"
#include "vexa/metadata/model/model_coder.h"
#include "vexa/metadata/model/model_handler.h"
#include "vexa/metadata/model/model_parser.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/metadata/structure/track.h"
#include "vexa/mxf/header/metadata_coder.h"
#include "vexa/mxf/header/metadata_parser.h"
#include "vexa/util/klv_key_pattern.h"

#include <sstream>

namespace vexa {
namespace {

using Format = VEXAEssenceFormat;
using Record = VEXADefaultMetadata;
using test::as;
using test::componentOf;
using test::Model;
using test::sampleMetadata;

// Reads the model afresh on each call and returns a copy, so a test can edit one model step by
// step and look at the record after each change.
Record recordOf(const Model& model) {
    return as<Record>(createVEXAMasterMetadata(model.preface));
}

// Track 0 of the material package is the timecode track. Changing its rate on the finished model
// leaves the other tracks at the record's edit rate, which shows what the reader takes from the
// timecode alone.
void setTimecodeRate(const Model& model, MXFRational rate) {
    as<TimelineTrack>(model.material().getTrackAt(0)).setEditRate(rate);
}

/// The header metadata as a partition holds it.
std::string encode(const Model& model) {
    // The pieces form a chain that is built from its far end: the model coder turns objects into
    // sets, the set coder turns sets into KLV items, and the writer puts those into the stream.
    // Each is given the one it feeds, so the order of declaration also makes sure that none
    // outlives its target.
    std::ostringstream bytes;
    GenericKLVWriter writer(bytes);
    MXFFormatMetadataCoder setCoder(writer);
    VEXAMetadataFactory factory;
    MXFMetadataModelCoder coder(setCoder, factory);
    // The model goes between the start and end calls, and the stream is read after endMetadata, so
    // that whatever is written at the end is included.
    coder.startMetadata();
    coder.model({model.preface});
    coder.endMetadata();
    return bytes.str();
}

// Runs the chain of encode the other way: the reader hands KLV items to the set parser, that one
// hands sets to the model parser, and finished objects arrive in received. A first root that is
// not a Preface gives null, which createVEXAMasterMetadata refuses; with no roots, at(0) throws.
std::shared_ptr<const Preface> decode(const std::string& bytes) {
    struct : MXFMetadataModelHandler {
        std::vector<std::shared_ptr<MetadataRoot>> roots;
        void startMetadata() override {}
        void endMetadata() override {}
        // Copying the shared pointers keeps the objects alive after the call and, through the
        // returned pointer, after the parsers are gone.
        void model(const std::vector<std::shared_ptr<MetadataRoot>>& objects) override { roots = objects; }
        MXFMetadataModelSize modelSize(const std::vector<std::shared_ptr<MetadataRoot>>&, std::uint8_t) override {
            return {};
        }
    } received;
    VEXAMetadataFactory factory;
    MXFMetadataModelParser parser(received, factory);
    MXFMetadataParser setParser(parser);
    std::istringstream input(bytes);
    GenericKLVReader(&setParser).read(input, 0);
    return std::dynamic_pointer_cast<const Preface>(received.roots.at(0));
}

/// Gives the fields that no default would restore a value of their own.
void stateEverything(Record& m) {
    m.productIdentification = {L"Company", L"Product", {1, 2, 3, 4, 5}, L"1.2", test::CountingUIDGenerator::uid(999)};
    m.sourcePackageName = L"Source";
    m.nrtDescriptiveMetadata = "<x/>";
    m.nrtDescriptiveMetadataSchemaVersion = NRTDMSchemaVersion::Enum{0x21};
    m.activeSize = {1200, 700};
    m.videoLineMap = {11, 12};
    // One byte with a different value in each label is enough to show if two of them are swapped.
    m.transferCharacteristic[15] = 1, m.colourPrimaries[15] = 2, m.codingEquations[15] = 3;
    m.singleSequence = m.constantBFrames = m.lowDelay = m.closedGOP = m.identicalGOP = m.tileUniformSpacingFlag = true;
    // Neighbouring fields get different numbers here and below, so a reader that mixes up two of
    // them gives a different record. The tile widths and heights differ even in length.
    m.bPictureCount = 2, m.decodingDelay = 3, m.maximumRefFrames = 4, m.alphaSamplingDepth = 16;
    m.sequenceParameterSetFlag = 5, m.pictureParameterSetFlag = 6, m.videoParameterSetFlag = 7;
    m.profileTier = 1, m.ctuSize = 2, m.tileColumnsMinus1 = 3, m.tileRowsMinus1 = 4;
    m.tileWidthMinus1 = {5, 6}, m.tileHeightMinus1 = {7};
    // There is one rate for each sound track. Both differ from 48000, the rate used where none is
    // stated, so a lost value cannot pass as a kept one.
    m.audioSamplingRates = {{96000, 1}, {44100, 1}};
    // These entries belong to channels, not to tracks.
    m.fixedChannelStatusData = {{{0xA}}, {{0xB}}};
    m.ancData = m.dropFrame = true;
    m.startTimecode = 1000, m.origin = 4, m.rollOut = 2, m.indexSID = 7, m.bodySID = 8;
    m.ulvoKWTLLutData = {{{1}}, {{2, 3}}};
}

std::vector<std::shared_ptr<Record>> everyKindOfMaterial() {
    std::vector<std::shared_ptr<Record>> all;
    // The records live behind shared pointers, so the returned reference stays valid when the
    // vector grows and moves its elements.
    const auto add = [&](Format::Enum format) -> Record& { return *all.emplace_back(sampleMetadata(format)); };
    for (const auto format :
         {Format::d10, Format::dvAES3, Format::mpegWave, Format::gwProxy, Format::ulvoRawFloat, Format::avcAAC,
          Format::vc3AES3, Format::proResWave, Format::uncompressedAES3, Format::rvelAES3, Format::hevcAES3})
        add(format);
    add(Format::mpegAES3).mpeg4StudioProfile = true, all.back()->profileAndLevel = 0;
    add(Format::mpegAES3).mpeg4StudioProfile = all.back()->xyzPictureEssence = true, all.back()->profileAndLevel = 0;
    // To the right of the comma, all.back() is the record just added, because the comma operator
    // completes its left side first.
    add(Format::vc3AES3).rgbPictureEssence = true, all.back()->profileAndLevel = 1256;
    // Covers material without sound, for which stateEverything still sets sampling rates and
    // channel status data that no track can take.
    add(Format::hevcAES3).channelCount = 0;
    add(Format::proResAES3).duration = unknownDuration;
    // This record must stay last, since DerivesWhatTheModelOnlyImplies fetches it with back() and
    // expects its profile, constraint and bit rate again. The maxGOP of 1 makes it intra-only.
    Record& intra = add(Format::avcAES3);
    intra.maxGOP = 1, intra.profileAndLevel = 0x7A29, intra.profileConstraint = 0x10, intra.bitRate = 111'820'800;
    return all;
}

TEST(MasterFromModel, RebuildsTheSameHeaderMetadataFromItsBytes) {
    for (const auto& metadata : everyKindOfMaterial()) {
        SCOPED_TRACE(metadata->essenceFormat);
        stateEverything(*metadata);
        const std::string written = encode(Model(metadata));
        const auto readBack = createVEXAMasterMetadata(decode(written));
        EXPECT_EQ(readBack->getEssenceFormat(), metadata->essenceFormat);
        // Comparing bytes covers all that the model writes without listing fields. It works only
        // if both models draw the same instance UIDs in the same order. A value that never reaches
        // the model would be missing on both sides and go unnoticed, which is why the next test
        // compares the records themselves.
        EXPECT_EQ(encode(Model(readBack)), written);
    }
}

TEST(MasterFromModel, KeepsEveryFieldThatHEVCUses) {
    const auto given = sampleMetadata(Format::hevcAES3);
    stateEverything(*given);
    // The inner tuples merely group the fields; comparison still goes member by member. The tuples
    // hold copies, so they do not refer to the record passed in. singleSequence, lowDelay and
    // alphaSamplingDepth, which stateEverything also sets, are not part of the comparison.
    const auto fields = [](const Record& m) {
        return std::tuple(std::tuple(m.productIdentification.companyName, m.productIdentification.productName,
                                     m.productIdentification.productVersion, m.productIdentification.versionString,
                                     m.productIdentification.productUID),
                          std::tuple(m.creationDate, m.lastModifiedDate, m.materialPackageUID, m.sourcePackageUID,
                                     m.sourcePackageName, m.nrtDescriptiveMetadata,
                                     m.nrtDescriptiveMetadataSchemaVersion, m.indexSID, m.bodySID),
                          std::tuple(m.displaySize, m.activeSize, m.videoLineMap, m.transferCharacteristic,
                                     m.colourPrimaries, m.codingEquations, m.ulvoKWTLLutData),
                          std::tuple(m.bitRate, m.constantBFrames, m.closedGOP, m.identicalGOP, m.maxGOP,
                                     m.bPictureCount, m.profileAndLevel, m.decodingDelay, m.maximumRefFrames,
                                     m.sequenceParameterSetFlag, m.pictureParameterSetFlag, m.videoParameterSetFlag),
                          std::tuple(m.profileTier, m.ctuSize, m.tileUniformSpacingFlag, m.tileColumnsMinus1,
                                     m.tileRowsMinus1, m.tileWidthMinus1, m.tileHeightMinus1),
                          std::tuple(m.channelCount, m.quantizationBits, m.audioSamplingRates, m.fixedChannelStatusData,
                                     m.ancData, m.dropFrame, m.startTimecode, m.origin, m.rollOut, m.duration));
    };
    EXPECT_EQ(fields(recordOf(Model(given))), fields(*given));
}

TEST(MasterFromModel, DerivesWhatTheModelOnlyImplies) {
    const Record intra = recordOf(Model(everyKindOfMaterial().back()));
    EXPECT_EQ(std::tuple(intra.profileAndLevel, intra.profileConstraint, intra.bitRate, intra.maxGOP, intra.lowDelay),
              std::tuple(0x7A29, 0x10, 111'820'800U, 1, true));
    EXPECT_EQ(recordOf(Model(sampleMetadata(Format::gwProxy))).bitRate, 1'536'000U);

    // The bit rate follows the rounded timecode base: 29.97 becomes 30, which gives 30 * 15 * 512
    // * 128 * 8 = 235,929,600. A numerator of zero over a positive denominator gives a base of 0
    // and so a bit rate of 0, not a failure.
    const struct {
        MXFRational timecodeRate;
        std::uint32_t componentDepth;
        std::uint32_t bitRate;
    } uncompressedRates[] = {
        {rate29_97, 10, 30U * 15 * 512 * 128 * 8},
        {{0, 1}, 10, 0},
        {{0, 1001}, 8, 0},
    };
    for (const auto& row : uncompressedRates) {
        const auto uncompressed = sampleMetadata(Format::uncompressedAES3);
        // The record's edit rate is 29.97 in each row, so a result of 0 can come only from the
        // timecode track changed below.
        uncompressed->editRate = rate29_97, uncompressed->displaySize = {720, 243};
        uncompressed->componentDepth = row.componentDepth;
        const Model model(uncompressed);
        setTimecodeRate(model, row.timecodeRate);
        EXPECT_EQ(recordOf(model).bitRate, row.bitRate) << row.timecodeRate.numerator;
    }

    const auto rgb = sampleMetadata(Format::vc3AES3);
    // The RGB flag makes the builder choose an RGBA descriptor, which the typed picture access
    // below depends on.
    rgb->rgbPictureEssence = true, rgb->componentDepth = 12;
    const Model model(rgb);
    auto& picture = model.picture<RGBAPictureDescriptor>();
    // The layout gives 10 bits to each component, yet the record must still report a depth of 12:
    // the depth is not taken from the layout.
    picture.setPixelLayout({{{{'R', 10}, {'G', 10}, {'B', 10}}}});
    // With no display width stated, the reader falls back on the sampled width, here 1440.
    picture.removeDisplayWidth();
    picture.setSampledWidth(1440);
    // A map with a single line must still fill the pair in the record, so 21 comes back as 21 and
    // 0.
    picture.setVideoLineMap({21});
    const Record record = recordOf(model);
    EXPECT_EQ(std::tuple(record.componentDepth, record.displaySize.first, record.videoLineMap),
              std::tuple(12U, 1440U, VideoLineMap(21, 0)));
}

TEST(MasterFromModel, FollowsTheLinkToTheSourcePackage) {
    const Model model(sampleMetadata(Format::mpegAES3));
    const auto track = TimelineTrack::create();
    const auto sound = AES3AudioDescriptor::create();
    sound->setChannelCount(2);
    // This package joins the material package and the model's own source package in storage, so
    // the reader gets to it through the link and not by taking the first source package. Its
    // descriptor is a lone sound descriptor, with no multiple descriptor around it.
    const auto other = SourcePackage::create();
    other->setPackageUID(newUMID());
    other->addTrack(track);
    other->setDescriptor(sound);
    model.storage().addPackage(other);

    model.storage().getEssenceContainerDataAt(0)->setLinkedPackageUID(other->getPackageUID());
    const Record soundOnly = recordOf(model);
    // Without a picture descriptor there is no format to report, but the sound is still read: two
    // channels give two default status entries.
    EXPECT_EQ(soundOnly.essenceFormat, Format::notSet);
    EXPECT_EQ(soundOnly.fixedChannelStatusData, std::vector<AES3ChannelStatusData>(2));

    // A new UMID matches no package in storage. The reader then uses the model's own source
    // package instead of failing.
    model.storage().getEssenceContainerDataAt(0)->setLinkedPackageUID(newUMID());
    EXPECT_EQ(recordOf(model).sourcePackageUID, model.source().getPackageUID());
}

TEST(MasterFromModel, TakesOnlyADeclaredNonRealTimeMetaDocument) {
    const auto metadata = sampleMetadata(Format::vc3AES3);
    metadata->nrtDescriptiveMetadata = "<x/>";
    const Model model(metadata);
    // Index 4 is the descriptive track, which comes after the timecode, the picture and two sound
    // tracks.
    auto& framework = as<TextBasedDMFramework>(componentOf<DMSegment>(model.material(), 4).getDMFramework());
    const auto wide = UTF16TextBasedSet::create();
    wide->setUTF16TextData(L"<\u00e9/>");
    framework.setTextBasedObject(wide);
    // The text is in place but names no payload scheme yet, so the reader passes over it.
    EXPECT_EQ(recordOf(model).nrtDescriptiveMetadata, "");
    // The framework holds the same object as wide, so this changes the model. The text now counts,
    // and U+00E9 comes back as its two UTF-8 bytes, C3 A9.
    wide->setTextBasedMetadataPayloadSchemeID(privateKey(0x20));
    EXPECT_EQ(recordOf(model).nrtDescriptiveMetadata, "<\xC3\xA9/>");
    // The scheme must also be declared in the preface: with an empty list the same text is passed
    // over again.
    model.preface->setDMSchemes({});
    EXPECT_EQ(recordOf(model).nrtDescriptiveMetadata, "");
}

TEST(MasterFromModel, NamesTheFirstExpectationThatFails) {
    using M = const Model&;
    // Each row damages an intact model in one place and names the check that must stop the
    // reading. The relabelled pictures show that the container label decides what the reader
    // demands next: VC-3 marked as GW-Proxy fails for want of decoderSpecificInfo. Channel counts
    // are tried at 65536, one more than 16 bits can hold, and at 0xFFFFFFFF, where one further
    // channel would wrap a 32-bit sum to 0.
    const struct {
        Format::Enum format;
        // A plain function pointer is enough because the lambdas capture nothing. The Model is
        // const, but the objects it gives access to can still be changed.
        void (*damage)(M);
        const char* text;
    } cases[] = {
        {Format::d10, [](M m) { m.preface->removeIdentificationAt(0); }, "model has Identifications"},
        {Format::d10, [](M m) { m.storage().removePackageAt(0); }, "model has a MaterialPackage"},
        {Format::d10, [](M m) { m.storage().removePackageAt(1); }, "model has a SourcePackage"},
        {Format::d10, [](M m) { m.material().removeTrackAt(0); }, "MaterialPackage has a TIMECODE Track"},
        {Format::d10, [](M m) { m.material().insertTrackAt(0, TimelineTrack::create()); }, "TimelineTrack has Segment"},
        {Format::d10, [](M m) { test::sequenceOf(m.material(), 0).removeDuration(); },
         "TIMECODE Track Segment has duration"},
        {Format::d10, [](M m) { test::sequenceOf(m.material(), 0).addComponent(TimecodeComponent::create()); },
         "TIMECODE Track Sequence has 1 Component"},
        {Format::d10, [](M m) { m.multiple().removeSubDescriptorAt(0); }, "model has a PictureDescriptor"},
        {Format::d10, [](M m) { m.multiple().addSubDescriptor(SoundDescriptor::create()); },
         "SoundDescriptor not already found"},
        {Format::d10, [](M m) { m.sound(0).setChannelCount(65536); }, "valid audioChannels count"},
        {Format::dvWave, [](M m) { m.sound(1).setChannelCount(0xFFFFFFFF); }, "valid audioChannels count"},
        {Format::dvWave, [](M m) { m.sound(1).setQuantizationBits(16); },
         "SoundDescriptor has consistent quantizationBits"},
        {Format::dvAES3, [](M m) { m.sound(1).setChannelCount(2); },
         "AES3AudioDescriptor has consistent fixedChannelStatusData"},
        {Format::gwProxy, [](M m) { m.sound(1).setChannelCount(4); }, "SoundDescriptor has 2 channels"},
        {Format::vc3AES3, [](M m) { m.picture().removePictureEssenceCoding(); },
         "PictureDescriptor has pictureEssenceCoding"},
        {Format::rvelAES3, [](M m) { m.picture<PictureDescriptor>().setEssenceContainer(essenceContainers::vc3); },
         "model has appropriate PictureDescriptor"},
        {Format::vc3AES3, [](M m) { m.picture().setEssenceContainer(essenceContainers::gwProxy); },
         "PictureDescriptor has decoderSpecificInfo"},
        {Format::avcAES3, [](M m) { m.picture().setEssenceContainer(essenceContainers::mpegVideo); },
         "model has a MPEGVideoDescriptor or a MPEG4VideoSubDescriptor"},
        {Format::avcAES3, [](M m) { m.picture().setEssenceContainer(essenceContainers::hevcByteStream); },
         "model has a HEVCVideoSubDescriptor"},
    };
    for (const auto& row : cases) {
        // A new model for each row keeps the damage of one row out of the next.
        const Model model(sampleMetadata(row.format));
        row.damage(model);
        EXPECT_CHECK_FAILS(recordOf(model), row.text);
    }
    EXPECT_CHECK_FAILS(createVEXAMasterMetadata(nullptr), "model starts with Preface");

    // Uncompressed material is used because its bit rate is derived from the timecode rate. A zero
    // denominator is caught first, so 0/0 gives the denominator message. A negative number on
    // either side gives the numerator message, and so does 0/-1, although 0/1 is accepted in
    // DerivesWhatTheModelOnlyImplies.
    const struct {
        MXFRational timecodeRate;
        const char* text;
    } refusedUncompressedRates[] = {
        {{25, 0}, "rounded timecode base non-zero edit rate denominator"},
        {{0, 0}, "rounded timecode base non-zero edit rate denominator"},
        {{-25, 1}, "non-zero edit rate numerator"},
        {{25, -1}, "non-zero edit rate numerator"},
        {{0, -1}, "non-zero edit rate numerator"},
    };
    for (const auto& row : refusedUncompressedRates) {
        const Model model(sampleMetadata(Format::uncompressedAES3));
        setTimecodeRate(model, row.timecodeRate);
        EXPECT_CHECK_FAILS(recordOf(model), row.text);
    }
}

} // namespace
} // namespace vexa
