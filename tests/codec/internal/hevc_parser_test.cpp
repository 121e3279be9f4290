/*
 * Feeds access units, written element by element as syntax strings, to the HEVC parser and checks
 * what it reports of the picture, or the message it fails with. The rich strings depend on each
 * other, since flags and lengths in the sequence and picture sets decide which fields a slice must
 * carry. A parser remembers parameter sets and the order count between calls, so some tests send
 * several units through one parser in a fixed order, while the damage tests take a new one for
 * each input.
 */
#include "codec/hevc/hevc_parser.h"
#include "codec/sample_hevc.h"
#include "support/failure.h"

namespace vexa::test {
namespace {

enum UnitType {
    trailN = 0,
    trailR = 1,
    raslR = 9,
    bla = 16,
    idr = 19,
    cra = 21,
    vps = 32,
    delimiter = 35,
    endOfSequence
};

const Bytes sets = join({HEVCSequence{}.unit(), HEVCPicture{}.unit()});

AccessUnitInfo parse(HEVCParser& parser, const Bytes& bytes) {
    return parser.parse(bytes.data(), bytes.data() + bytes.size());
}

Bytes videoParameterSet(const std::string& fromLayerSets) {
    return hevcUnit(vps, "u4:0 1 1 u6:0 u3:0 1 u16:65535" + hevcProfile + "u8:93 1 ue:4 ue:2 ue:0 " + fromLayerSets);
}

// Parameter sets with everything switched on, in three sub-layers.
const std::string hrdOfThreeSubLayers = " 1 ue:3 ue:1 ue:9*4 1 ue:9*4 0 ue:9*4 1 ue:9*4 0" // two buffers, NAL and VCL
                                        " 0 1 ue:3 ue:0 ue:9*4 1 ue:9*4 0"
                                        " 0 0 1 ue:9*4 1 ue:9*4 0 ";
// Has to stand after the string it appends, as these constants are initialised from top to bottom.
// Its third flag turns on sub-picture parameters, which is why each buffer has four codes (ue:9*4)
// rather than two.
const std::string hrd = " 1 1 1 u8:7 u5:3 1 u5:3 u4:2 u4:2 u4:2 u5:23*3" + hrdOfThreeSubLayers;
// Of the two lower sub-layers, the flags 1 1 give the first a profile and a level, and 0 1 the
// second just a level. Six pairs of zeros fill the flags up to eight pairs.
const std::string subLayers = "u3:2 1" + hevcProfile + "u8:93 1 1 0 1 00*6" + hevcProfile + "u8:90 u8:91";
// A list that starts with 1 is sent in full, as 16 or 64 differences; 0 ue:1 copies the list
// before it, and 0 ue:0 selects the default. The two larger sizes put a DC value, se:8, in front.
const std::string scalingLists =
    " 1 se:2*16 0 ue:1 0 ue:1 0 ue:1 0 ue:1 0 ue:1 0 ue:0 0 ue:1 0 ue:1 0 ue:1 0 ue:1 1 se:2*64"
    " 1 se:8 se:2*64 0 ue:1 0 ue:1 0 ue:1 0 ue:1 0 ue:1 0 ue:0 1 se:8 se:2*64 ";

// Highest layer id 2 (u6:2) and ue:2 further layer sets make two groups of three flags, 101*2. The
// second set of buffer parameters has a 0 in place of the common part and keeps that of the first,
// so it goes straight on with the sub-layers.
const Bytes richVideo = hevcUnit(vps, "u4:0 1 1 u6:0 u3:2 1 u16:65535" + hevcProfile + "u8:93 0 0 0 1 00*6 u8:91" +
                                          " 1 ue:4*9 u6:2 ue:2 101*2 1 u32:1 u32:25 1 ue:3 ue:2 ue:0" + hrd + "ue:1 0" +
                                          hrdOfThreeSubLayers + "0");
// The bit depths ue:2 and ue:4 stand for 10 and 12 bits, so the two palette entries near the end
// take u10 for luma and u12 for both chroma components. Changing a depth means changing those
// widths.
const HEVCSequence richSequence{
    .layers = subLayers,
    .format = "ue:3 0 ue:64 ue:40 1 ue:1 ue:2 ue:3 ue:4 ue:2 ue:4",
    .order = "ue:4 0 ue:4 ue:2 ue:0",
    .tools = "1 1" + scalingLists + "1 1 1 u4:7 u4:7 ue:1 ue:2 1",
    .shortTerm = "ue:3 ue:2 ue:1 ue:0 1 ue:1 1 ue:0 1  1 1 ue:0 1 1 1 1  0 ue:1 ue:0 ue:0 0",
    .longTerm = "1 ue:3 u8:10 1 u8:20 0 u8:30 1",
    .temporalMvp = "1",
    .vui = "1 1 u8:255 u16:4 u16:3 1 1 1 u3:5 1 1 u8:1*3 1 ue:1 ue:1 010 1 ue:2*4 1 u32:1 u32:25 1 ue:3 1" + hrd +
           "1 101 ue:2*5",
    .extensions = "1 1001 u4:0 101010101 1 1 ue:31 ue:32 1 ue:1 u10:513*2 u12:2049*4 u2:2 1",
};
// Two extra slice header bits (u3:2) are why the independent slices below carry 11. The palette
// has bit depths of its own here, ue:1 and ue:2, hence values of 9 and 10 bits.
const HEVCPicture richPicture{
    .identity = "ue:5 ue:0",
    .sliceDefaults = "1 1 u3:2 1 1 ue:1 ue:2",
    .tools = "se:-2 1 1 1 ue:2 se:1 se:-1 1 1 1 1",
    .partitioning = "1 0 ue:2 ue:1 0 ue:3*3 1",
    .loopFilter = "1 1 1 0 se:2 se:-2",
    .lists = "1" + scalingLists + "1 ue:2 1",
    .extensions = "1 1001 u4:0 ue:2 1 1 ue:1 ue:1 se:3*4 ue:1 ue:1  1 1 1 se:5*3 1 ue:2 0 ue:1 ue:2 u9:257*2 u10:513*4",
};
const Bytes richSets = join({richVideo, richSequence.unit(), richPicture.unit()});

// Five pictures in use, so list entries of 3 bits: three of set 1, one long-term picture and the current one.
const Bytes richBSlice =
    hevcUnit(trailR, "1 ue:5 11 ue:0 1 u8:77 1 u2:1 ue:2 ue:1 u2:1 0 u2:2 1 ue:6 u8:3 0 0 1 0 0 "
                     "0 1 u3:4*2 1 u3:2*3 1 1 0 ue:2 ue:6 se:1 10 11 se:2*10 001 100 se:2*6 ue:3 1 "
                     "se:4 se:2*2 se:3*3 1 1 1 ue:2 ue:31 u32:5*2 ue:2 u8:1*2");
// Its own set, predicted from set 0, leaves two pictures in use, so list entries of 1 bit.
const Bytes richPSlice =
    hevcUnit(trailR, "0 ue:5 0 u4:6 11 ue:1 1 u8:77 0 1 ue:2 1 ue:0 1 01 00 01 ue:0 ue:0 1 1 0 "
                     "1 ue:0 1 u1:1 1 ue:6 se:1 1 0 se:2*2 ue:3 1 se:4 se:2*2 se:3*3 1 0 1 ue:0 ue:0");
// 64 by 40 samples in blocks of 16 make 4 by 3 blocks, so an address takes 4 bits and 11 is the
// last. The one entry point offset has a length of ue:3, which means four bits.
const Bytes richDependentSegment = hevcUnit(trailR, "0 ue:5 1 u4:11 ue:1 ue:3 u4:9 ue:0");

TEST(HEVCParser, ReadsRareSyntaxAndTakesTheLastIndependentSegment) {
    HEVCParser parser;
    const AccessUnitInfo first = parse(parser, join({richSets, richBSlice, richDependentSegment}));
    EXPECT_TRUE(first.sequenceHeader);
    EXPECT_FALSE(first.idr || first.reference);
    EXPECT_EQ(first.pictureCodingType, PictureCodingType::bidirectional);
    EXPECT_EQ(first.pictureOrderCount, 77);
    EXPECT_EQ(first.pictureParameterSetId, 5U);
    // No parameter sets this time: the parser still has those of the first call. The P slice comes
    // last and decides.
    EXPECT_EQ(parse(parser, join({richBSlice, richPSlice})).pictureCodingType, PictureCodingType::predictive);

    const Bytes extendedVideo = videoParameterSet("u6:0 ue:0 0 1 0110101");
    EXPECT_TRUE(parse(parser, join({extendedVideo, sets, hevcSlice(idr)})).idr);
    // A pic_type of 0 announces intra slices only, and the parser takes the type from it although
    // the slice that follows is coded as B.
    const Bytes intraDelimiter = hevcUnit(delimiter, "u3:0");
    EXPECT_EQ(parse(parser, join({intraDelimiter, intraDelimiter, richBSlice})).pictureCodingType,
              PictureCodingType::intra);
}

TEST(HEVCParser, DerivesShortTermReferenceSets) {
    // Set 0 is sent outright: -1, -3 and 1. Set 1 shifts it by -1 to -2, -4 and 0, drops the 0 and
    // adds the shift itself, -1. The third set, as in a slice header, also says how far back its
    // base lies: ue:1 means set 0, shifted by 2 to 1, -1 and 3. Its flags 00 drop the 3, and 2
    // itself joins.
    const Bytes bytes = bits("ue:2 ue:1 ue:0 1 ue:1 0 ue:0 1   1 1 ue:0 1 1 1 1   1 ue:1 0 ue:1 1 01 00 1");
    NALReader reader(bytes.data(), bytes.data() + bytes.size());
    using enum hevc::RefPicSetPlace;
    std::vector<hevc::ShortTermRefPicSet> derived;
    for (const auto place : {sequenceParameterSet, sequenceParameterSet, sliceSegmentHeader})
        derived.push_back(hevc::parseShortTermRefPicSet(reader, derived, place));
    EXPECT_EQ(derived, (std::vector<hevc::ShortTermRefPicSet>{{{-1, true}, {-3, false}, {1, true}},
                                                              {{-1, true}, {-2, true}, {-4, true}},
                                                              {{-1, false}, {1, true}, {2, true}}}));
}

TEST(HEVCParser, CountsOrderFromThePreviousBaseLayerReference) {
    // The low 8 bits wrap at 256, and the high part is chosen to keep the step from the picture
    // counted from within half of that. After 200, a 4 is nearer as 260; after the BLA picture,
    // which starts again at 4, 250 means -6.
    const std::vector<std::pair<Bytes, std::int32_t>> pictures{
        {hevcSlice(cra, 200), 200},
        {hevcSlice(trailR, 4), 260},
        // Each of these three would move the next picture by 256, were it counted from.
        {hevcSlice(trailN, 130), 386},
        {hevcSlice(trailR, 250, 1), 250},
        {hevcSlice(raslR, 130), 386},
        {hevcSlice(trailR, 250), 250},
        {join({hevcUnit(endOfSequence, ""), hevcSlice(cra, 10)}), 266},
        {hevcSlice(bla, 4), 4},
        {hevcSlice(trailR, 250), -6},
        {hevcSlice(trailR, 10), 10},
        {hevcSlice(idr), 0},
    };
    HEVCParser parser;
    // Sets without a picture are refused, yet the parser keeps them: the pictures below bring none
    // of their own.
    EXPECT_CHECK_FAILS(parse(parser, sets), "valid HEVC access unit");
    for (const auto& [picture, count] : pictures)
        EXPECT_EQ(parse(parser, picture).pictureOrderCount, count);
}

TEST(HEVCParser, RefusesDamagedAccessUnits) {
    using Sps = HEVCSequence;
    using Pps = HEVCPicture;
    const auto slice = [](const Sps& sps, const Pps& pps, const std::string& syntax) {
        return join({sps.unit(), pps.unit(), hevcUnit(trailR, syntax)});
    };
    const std::string huge = " ue:4294967294 ";
    const std::string timing = "u6:0 ue:0 1 u32:1 u32:25 0 ";
    const std::string start = "1 ue:0 ue:1 u8:1 ";
    const std::string ownSet = start + "0 ue:0 ue:0 ";
    const std::string intra = "1 ue:0 ue:2 u8:1 0 ue:0 ue:0 se:0 ";
    const Sps threeSets{.shortTerm = "ue:3 ue:0 ue:0 0 ue:0 ue:0 0 ue:0 ue:0"};
    const Sps threeLongTerm{.longTerm = "1 ue:3 u9:1*3"};
    const Pps wavefronts{.partitioning = "0 1"};

    // Each key is the message expected for the inputs beside it. Values such as ue:260 and ue:256
    // would turn into 4 and 0, both allowed, if cut to 8 bits before the range check.
    const std::map<std::string, std::vector<Bytes>> cases{
        {"valid HEVC access unit", {{}, hevcUnit(22, "1")}},
        {"found picture parameter set for slice", {slice({}, {}, "1 ue:3")}},
        {"found sequence parameter set for slice", {slice({}, {.identity = "ue:0 ue:1"}, intra)}},
        {"valid rbsp_stop_one_bit", {Pps{.extensions = "0 0"}.unit(), cut(videoParameterSet("u6:0 ue:0 0 0"), 4)}},
        {"valid rbsp_alignment_zero_bit", {hevcUnit(delimiter, "u3:0 1")}},
        {"sps_multilayer_extension_flag not implemented", {Sps{.extensions = "1 1110 u4:0 u9:0"}.unit()}},
        {"sps_3d_extension_flag not implemented", {Sps{.extensions = "1 0010 u4:1"}.unit()}},
        {"sps_extension_4bits not implemented", {Sps{.extensions = "1 0000 u4:1"}.unit()}},
        {"pps_multilayer_extension_flag not implemented", {Pps{.extensions = "1 0110 u4:0"}.unit()}},
        {"pps_3d_extension_flag not implemented", {Pps{.extensions = "1 0010 u4:1"}.unit()}},
        {"pps_extension_4bits not implemented", {Pps{.extensions = "1 0000 u4:8"}.unit()}},
        {"successful HEVC bitstream read",
         {hex("000001 40"), hex("000001 4601"), cut(Sps{}.unit(), 2), cut(Pps{}.unit(), 2),
          cut(slice({}, {}, intra), 2), videoParameterSet(timing + "ue:1 ue:0 1 0 0 u23:1 1 ue:0" + huge),
          Sps{.longTerm = "1" + huge}.unit(), Sps{.extensions = "1 0001 u4:0 0 1 ue:1 ue:1 1" + huge}.unit(),
          Pps{.partitioning = "1 0" + huge + huge + "0"}.unit(), slice(threeLongTerm, {}, ownSet + "ue:0" + huge),
          slice({}, {.tools = "se:0 0 0 0 se:0 se:0 0 1 0 0"}, ownSet + "1" + huge),
          slice({}, wavefronts, intra + huge + "ue:0"), slice({}, {.lists = "0 0 ue:0 1"}, intra + huge)}},
        {"valid HEVC NAL",
         {join({sets, hevcSlice(idr), hex("000001 CE01")}),
          videoParameterSet("u6:0 ue:1024"),
          videoParameterSet(timing + "ue:1026"),
          Sps{.order = "ue:13"}.unit(),
          Sps{.order = "ue:260"}.unit(),
          Sps{.shortTerm = "ue:65"}.unit(),
          Sps{.shortTerm = "ue:1 ue:17 ue:0"}.unit(),
          Sps{.shortTerm = "ue:1 ue:0 ue:17"}.unit(),
          Sps{.shortTerm = "ue:1 ue:1 ue:0 ue:32768"}.unit(),
          Sps{.shortTerm = "ue:2 ue:0 ue:0 1 0 ue:32768"}.unit(),
          Sps{.format = "ue:1 ue:64 ue:40 0 ue:0 ue:256", .extensions = "1 0001 u4:0 0 1 ue:1 ue:1 1 ue:0"}.unit(),
          Pps{.extensions = "1 0001 u4:0 0 0 1 ue:1 1 ue:9"}.unit(),
          slice({}, {}, start + "1"),
          slice(threeSets, {}, start + "1 u2:3"),
          slice(threeSets, {}, start + "0 1 ue:3"),
          slice(threeLongTerm, {}, ownSet + "ue:4 ue:0"),
          slice(threeLongTerm, {}, ownSet + "ue:1 ue:0 u2:3"),
          slice({.blockSizes = "ue:1 ue:3"}, {}, "0 ue:0"),
          slice({.format = "ue:1 ue:0 ue:40 0 ue:0 ue:0"}, {}, "0 ue:0"),
          slice({}, wavefronts, intra + "ue:1 ue:32")}},
    };
    for (const auto& failure : cases) {
        for (std::size_t i = 0; i < failure.second.size(); ++i) {
            HEVCParser parser;
            EXPECT_CHECK_FAILS(parse(parser, failure.second[i]), failure.first) << "case " << i;
        }
    }
}

TEST(HEVCParser, SurvivesEveryFlippedBitOfRareSyntax) {
    const Bytes whole = join({richSets, richBSlice, richPSlice, richDependentSegment});
    std::size_t refusals = 0;
    for (std::size_t bit = 0; bit < 8 * whole.size(); ++bit) {
        Bytes damaged = whole;
        damaged[bit / 8] ^= static_cast<std::uint8_t>(1U << bit % 8);
        HEVCParser parser;
        refusals += messageOf<util::assertion_failure>([&] { parse(parser, damaged); }) != "no exception";
    }
    // A flip may just change a value and still parse, so the test asks for more than one refusal
    // in eight flips, not for a refusal each time.
    EXPECT_GT(refusals, whole.size());
}

} // namespace
} // namespace vexa::test
