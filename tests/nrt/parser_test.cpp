/*
 * Sends XML events by hand to the non-real-time metadata parser and checks the records that reach
 * a RecordKeeper. Parsing owns one parser and its keeper: begin opens the root element, add and
 * open send what lies inside it, and finish closes the root and returns the newest record. recoded
 * passes a record through the coder into a second parser, so that a test can compare what comes
 * back with what went in. Tables of cases cover codec names, rates, timecodes and dates, and the
 * refusals are matched by a part of the failure's message.
 */
#include "nrt/documents.h"
#include "support/failure.h"
#include "vexa/formats/master_from_model.h"
#include "vexa/formats/metadata_model.h"
#include "vexa/nrt/binary16_conversion.h"

#include <gmock/gmock.h>

namespace vexa::test {
namespace {

using Format = VEXAEssenceFormat;
using Record = NonRealTimeMetadata;
using Attributes = std::map<std::string, std::string>;
using testing::ElementsAre;

/// A parser within the root element of a document.
class Parsing {
public:
    // The default has a time zone ahead of UTC, so a test that relies on it also exercises the
    // shift: 05:06:07 on 4 March at +09:00 is 20:06:07 on 3 March.
    explicit Parsing(const std::string& lastUpdate = "2011-03-04T05:06:07+09:00") { begin(lastUpdate); }

    // Can be called again on the same object, after finish or after a refusal, to send another
    // document to the same parser. The keeper holds on to the records it already has.
    void begin(const std::string& lastUpdate) {
        parser->startDocument();
        open("NonRealTimeMeta", {{"lastUpdate", lastUpdate}});
    }

    // Leaves the element open, so that children can follow; the caller has to pair it with close.
    // The namespace and the prefix are arbitrary, so the parser has to go by the local name.
    void open(const std::string& name, const Attributes& attributes = {}) {
        XMLAttributes list;
        for (const auto& [attribute, value] : attributes)
            list.append(attribute, value);
        parser->startElement("urn:any", name, "any:" + name, list);
    }

    void close(const std::string& name) { parser->endElement("urn:any", name, "any:" + name); }

    /// An element within a run of new ones, as in "VideoFormat/VideoFrame", with its text sent letter by letter.
    void add(const std::string& path, const Attributes& attributes = {}, const std::string& text = {}) {
        // Without a slash, find gives npos and substr(0, npos) is the whole path, so the name is
        // right for both branches.
        const std::size_t slash = path.find('/');
        const std::string name = path.substr(0, slash);
        if (slash == path.npos) {
            open(name, attributes);
            // A SAX parser may split text at any point, so the receiver has to join the pieces.
            // One letter per call is the extreme case.
            for (const char letter : text)
                parser->characters({letter});
        } else {
            // Each step of the path opens an element, recurses into the rest and closes it on the
            // way back. "VideoFormat/VideoFrame" thus sends start VideoFormat, start VideoFrame,
            // end VideoFrame, end VideoFormat. Two calls with the same parent send that parent
            // twice; use open and close to put siblings under one parent.
            open(name);
            add(path.substr(slash + 1), attributes, text);
        }
        close(name);
    }

    // The frame is width and height of the full picture, also for interlaced rates. The two calls
    // send two VideoFormat elements, so the parser has to combine codec, rate and layout across
    // them.
    void addVideo(const std::string& codec, const std::string& rate, const PictureSize& frame,
                  const std::string& aspect = "16:9") {
        add("VideoFormat/VideoFrame", {{"videoCodec", codec}, {"formatFps", rate}});
        add("VideoFormat/VideoLayout", {{"pixel", std::to_string(frame.first)},
                                        {"numOfVerticalLine", std::to_string(frame.second)},
                                        {"aspectRatio", aspect}});
    }

    // Reads the newest record, so a document must have been accepted. If the parser refuses
    // something at the end, the failure leaves from here, and tests therefore put finish inside
    // the expectation as well.
    Record finish() {
        close("NonRealTimeMeta");
        parser->endDocument();
        return keeper->records.back();
    }

