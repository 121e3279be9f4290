/*
 * Checks the XML that the non-real-time metadata coder writes for a record, together with the
 * attribute list and the half-precision conversions it relies on. Most tests change a few fields
 * of a sample record, run it through a fresh coder into a recording handler, and compare event
 * lines or attribute values. One test keeps a single coder over many records to show that a
 * refusal does not affect the next one. The tables pair input numbers with the exact text
 * expected.
 */
#include "nrt/documents.h"
#include "support/failure.h"
#include "vexa/nrt/binary16_conversion.h"

#include <gmock/gmock.h>

namespace vexa::test {
namespace {

using Format = VEXAEssenceFormat;

// Fills the optional parts as well, so that the tests which start from this record reach the
// coder's later sections. Each call builds its own master metadata and change objects, so a caller
// may alter them freely.
NonRealTimeMetadata fullRecord() {
    NonRealTimeMetadata record = sampleRecord(Format::proResAES3);
    masterOf(record).duration = 1500;
    masterOf(record).editRate = {60000, 1001};
    masterOf(record).audioSamplingRates = {{48000, 1}};
    masterOf(record).fixedChannelStatusData = {{{0x03}}};
    record.targetMaterialStatus = TargetMaterialStatus::keep;
    record.keyFrame = 1234;
    record.videoRecPort = VideoPort::direct;
    // A rate of 0/0 is written as "variable", while formatFps still comes from the edit rate.
    record.captureFps = {0, 0};
    record.flip = "none";
    record.audioRecPorts = {AudioPort::aesEBU};
    record.creatorName = "Ann";
    record.titleAlias = "Alias";
    record.titleAliasLang = "en";
    record.description = "Text";
    record.transferChar = "rec709";
    record.acquisitionGroups = {{"Camera", {{"Gamma", ""}}}};
    record.acquisitionChanges = {std::make_shared<NonRealTimeMetadata::AcquisitionChange>()};
    *record.acquisitionChanges[0] = {"Iris", "Lens", {{7, "F4", "", AcquisitionEventStatus::spot}}};
    record.userDescriptiveMetadata = {{"Scene", "1"}};
    // Only four of the ten CDL numbers are given: three slopes and the first offset. The coder
    // writes 0 for the other offsets and 1 for the powers and the saturation. The third value is
    // the smallest subnormal, 2^-24, and the fourth is negative zero, whose sign must survive.
    record.ascCdl = {toBinary16(0.75F), toBinary16(0.1F), Binary16(1), Binary16(0x8000)};
    return record;
}

TEST(NRTCoder, WritesAFullRecordWhateverTheLocale) {
    // Must live before the coder is made and run. Formatting that followed the global locale would
    // write 1500 as "1.500" and 0.75000 with a comma.
    const ForeignLocale locale;
    const RecordingXMLHandler document = coded(fullRecord());
    // In the LTC values the bytes are frames, seconds, minutes and hours in decimal digits. Frame
    // 1499 at a half step is 749 whole frames and one half, or 24 seconds and 29 frames at 30 per
    // second. That gives 29 and 24, and the half sets the top bit of the seconds, turning 24 into
    // A4.
    const std::vector<std::string> expected{
        "start",
        "+ urn:schemas-quorvaPlate:nonRealTimeMeta:ver.2.00",
        "+lib urn:schemas-quorvaPlate:lib:ver.2.00",
        "<NonRealTimeMeta lastUpdate=2024-03-05T07:08:09Z",
        "<TargetMaterial umidRef=060A2B340101010501010D2313000000101112131415161718191A1B1C1D1E1F status=KEEP/>",
        "<Duration value=1500/>",
        "<LtcChangeTable tcFps=30 halfStep=true",
        "<LtcChange frameCount=0 value=00000000 status=increment/>",
        "<LtcChange frameCount=1499 value=29A40000 status=end/>",
        "LtcChangeTable>",
        "<CreationDate value=2020-01-02T03:04:05Z/>",
        "<LastUpdate value=2021-06-07T08:09:10Z/>",
        "<KeyFrame frameCount=1234/>",
        "<VideoFormat",
        "<VideoRecPort port=DIRECT/>",
        "<VideoFrame videoCodec=ProRes422_1920_1080 captureFps=variable formatFps=59.94p transferChar=rec709/>",
        "<VideoLayout pixel=1920 numOfVerticalLine=1080 aspectRatio=16:9 flip=none pixelAspect=1:1/>",
        "VideoFormat>",
        "<AudioFormat numOfChannel=2",
        "<AudioRecPort port=AES-EBU audioCodec=NonLPCM24 trackDst=CH1 samplingRate=48000/>",
        "<AudioRecPort port=MXF audioCodec=LPCM24 trackDst=CH2/>",
        "AudioFormat>",
        "<Creator name=Ann/>",
        "<Title usAscii=",
        "<lib:Alias xml:lang=en",
        "Alias",
        "lib:Alias>",
        "Title>",
        "<Description",
        "Text",
        "Description>",
        "<AcquisitionRecord",
        "<Group name=Camera",
        "<Item name=Gamma value=/>",
        "Group>",
        "<ChangeTable name=Iris group=Lens",
        "<Event frameCount=7 value=F4 status=spot/>",
        "ChangeTable>",
        "AcquisitionRecord>",
        "<UserDescriptiveMetadata",
        "<Meta name=Scene content=1/>",
        "UserDescriptiveMetadata>",
        "<ExtendedContents",
        "+cdl urn:ASC:CDL:v1.01",
        "<cdl:ColorCorrectionCollection",
        "<cdl:ColorCorrection id= ",
        "<cdl:SOPNode",
        "<cdl:Slope",
        "0.75000 0.099976 5.9605e-8",
        "cdl:Slope>",
        "<cdl:Offset",
        "-0.0000 0.0000 0.0000",
        "cdl:Offset>",
        "<cdl:Power",
        "1.0000 1.0000 1.0000",
        "cdl:Power>",
        "cdl:SOPNode>",
        "<cdl:SatNode",
        "<cdl:Saturation",
        "1.0000",
        "cdl:Saturation>",
        "cdl:SatNode>",
        "cdl:ColorCorrection>",
        "cdl:ColorCorrectionCollection>",
        "-cdl",
        "ExtendedContents>",
        "NonRealTimeMeta>",
        "-lib",
        "-",
        "end"};
    EXPECT_EQ(document.events, expected);
    for (const auto& [name, uri] : document.namespaces) {
        // Taking three characters works because the prefixes in use, lib and cdl, are both that
        // long. An element without a colon must belong to the default mapping, whose line has
        // nothing between the plus sign and the space.
        const std::string prefix = name.find(':') == name.npos ? "" : name.substr(0, 3);
        EXPECT_THAT(expected, testing::Contains(std::string("+").append(prefix).append(" ").append(uri))) << name;
    }
}

// The failures strike at different depths of the document, some with elements still open. Since
// the coder is shared by all cases, state left behind by a refusal would alter the good record
// that follows.
TEST(NRTCoder, WritesTheNextRecordAfterOneThatItRefuses) {
    using Record = NonRealTimeMetadata;
    const struct {
        void (*spoil)(Record&);
        const char* text;
    } cases[] = {
        {[](Record& r) { r.masterMetadata = nullptr; }, "metadata is present"},
        {[](Record& r) { r.acquisitionChanges.emplace_back(); }, "acquisition change is present"},
        {[](Record& r) { r.targetMaterialStatus = TargetMaterialStatus::none; }, "valid TargetMaterialStatus"},
        {[](Record& r) { r.acquisitionChanges[0]->events[0].status = AcquisitionEventStatus::Enum{4}; },
         "invalid NRT acquisiton change event status"},
        {[](Record& r) { r.ascCdl = {Binary16(0x7C00)}; }, "Binary16 is finite"},
        {[](Record& r) { masterOf(r).profileAndLevel = 7; }, "recognised ProRes profile and level"},
        {[](Record& r) {
             masterOf(r).aspectRatio = {INT32_MAX, 3};
         },
         "recognized aspectRatio and displaySize"},
        {[](Record& r) {
             masterOf(r).essenceFormat = Format::mpegAES3;
             masterOf(r).mpeg4StudioProfile = true;
             masterOf(r).bitRate = 450'000'000;
             masterOf(r).editRate = {0, 1};
         },
         "non-zero edit rate numerator"},
        {[](Record& r) { masterOf(r).quantizationBits = 20; }, "valid AES3 audioCodec"},
        {[](Record& r) {
             masterOf(r).audioSamplingRates = {{48000, 1001}};
         },
         "integer audio sampling rate"},
    };
    EXPECT_CHECK_FAILS(createNonRealTimeMetadataCoder(nullptr), "writer is present");
    const auto writer = std::make_shared<RecordingXMLHandler>();
    const auto coder = createNonRealTimeMetadataCoder(writer);
    for (const auto& test : cases) {
        // Built anew for each case, because a copied record would share its change objects and a
        // spoiled one would carry over.
        Record record = fullRecord();
        test.spoil(record);
        // Without this the "end" of the previous good record would still be in the list and break
        // the check below.
        writer->events.clear();
        EXPECT_CHECK_FAILS(coder->handle(record), test.text);
        EXPECT_THAT(writer->events, testing::Not(testing::Contains("end")));
        coder->handle(fullRecord());
        // The expected events come from a new coder and handler, so equality means that the used
        // coder has kept nothing.
        EXPECT_EQ(writer->events, coded(fullRecord()).events);
    }
}

// The pixel aspect is the picture's aspect divided by that of the raster: 512/189 over 4096/3024
// is 2, hence "2:1". An aspect of 0/0 leaves both texts empty, which shows as bare spaces. The
// terms 1,600,000,000 and 900,000,000 still have to come out as 16:9, although their products with
// the picture size go far beyond 32 bits.
TEST(NRTCoder, NamesRastersAndTheirAspects) {
    const struct {
        PictureSize display;
        PictureSize stored;
        MXFRational aspect;
        std::uint32_t model;
        const char* texts;
    } cases[] = {
        {{4096, 3024}, {4128, 3048}, {512, 189}, 0, "Q17_R-VEL_LT_4K_4:3_2x 2.7:1 2:1"},
        {{4096, 3024}, {4128, 3048}, {0, 0}, 0, "Q17_R-VEL_LT_4K_4:3  "},
        {{5600, 2960}, {}, {5600, 2960}, 26, "R-VEL_H_LT_5.6K_17:9 256:135 1:1"},
        {{1000, 1000}, {}, {1, 1}, 28, "R-VEL_I_LT_1K_1:1 1,1 1:1"},
        {{1000, 3000}, {}, {1, 3}, 28, "R-VEL_I_LT_1000_3000 1:3 1:1"},
        {{3840, 2160}, {}, {104, 45}, 12, "R-VEL_G_LT_3840_2160 2.39:1 1.3:1"},
        {{1920, 1080}, {}, {1'600'000'000, 900'000'000}, 0, "Q17_R-VEL_LT_1920_1080 16:9 1:1"},
        {{1440, 1080}, {}, {16, 9}, 0, "Q17_R-VEL_LT_1440_1080 2.39:1 4:3"},
    };
    for (const auto& test : cases) {
        NonRealTimeMetadata record = sampleRecord(Format::rvelAES3);
        record.rvelModel = test.model;
        masterOf(record).displaySize = test.display;
        masterOf(record).storedSize = test.stored;
        masterOf(record).aspectRatio = test.aspect;
        // A copy, since operator[] is not const and adds missing names. An absent attribute
        // therefore reads like an empty one here.
        auto attributes = coded(record).attributes;
        EXPECT_EQ(attributes["videoCodec"] + ' ' + attributes["aspectRatio"] + ' ' + attributes["pixelAspect"],
                  test.texts);
    }
}

// The same aspect can get different names on different rasters: 4/3 is "6:5" at 720x288 but "4:3"
// at 1440x1080, and 16/9 is "2.39:1" at 1440x1080. The ratio need not be in lowest terms, as 32/18
// is named 16:9.
TEST(NRTCoder, NamesAspectRatiosByTheRatioOfTheWholePicture) {
    const struct {
        Format::Enum format;
        PictureSize display;
        MXFRational aspect;
        const char* text;
    } cases[] = {
        {Format::uncompressedAES3, {720, 288}, {4, 3}, "6:5"},
        {Format::uncompressedAES3, {720, 288}, {16, 9}, "16:9"},
        {Format::uncompressedAES3, {720, 288}, {1448, 1069}, "4:3"},
        {Format::proResAES3, {1440, 1080}, {16, 9}, "2.39:1"},
        {Format::proResAES3, {1440, 1080}, {4, 3}, "4:3"},
        {Format::proResAES3, {1920, 1080}, {32, 18}, "16:9"},
        {Format::proResAES3, {1280, 1024}, {5, 4}, "5:4"},
    };
    for (const auto& test : cases) {
        NonRealTimeMetadata record = sampleRecord(test.format);
        masterOf(record).displaySize = test.display;
        masterOf(record).aspectRatio = test.aspect;
        EXPECT_EQ(coded(record).attributes["aspectRatio"], test.text)
            << test.display.first << ' ' << test.aspect.numerator << '/' << test.aspect.denominator;
    }
}

// At rates above 30 the address counts whole frames of a base of 25 or 30, and the remainder goes
// into spare top bits. With four subframes, the remainder's upper bit is the top bit of the frames
// byte. Its lower bit, also used for half steps, sits in the seconds byte for base 30 and in the
// hours byte for base 25. Frame 7 at 100 per second is 1 remainder 3, so 81000080.
TEST(NRTCoder, GivesTimeAddressesInFramesOfTheTimecodeBase) {
    const struct {
        MXFRational editRate;
        bool dropFrame;
        // The table's end is the last frame, at start + duration - 1. In the drop-frame case that
        // is 7195 + 5 = 7200, or 1800 whole frames. The count skips to frame 2 of minute 1, and
        // 0x40 marks drop frame, giving 42000100.
        std::int64_t start, duration;
        const char* table;
        const char* end;
    } cases[] = {
        {{100, 1}, false, 0, 5, "tcFps=25 subFrames=4", "frameCount=4 value=01000000"},
        {{100, 1}, false, 0, 8, "tcFps=25 subFrames=4", "frameCount=7 value=81000080"},
        {{120, 1}, false, 0, 6, "tcFps=30 subFrames=4", "frameCount=5 value=01800000"},
        {{120000, 1001}, false, 432000, 4, "tcFps=30 subFrames=4", "frameCount=3 value=80800001"},
        {{120000, 1001}, true, 7195, 6, "tcFps=30 subFrames=4", "frameCount=5 value=42000100"},
        {{50, 1}, false, 0, 6, "tcFps=25 halfStep=true", "frameCount=5 value=02000080"},
        {{60000, 1001}, false, 0, 4, "tcFps=30 halfStep=true", "frameCount=3 value=01800000"},
    };
    for (const auto& test : cases) {
        NonRealTimeMetadata record = sampleRecord(Format::proResAES3);
        masterOf(record).editRate = test.editRate;
        masterOf(record).dropFrame = test.dropFrame;
        masterOf(record).startTimecode = test.start;
        masterOf(record).duration = test.duration;
        const std::vector<std::string> events = coded(record).events;
        EXPECT_THAT(events, testing::Contains(std::string("<LtcChangeTable ") + test.table)) << test.editRate.numerator;
        EXPECT_THAT(events, testing::Contains(std::string("<LtcChange ") + test.end + " status=end/>"))
            << test.editRate.numerator;
    }
}

// With the class flag set, an AVC name carries a class number that need not equal the actual rate:
// 400,000,000 gives 480. The limit is exact, since 94,000,000 gives AVC100 and one bit per second
// more gives no number. The HEVC case gets none.
TEST(NRTCoder, ClassesByNominalBitRatesOnRequest) {
    const struct {
        Format::Enum format;
        PictureSize size;
        std::uint32_t bitRate;
        // The low byte of an AVC value is the level times ten, so 0x29 = 41 gives L41. For HEVC it
        // is the level times thirty, so 0x96 = 150 gives L5. Constraint 0x10 turns H422P into
        // H422IP.
        std::uint16_t profileAndLevel, constraint;
        const char* name;
    } cases[] = {
        {Format::avcAES3, {1920, 1080}, 94'000'000, 0x7A29, 0x10, "AVC100_1920_1080_H422IP@L41"},
        {Format::avcAES3, {1920, 1080}, 94'000'001, 0x7A29, 0x10, "AVC_1920_1080_H422IP@L41"},
        {Format::avcAES3, {3840, 2160}, 400'000'000, 0x7A33, 0x10, "AVC480_3840_2160_H422IP@L51"},
        {Format::avcAES3, {3840, 2160}, 280'000'000, 0x7A33, 0, "AVC280_3840_2160_H422P@L51"},
        {Format::hevcAES3, {3840, 2160}, 519'995'392, 0x0496, 0x3420, "HEVC_3840_2160_M42210P@L5MT"},
    };
    for (const auto& test : cases) {
        NonRealTimeMetadata record = sampleRecord(test.format);
        record.codecClassFlag = true;
        masterOf(record).progressive = true;
        masterOf(record).displaySize = test.size;
        masterOf(record).bitRate = test.bitRate;
        masterOf(record).profileAndLevel = test.profileAndLevel;
        masterOf(record).profileConstraint = test.constraint;
        EXPECT_EQ(coded(record).attributes["videoCodec"], test.name);
    }
}

// An attribute counts as a duplicate if either its qualified name or its pair of namespace and
// local name is already present. The later one is dropped and the earlier value stays.
TEST(XMLAttributes, KeepsTheFirstOfEachName) {
    XMLAttributes attributes;
    attributes.append("b", "1");
    attributes.append({"urn:x", "a", "x:a", "2"});
    attributes.append({"urn:y", "c", "b", "same qualified name"});
    attributes.append({"urn:x", "a", "y:a", "same namespace and local name"});
    EXPECT_THAT(std::vector(attributes.begin(), attributes.end()),
                testing::ElementsAre(XMLAttribute{"", "b", "b", "1"}, XMLAttribute{"urn:x", "a", "x:a", "2"}));
    // The lookup goes by qualified name, so the local name of the kept "x:a" finds nothing.
    EXPECT_EQ(attributes.find("a"), nullptr);
}

// 65535 would round to infinity by the usual rule but stops at 0x7BFF, which is 65504. The value
// 1.5 x 2^-24 lies midway between 1 and 2 units and goes to the even 2. At 0.75 x 2^-24 the
// nearest is 1 unit, yet the result is 0.
TEST(Binary16Conversion, RoundsToEvenButNeverToInfinityOrOutOfZero) {
    const std::pair<float, std::uint16_t> cases[] = {
        {0.1F, 0x2E66}, {-2, 0xC000}, {65535, 0x7BFF}, {0x1.8p-24F, 2}, {0x1.8p-25F, 0}};
    for (const auto& [value, bits] : cases)
        EXPECT_EQ(toBinary16(value).toBits(), bits) << value;
    // Covers zero, the subnormals, the finite positive values and infinity at 0x7C00, so infinity
    // itself converts although 65536 is refused.
    for (std::uint16_t bits = 0; bits <= 0x7C00; ++bits)
        ASSERT_EQ(toBinary16(fromBinary16(Binary16(bits))).toBits(), bits);
    EXPECT_CHECK_FAILS(toBinary16(65536), "valid Binary16 value");
    // The second argument is the number of significant digits: 65504 becomes 70000 with one and
    // 65504.0 with six.
    EXPECT_EQ(binary16ToText(Binary16(0x7BFF), 1) + ' ' + binary16ToText(Binary16(0x7BFF), 6), "70000 65504.0");
    EXPECT_EQ(binary16ToText(Binary16(0x2E66), 1) + ' ' + binary16ToText(Binary16(1), 1), "0.1 6.e-8");

    Binary16 stray;
    // 0x800 is bit 11, above the ten fraction bits of a half, and must not leak into the converted
    // value.
    stray.mantissa = 0x800;
    EXPECT_EQ(fromBinary16(stray), 0);
}

} // namespace
} // namespace vexa::test