    // Must stay declared before the parser, whose initializer uses it. Both are ready before the
    // constructor's body calls begin.
    std::shared_ptr<RecordKeeper> keeper = std::make_shared<RecordKeeper>();
    std::shared_ptr<XMLContentHandler> parser = createNonRealTimeMetadataParser(keeper);
};

// Ends in a slash, so that a test appends only the node and its child, as in "SOPNode/Offset".
const std::string correction = "ExtendedContents/ColorCorrectionCollection/ColorCorrection/";

// The coder writes straight into a second parser, with no XML text in between. at(0) throws if no
// record arrives, where an unchecked access would be undefined.
Record recoded(const Record& record) {
    const auto keeper = std::make_shared<RecordKeeper>();
    createNonRealTimeMetadataCoder(createNonRealTimeMetadataParser(keeper))->handle(record);
    return keeper->records.at(0);
}

TEST(NRTParser, PutsEveryValueInPlaceAndStartsAfreshForTheNextDocument) {
    const ForeignLocale locale;
    Parsing document;
    // 64 hexadecimal digits make the 32 bytes of 0xAA that are expected below.
    document.add("TargetMaterial", {{"umidRef", std::string(64, 'a')}, {"status", "NG"}});
    // The leading space is deliberate: blanks before a number are accepted, while "2 " in the
    // table of refusals is not.
    document.add("Duration", {{"value", " 1500"}});
    document.open("LtcChangeTable", {{"tcFps", "30"}});
    // The bytes run from frames to hours: 0x42 is the drop-frame flag 0x40 with frame 2, then 00
    // seconds, 01 minutes, 00 hours. That is 00:01:00;02. Drop-frame counting skips two numbers at
    // this minute, so the frame is 60 * 30 + 2 - 2 = 1800, the start timecode expected below.
    document.add("LtcChange", {{"frameCount", "0"}, {"value", "42000100"}, {"status", "still"}});
    document.close("LtcChangeTable");
    document.add("CreationDate", {{"value", "2012-03-01T01:00:00.5+09:00"}});
    document.add("KeyFrame", {{"frameCount", "9"}});
    document.add("VideoFormat/VideoRecPort", {{"port", "SDTI-CP"}});
    document.addVideo("MPEG2HD35_1440_1080_MP@H-14", "59.94i", {1440, 1080});
    document.open("AudioFormat", {{"numOfChannel", "2"}});
    document.add("AudioRecPort", {{"port", "SDI"}, {"audioCodec", "NonLPCM16"}, {"samplingRate", "48000"}});
    document.add("AudioRecPort", {{"port", "MXF"}, {"audioCodec", "LPCM16"}, {"samplingRate", "unknown"}});
    document.close("AudioFormat");
    document.add("Creator", {{"name", "Ann"}});
    document.add("Title/Alias", {{"xml:lang", "en"}}, " two  words\n");
    document.add("Title", {{"usAscii", "Title"}});
    // A known name below an unknown parent must not count: the title has to stay "Title", not
    // become "Other".
    document.add("Unknown/Title", {{"usAscii", "Other"}});
    document.add("AcquisitionRecord/Group/Item", {{"name", "Gamma"}, {"value", "log"}});
    document.add("AcquisitionRecord/ChangeTable/Event", {{"frameCount", "7"}, {"reading", "F4"}, {"status", "over"}});
    document.add("UserDescriptiveMetadata/Meta", {{"name", "Scene"}, {"content", "1"}});
    // Only the offsets are sent. The other seven of the ten values must come out as 1, which
    // leaves slope, power and saturation without effect.
    document.add(correction + "SOPNode/Offset", {}, "0.5 -1 2e1");
    const Record record = document.finish();

    const VEXADefaultMetadata& master = masterOf(record);
    EXPECT_EQ(record.timeZone, "+09:00");
    // Nine hours are taken off, which moves the date back by a day.
    EXPECT_EQ(record.lastUpdate, (MXFTimestamp{2011, 3, 3, 20, 6, 7, 0}));
    // The last member counts units of 4 ms, so half a second is 125. Going back nine hours from 1
    // March lands on 29 February, as 2012 is a leap year.
    EXPECT_EQ(master.creationDate, (MXFTimestamp{2012, 2, 29, 16, 0, 0, 125}));
    // No modification date was sent, so the creation date stands in for it.
    EXPECT_EQ(master.lastModifiedDate, master.creationDate);
    EXPECT_EQ(master.materialPackageUID.bytes, Bytes(32, 0xAA));
    EXPECT_EQ(record.targetMaterialStatus, TargetMaterialStatus::ng);
    EXPECT_EQ(std::tuple(master.duration, master.startTimecode, master.dropFrame), std::tuple(1500, 1800, true));
    EXPECT_THAT(record.ltcChanges, ElementsAre(Record::LtcChange{0, {{0x42, 0, 1}}, LtcChangeStatus::still}));
    EXPECT_EQ(record.keyFrame, 9U);
    EXPECT_EQ(record.videoRecPort, VideoPort::sdtiCP);
    // For an interlaced rate the height is that of one field: 1080 / 2 = 540.
    EXPECT_EQ(master.displaySize, PictureSize(1440, 540));
    EXPECT_EQ(master.videoLineMap, VideoLineMap(21, 584));
    EXPECT_THAT(record.audioRecPorts, ElementsAre(AudioPort::sdi, AudioPort::mxf));
    // A sampling rate of "unknown" keeps its place in the list as 0/1, so that the entries still
    // line up with the ports.
    EXPECT_THAT(master.audioSamplingRates, ElementsAre(MXFRational{48000, 1}, MXFRational{0, 1}));
    EXPECT_THAT(master.fixedChannelStatusData, ElementsAre(AES3ChannelStatusData{{3}}, AES3ChannelStatusData{}));
    EXPECT_EQ(master.quantizationBits, 16U);
    // Blanks are trimmed from the ends of the alias, but the two spaces inside it stay.
    EXPECT_THAT((std::array{record.creatorName, record.title, record.titleAlias, record.titleAliasLang}),
                ElementsAre("Ann", "Title", "two  words", "en"));
    EXPECT_THAT(record.acquisitionGroups, ElementsAre(Record::AcquisitionGroup{"", {{"Gamma", "log"}}}));
    EXPECT_THAT(record.acquisitionChanges.at(0)->events,
                ElementsAre(Record::AcquisitionEvent{7, "", "F4", AcquisitionEventStatus::over}));
    EXPECT_THAT(record.userDescriptiveMetadata, ElementsAre(std::pair("Scene", "1")));
    std::vector<float> cdl;
    std::ranges::transform(record.ascCdl.value(), std::back_inserter(cdl), fromBinary16);
    EXPECT_THAT(cdl, ElementsAre(1, 1, 1, 0.5, -1, 20, 1, 1, 1, 1));

    // The same parser gets a second, empty document. Nothing of the first may show up in it, and
    // its date has no zone, so timeZone is empty too.
    document.begin("2011-03-04T05:06:07");
    const Record second = document.finish();
    EXPECT_TRUE(second.timeZone.empty() && second.title.empty() && second.ltcChanges.empty() && !second.ascCdl);
    EXPECT_EQ(masterOf(second).channelCount, 0U);
    // The first record must keep its two channels: the parser may not go on writing into master
    // metadata that it has handed over.
    EXPECT_EQ(master.channelCount, 2U);
}

// Each name is parsed, coded and parsed again. The coder has to find the same name from the
// metadata alone, so a change to how a name is read needs its counterpart in how it is written.
TEST(NRTParser, EachCodecNameDescribesPicturesThatGetThatNameAgain) {
    // Rates written as products are bits per frame times frames per second; for the CBG names
    // 59.94i counts as 30 and 23.98p as 24. For AVC, profileAndLevel holds the profile number in
    // the high byte and ten times the level in the low one: 0x7A29 is 122 and 41, as in
    // "H422IP@L41". A bit rate of 0 means that none is derived.
    const struct {
        const char* name;
        const char* rate;
        PictureSize frame;
        std::uint32_t bitRate;
        std::uint16_t profileAndLevel;
        MXFRational aspect{16, 9}; ///< Whole numbers, so that the coder's label reads back.
    } cases[] = {
        {"JVQ40", "59.94i", {720, 512}, 40'000'000, 0},
        {"DV25DATA_420", "50i", {720, 576}, 25'000'000, 0},
        {"MPEG2HD25CBR_1440_1080_MP@H-14", "50i", {1440, 1080}, 25'000'000, 0x46, {4, 3}},
        {"MPEG2HD50CBR_1920_1080_422P@HL", "29.97p", {1920, 1080}, 50'000'000, 0x82},
        {"MPEG4TrVo_SQ_1920_1080_444RGB", "23.98p", {1920, 1080}, 360'000'000, 0xE3},
        {"GW-SubStream", "25p", {352, 288}, 1'536'000, 0},
        {"AVC50CBG_960_720_H10IP@L32", "50p", {960, 720}, 50 * 1'081'344, 0x6E20, {4, 3}},
        {"AVC50CBG_1440_1080_H10IP@L4", "23.98p", {1440, 1080}, 24 * 1'785'856, 0x6E28, {4, 3}},
        {"AVC100CBG_1920_1080_H422IP@L41", "59.94i", {1920, 1080}, 30 * 3'702'784, 0x7A29},
        {"AVC200CBG_1920_1080_H422IP@L5", "50p", {1920, 1080}, 50 * 9'076'736, 0x7A32},
        {"AVC480_3840_2160_H422IP@L52", "59.94p", {3840, 2160}, 480 * 1'999'872, 0x7A34},
        {"AVC140_Proxy_3840_2160_H422P@L51", "25p", {3840, 2160}, 139'984'896, 0x7A33},
        {"HEVC_3840_2160_M10P@L5MT", "119.88p", {3840, 2160}, 0, 0x0296},
        {"HEVCHQ_7680_4320_M42210IP@L61HT", "59.94p", {7680, 4320}, 2'639'831'040, 0x04B7},
        {"VC3_LOW_1440_1080_8", "50i", {1440, 1080}, 0, 1260, {4, 3}},
        {"ProRes4444_XQ_1920_1080", "24p", {1920, 1080}, 0, 6},
        {"Q19RAWHFRLite_3840_2160", "120p", {3840, 2160}, 0, 0x0332},
        {"Q17_R-VEL_XT_3840_2160", "25p", {3840, 2160}, 0, 0x0761},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Parsing document("2011-03-04T05:06:07Z");
        document.addVideo(test.name, test.rate, test.frame,
                          std::to_string(test.aspect.numerator) + ':' + std::to_string(test.aspect.denominator));
        const Record parsed = document.finish();
        auto attributes = coded(parsed).attributes;
        EXPECT_EQ(attributes["videoCodec"], test.name);
        EXPECT_EQ(attributes["formatFps"], test.rate);
        EXPECT_EQ(attributes["numOfVerticalLine"], std::to_string(test.frame.second));
        // The same expectations hold for the first parse and for the one after coding, so a value
        // that gets lost on the way shows up in the second round.
        for (const Record& record : {parsed, recoded(parsed)}) {
            EXPECT_EQ(masterOf(record).bitRate, test.bitRate);
            EXPECT_EQ(masterOf(record).profileAndLevel, test.profileAndLevel);
            EXPECT_EQ(masterOf(record).aspectRatio, test.aspect);
            EXPECT_EQ(record.lastUpdate, (MXFTimestamp{2011, 3, 4, 5, 6, 7, 0}));
        }
    }
}

TEST(NRTParser, TheStartTimecodeAndTheCaptureRateComeBack) {
    // The value's bytes are frames, seconds, minutes, hours. At 25 fps, 90001 is 3600 * 25 + 1,
    // one hour and one frame. Above 30 fps several frames share a time address, and top bits tell
    // them apart: at 50 fps frame 1 is address 0 with 0x80 in the hours byte. At 120000/1001,
    // 432003 is 4 * 108000 + 3, one hour and sub-frame 3, which sets the top bits of the first two
    // bytes.
    const struct {
        MXFRational rate;
        bool dropFrame;
        std::int64_t start;
        const char* value;
    } cases[] = {{{25, 1}, false, 90001, "01000001"},
                 {{30000, 1001}, true, 1800, "42000100"},
                 {{50, 1}, false, 1, "00000080"},
                 {{120000, 1001}, false, 432003, "80800001"}};
    for (const auto& test : cases) {
        Record record = sampleRecord(Format::hevcAES3);
        masterOf(record).editRate = test.rate;
        masterOf(record).dropFrame = test.dropFrame;
        masterOf(record).startTimecode = test.start;
        masterOf(record).duration = unknownDuration;
        EXPECT_THAT(coded(record).events, testing::Contains(testing::HasSubstr(std::string("value=") + test.value)));
        const Record back = recoded(record);
        EXPECT_EQ(std::tuple(masterOf(back).startTimecode, masterOf(back).dropFrame, masterOf(back).duration),
                  std::tuple(test.start, test.dropFrame, unknownDuration));
        // Only the edit rate was set for the case, so the capture rate that comes back must have
        // been derived from it.
        EXPECT_EQ(back.captureFps, test.rate);
    }
}

TEST(NRTParser, TheLtcTableComesBackInSubFramesAboveSixtyFramesPerSecond) {
    // Four sub-frames share a time address at these rates. At 100 fps, start 7 is 4 * 1 + 3, frame
    // 1 and sub-frame 3. In drop-frame, 7199 is 4 * 1799 + 3, the last sub-frame before the two
    // skipped numbers, so the next one is already at 00:01:00;02.
    const struct {
        MXFRational rate;
        bool dropFrame;
        std::int64_t start, duration;
    } cases[] = {
        {{100, 1}, false, 7, 4 * 90000},                  // 00:00:00:01.03 to 01:00:00:01.02
        {{120, 1}, false, 432003, 10368000 - 432003},     // 01:00:00:00.03 to the day's last sub-frame
        {{120, 1}, true, 7199, 2},                        // 00:00:59;29.03 to 00:01:00;02.00
        {{120000, 1001}, false, 432003, 5},               // 01:00:00:00.03 to 01:00:00:01.03
        {{120000, 1001}, true, 431570, 10357632 - 431570} // 01:00:00;00.02 to 23:59:59;29.03
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.rate.numerator << ' ' << test.dropFrame << ' ' << test.start);
        Record record = sampleRecord(Format::hevcAES3);
        masterOf(record).editRate = test.rate;
        masterOf(record).dropFrame = test.dropFrame;
        masterOf(record).startTimecode = test.start;
        masterOf(record).duration = test.duration;
        Record back = recoded(record);
        EXPECT_EQ(std::tuple(masterOf(back).startTimecode, masterOf(back).dropFrame, masterOf(back).duration),
                  std::tuple(test.start, test.dropFrame, test.duration));
        // One change marks the start and one the end. The end names the last frame, counted from
        // 0, hence the duration minus one.
        ASSERT_EQ(back.ltcChanges.size(), 2U);
        EXPECT_EQ(back.ltcChanges[1].frameCount, static_cast<std::uint64_t>(test.duration - 1));

        // The end's time address, read as the parser reads the one at frame 0.
        back.ltcChanges = {{0, back.ltcChanges[1].value, LtcChangeStatus::end}};
        // With the end as the only change, at frame 0, its address is read as a start timecode.
        // For the first case that gives 7 + 360000 - 1 = 360006.
        EXPECT_EQ(masterOf(recoded(back)).startTimecode, test.start + test.duration - 1);
    }
}

// Takes parsed metadata through the model to a header, to show that the parser fills in enough for
// that path. Subsampling and the track count are not compared with the record but stated outright.
TEST(NRTParser, ItsMasterMetadataMakesAHeader) {
    for (const char* codec : {"AVC100CBG_1920_1080_H422IP@L41", "MPEG2HD50CBR_1920_1080_422P@HL"}) {
        Parsing document;
        document.addVideo(codec, "50i", {1920, 1080});
        document.open("AudioFormat", {{"numOfChannel", "2"}});
        for (int channel = 0; channel < 2; ++channel)
            document.add("AudioRecPort", {{"port", "MXF"}, {"audioCodec", "LPCM24"}, {"samplingRate", "48000"}});
        document.close("AudioFormat");
        const Record record = document.finish();

        const auto header = createVEXAMasterMetadata(createVEXAMetadataModel(record.masterMetadata));
        EXPECT_EQ(header->getProfileAndLevel(), masterOf(record).profileAndLevel);
        EXPECT_EQ(header->getBitRate(), masterOf(record).bitRate);
        EXPECT_EQ(header->getDisplaySize(), PictureSize(1920, 540));
        EXPECT_EQ(header->getSubsampling(), subsampling422);
        EXPECT_EQ(std::pair(header->getAudioTrackCount(), header->getQuantizationBits()), std::pair(2U, 24U));
    }
}

// Fields are range-checked loosely and normalized only if a zone shifts the time. 31 February and
// hour 25 therefore survive with "Z" or "-00:00", but with "+01:00" 31 February becomes 3 March.
// Fractions are cut, not rounded, to units of 4 ms: .999 gives 249 and .123456 gives 30. Month 0
// and day 0 count backwards, so 60000-00-00 is 30 November 59999.
TEST(NRTParser, BringsDatesToUTC) {
    const struct {
        std::string text;
        MXFTimestamp time;
        std::string zone;
    } cases[] = {
        {"2011-03-04T05:06:07", {2011, 3, 4, 5, 6, 7, 0}, ""},
        {" 2011/02/31 25:06:07.999Z", {2011, 2, 31, 25, 6, 7, 249}, "Z"},
        {"2011-02-31T00:00:00-00:00", {2011, 2, 31, 0, 0, 0, 0}, "-00:00"},
        {"2011-02-31T01:00:00+01:00", {2011, 3, 3, 0, 0, 0, 0}, "+01:00"},
        {"2012-03-01T01:00:00.123456+02:00", {2012, 2, 29, 23, 0, 0, 30}, "+02:00"},
        {"2100-03-01T01:00:00+02:00", {2100, 2, 28, 23, 0, 0, 0}, "+02:00"},
        {"1999-12-31T23:30:00-01:00", {2000, 1, 1, 0, 30, 0, 0}, "-01:00"},
        {"60000-00-00T00:00:00-00:01", {59999, 11, 30, 0, 1, 0, 0}, "-00:01"},
    };
    for (const auto& row : cases) {
        const Record record = Parsing(row.text).finish();
        EXPECT_EQ(record.lastUpdate, row.time) << row.text;
        EXPECT_EQ(record.timeZone, row.zone);
    }
    // Among these are numbers that would seem valid if they were cut to a narrower type, such as
    // month 257 or year 65536, a shift that leads to before year 0, and a zone whose hours would
    // overflow once turned into minutes.
    for (const char* text : {"", "2011-03-04", "2011-257-04T05:06:07", "65536-03-04T05:06:07", "2011--3-04T05:06:07",
                             "2011-03-04T05:06:07.1234567", "2011-03-04T05:06:07+05", "2011-03-04T05:06:07Z ",
                             "0000-01-01T00:00:00+00:01", "2011-03-04T05:06:07-2147483647:00"})
        EXPECT_CHECK_FAILS(Parsing(text).finish(), "valid dateTimeType") << text;

    // The two dates carry different zones, and the record has room for one only, so it keeps none.
    Parsing mixed("2011-03-04T05:06:07Z");
    mixed.add("CreationDate", {{"value", "2011-03-04T05:06:07+01:00"}});
    EXPECT_EQ(mixed.finish().timeZone, "");
}

TEST(NRTParser, ReadsCaptureRates) {
    // An "i" rate counts fields and is halved: 50i is 25/1 and 25i is 25/2. 59.94i and 14.99p
    // become fractions over 1001, whereas 9.99p stays the plain decimal 999/100.
    const std::pair<std::string, std::pair<int, int>> cases[] = {
        {"variable", {0, 0}}, {"59.94i", {30000, 1001}}, {"50i", {25, 1}},     {"25i", {25, 2}},
        {"12.5p", {125, 10}}, {"14.99p", {15000, 1001}}, {"9.99p", {999, 100}}};
    for (const auto& row : cases) {
        Parsing document;
        document.add("VideoFormat/VideoFrame",
                     {{"videoCodec", "JVQ50"}, {"formatFps", "50i"}, {"captureFps", row.first}});
        const MXFRational rate = document.finish().captureFps.value();
        // Compares the two numbers themselves, so 12.5p has to be 125/10 and not a reduced 25/2.
        EXPECT_EQ(std::pair(rate.numerator, rate.denominator), row.second) << row.first;
    }
}

TEST(NRTParser, DerivesBitRatesThatNoNameStates) {
    // Returns the number by value, because the record it is read from is a temporary. Parsing and
    // finishing both happen inside, so a refusal at either point reaches the expectation.
    const auto bitRate = [](const char* codec, const char* rate, const PictureSize& frame) {
        Parsing document;
        document.addVideo(codec, rate, frame);
        return masterOf(document.finish()).bitRate;
    };
    EXPECT_EQ(bitRate("SD-10", "50i", {720, 576}), 233'472'000U);
    // 25 frames of 3,702,784 bits, the same frame size as "AVC100CBG_1920_1080_H422IP@L41" has in
    // the codec table. The two zeros further down are combinations of name and rate for which no
    // bit rate is derived.
    EXPECT_EQ(bitRate("AVC_2048_1080_H422IP@L41", "25p", {2048, 1080}), 92'569'600U);
    EXPECT_EQ(bitRate("AVC100_1280_720_H422IP@L41", "50p", {1280, 720}), 92'364'800U);
    EXPECT_EQ(bitRate("AVC50CBG_1440_1080_H10IP@L42", "50p", {1440, 1080}), 0U);
    EXPECT_EQ(bitRate("HEVCHQ_7680_4320_M42210IP@L62HT", "100p", {7680, 4320}), 0U);
    EXPECT_CHECK_FAILS(bitRate("SD-10", "25p", {720, 576}), "uncompressed is interlaced");
}

// The refused document never gets its root closed, so begin has to clear the open elements as well
// as the values.
TEST(NRTParser, ReadsTheDocumentAfterOneThatItRefuses) {
    Parsing document;
    EXPECT_CHECK_FAILS(document.add("KeyFrame"), "valid UInt64");
    document.begin("2011-03-04T05:06:07Z");
    document.add("KeyFrame", {{"frameCount", "9"}});
    EXPECT_EQ(document.finish().keyFrame, 9U);
}

TEST(NRTParser, RefusesWhatItCannotRead) {
    // The format rate, and the capture rate unless one is given, are valid ones, so that the codec
    // name is the only thing left to refuse.
    const auto frame = [](const char* codec, const char* capture = "25p") {
        return Attributes{{"videoCodec", codec}, {"formatFps", "25p"}, {"captureFps", capture}};
    };
    const std::string videoFrame = "VideoFormat/VideoFrame";
    // Several rows sit just past a limit: 128 digits make 64 bytes where a basic UMID has 32, 1e39
    // exceeds the largest float, and 70000 exceeds 65504, the largest Binary16 value. Others check
    // that a sign is not wrapped into a large unsigned number and that "True" is not taken for
    // "true".
    const struct {
        std::string path;
        Attributes attributes;
        const char* failure;
        const char* text = "";
    } cases[] = {
        {"KeyFrame", {{"frameCount", "-1"}}, "valid UInt64"},
        {"AudioFormat", {{"numOfChannel", "2 "}}, "valid UInt16"},
        {"TargetMaterial", {{"umidRef", std::string(128, '0')}}, "valid basic UMID"},
        {"CreationDate", {{"value", "2011-257-04T05:06:07"}}, "valid dateTimeType"},
        {"CreationDate", {{"value", "2011-03-04T05:06:07+2147483647:00"}}, "valid dateTimeType"},
        {"LtcChangeTable", {{"tcFps", "25"}, {"halfStep", "True"}}, "valid Boolean"},
        {"Duration", {{"value", "-2"}}, "valid UInt64"},
        {videoFrame, frame("R-VEL_I_ST_1K_1:1"), "valid videoCodec"},
        {videoFrame, frame("AVC_1920_1080_HP@L100"), "valid AVCProfileAndLevel"},
        {videoFrame, frame("AVC100_1920_1080_H422IP@"), "valid AVCProfileAndLevel"},
        {videoFrame, frame("HEVC_1920_1080_MP@"), "valid HEVCProfileAndLevel"},
        {correction + "SOPNode/Power", {}, "valid ASCCDLPower", "1 1e39 1"},
        {correction + "SOPNode/Offset", {}, "valid ASCCDLOffset", "1 inf 1"},
        {videoFrame, frame("JVQ45"), "valid videoCodec"},
        {videoFrame, frame("JVQ50", "23.976023976p"), "valid captureFps"},
        {videoFrame, frame("AVC100_1920_1080_M@L41"), "supported AVC profile"},
        {videoFrame, frame("AVC100_1920_1080_@L41"), "supported AVC profile"},
        {videoFrame, frame("HEVC_1920_1080_@L41MT"), "supported HEVC profile"},
        {videoFrame, frame("AVC_1920_1080_@"), "valid AVCProfileAndLevel"},
        {videoFrame, frame("AVC_1920_HP@L41"), "valid AVC video codec"},
        {videoFrame, frame("HEVC_1920_1080_MP@L9MT"), "valid HEVCProfileAndLevel"},
        {videoFrame, frame("HEVC_1920_1080_MP@L41XT"), "supported HEVC profile tier"},
        {videoFrame, frame("VC3_MEDIUM_1440_1080_8"), "valid VC3 codec string"},
        {videoFrame, frame("ProRes422_1920"), "valid ProResProfileAndLevel"},
        {"VideoFormat/VideoLayout", {{"aspectRatio", "1.85:1"}}, "valid UInt32"},
        {correction + "SOPNode/Slope", {}, "valid ASCCDLSlope", "1 1"},
        {correction + "SatNode/Saturation", {}, "valid Binary16 value", "70000"},
    };
    // A new parser per row keeps one refusal from affecting the next, and lets the keeper show
    // that nothing was delivered.
    for (const auto& test : cases) {
        Parsing document;
        EXPECT_CHECK_FAILS(document.add(test.path, test.attributes, test.text), test.failure);
        EXPECT_TRUE(document.keeper->records.empty());
    }

    // 286 would turn into 30 if it were cut to eight bits. The table itself opens without
    // complaint; the base is refused once a change has to be read with it.
    Parsing table;
    table.open("LtcChangeTable", {{"tcFps", "286"}});
    EXPECT_CHECK_FAILS(table.add("LtcChange", {{"frameCount", "0"}, {"value", "0"}, {"status", "end"}}),
                       "valid rounded timecode base");
    EXPECT_CHECK_FAILS(createNonRealTimeMetadataParser(nullptr), "handler is present");
    // The open element is the root, so an end tag of another name does not match it.
    EXPECT_CHECK_FAILS(Parsing().close("Other"), "valid endElement");
    // Parsing cannot be used here, since its constructor already starts a document.
    EXPECT_CHECK_FAILS(
        createNonRealTimeMetadataParser(std::make_shared<RecordKeeper>())->startElement("", "a", "a", {}),
        "has started");
}

} // namespace
} // namespace vexa::test
