/*
 * Checks that the AVC parser describes a picture from its first slice and computes its picture
 * order count in each of the three ways the standard defines. Access units are built from textual
 * bit fields, where u4:2 is a 4-bit 2 and ue and se are Exp-Golomb codes. A parser keeps parameter
 * sets and counting state between access units, so tests of sequences reuse one parser while tests
 * of damaged input take a new one for each case.
 */
#include "codec/avc/avc_parser.h"
#include "codec/sample_avc.h"
#include "support/failure.h"

namespace vexa::test {
namespace {

const Bytes sps = AVCSequence{}.unit();
const Bytes pps = AVCPicture{}.unit();
// The fields are the frame number, the idr_pic_id and the low bits of the order count.
const Bytes idr = avcSlice('D', "u4:0 ue:0 u4:0");

AccessUnitInfo parse(AVCParser& parser, const Bytes& bytes) {
    return parser.parse(bytes.data(), bytes.data() + bytes.size());
}

// One slice and the count expected for it. The position is the text of the header fields that the
// count depends on, which differ between the counting methods.
struct Counted {
    char kind;
    std::string position;
    std::int32_t count;
};

void expectCounts(const AVCSequence& sequence, const AVCPicture& picture, const std::vector<Counted>& slices) {
    // One parser serves all slices, because a count depends on the pictures before it.
    AVCParser parser;
    Bytes sets = join({sequence.unit(), picture.unit()});
    for (const Counted& slice : slices) {
        // The exchange leaves `sets` empty, so the first access unit carries the parameter sets
        // and later ones rely on the parser having stored them.
        const Bytes accessUnit = join({std::exchange(sets, {}), avcSlice(slice.kind, slice.position)});
        EXPECT_EQ(parse(parser, accessUnit).pictureOrderCount, slice.count) << slice.kind << ' ' << slice.position;
    }
}

TEST(AVCParser, FirstSliceDescribesThePicture) {
    AVCParser parser;
    const Bytes intraDelimiter = hex("000001 09 10");
    const AccessUnitInfo first = parse(parser, join({intraDelimiter, sps, pps, hex("000001 06 FF"), idr}));
    EXPECT_TRUE(first.sequenceHeader && first.idr && first.reference);
    EXPECT_EQ(first.pictureCodingType, PictureCodingType::intra);

    // The delimiter announces an intra picture, but the slice overrules it. Parsing stops at that
    // slice, so neither the IDR slice nor the invalid unit behind it matters.
    const AccessUnitInfo next =
        parse(parser, join({intraDelimiter, avcSlice('b', "u4:1 u4:2"), idr, hex("000001 FF")}));
    EXPECT_FALSE(next.sequenceHeader || next.idr || next.reference);
    EXPECT_EQ(next.pictureCodingType, PictureCodingType::bidirectional);

    // With no slice at all, the type comes from the delimiter.
    EXPECT_EQ(parse(parser, join({intraDelimiter, intraDelimiter})).pictureCodingType, PictureCodingType::intra);
}

// The four low bits wrap at 16, and a jump of half that range or more means that they wrapped.
// From 14 to 6 the count goes up to 16 + 6 = 22. The b picture at 15 is then taken as 15, before
// the wrap. It is no reference, so the next P still measures from 22 and 13 becomes 29. In the
// last row below, 12 is more than 8 above the top field's 2, so it counts as 12 - 16 = -4.
TEST(AVCParser, CountsOrderFromLowBits) {
    expectCounts({}, {},
                 {{'D', "u4:0 ue:0 u4:0", 0},
                  {'P', "u4:1 u4:8", 8},
                  {'P', "u4:2 u4:14", 14},
                  {'P', "u4:3 u4:6", 22},
                  {'b', "u4:4 u4:15", 15},
                  {'P', "u4:4 u4:13", 29},
                  {'D', "u4:0 ue:0 u4:0", 0},
                  {'b', "u4:1 u4:14", -2},
                  {'P', "u4:1 u4:6", 6},
                  // Resetting the references, a picture counts 0 from then on, and the pictures after it count on.
                  {'M', "u4:2 u4:12", 0},
                  {'P', "u4:1 u4:2", 2}});
    // A frame counts as its earlier field.
    expectCounts({.geometry = "ue:3 ue:2 0 1 1 0"}, {.cabacAndBottomOrder = "0 1"},
                 {{'D', "u4:0 0 ue:0 u4:1 se:-1", 0},
                  {'P', "u4:1 1 0 u4:4", 4},
                  {'P', "u4:1 1 1 u4:5", 5},
                  {'M', "u4:2 1 1 u4:12", 0},
                  {'P', "u4:1 1 0 u4:2", 2},
                  // A frame whose bottom field comes first goes on counting from its top field, 2 here.
                  {'M', "u4:2 0 u4:6 se:-2", 0},
                  {'P', "u4:1 0 u4:12 se:0", -4}});
}

TEST(AVCParser, CountsOrderFromACycleOfOffsets) {
    // The offsets 4 and 6 repeat, 10 per cycle, and a picture that is no reference gets -3 more.
    // Frame 2 as b gives 4 - 3 + 1 = 2, with 1 from its own slice. Frame 15 is a bottom field:
    // seven cycles and 4 make 74, then 1 for the bottom field and 2 from the slice give 77. Frame
    // number 0 after 15 counts as 16, which gives 70 + 10 = 80.
    expectCounts({.order = "ue:1 0 se:-3 se:1 ue:2 se:4 se:6", .geometry = "ue:3 ue:2 0 1 1 0"},
                 {.cabacAndBottomOrder = "0 1"},
                 {{'D', "u4:0 0 ue:0 se:0 se:0", 0},
                  {'P', "u4:1 0 se:0 se:0", 4},
                  {'b', "u4:2 0 se:1 se:0", 2},
                  {'P', "u4:2 0 se:0 se:-3", 8},
                  {'P', "u4:15 1 1 se:2", 77},
                  {'P', "u4:0 1 0 se:0", 80},
                  // After resetting the references, frame numbers count from a picture of frame_num 0.
                  {'M', "u4:3 0 se:0 se:0", 0},
                  {'P', "u4:1 0 se:0 se:0", 4}});
    // An empty cycle must not be divided by. The expected count is then 0, with -3 added for the b
    // picture.
    expectCounts({.order = "ue:1 1 se:-3 se:1 ue:0"}, {}, {{'P', "u4:5", 0}, {'b', "u4:6", -3}});
}

TEST(AVCParser, CountsOrderFromFrameNumbers) {
    // The count is twice the frame number, less one for a picture that is no reference. Frame
    // number 0 after 15 counts as 16 and gives 32.
    expectCounts({.order = "ue:2"}, {},
                 {{'D', "u4:0 ue:0", 0},
                  {'b', "u4:1", 1},
                  {'P', "u4:15", 30},
                  {'P', "u4:0", 32},
                  {'M', "u4:3", 0},
                  {'P', "u4:1", 2},
                  {'D', "u4:0 ue:1", 0}});
}

// Nothing checks where a slice header ends, so these are followed by a marker.
TEST(AVCParser, ReadsRareSyntaxToTheLastBit) {
    struct Case {
        AVCSequence sequence;
        AVCPicture picture;
        std::string slice;
    };
    // These fields are slice type 2, parameter set 0, frame number 1, order count 2, no marking
    // operations and a quantizer change of 5.
    const std::string intra = "ue:2 ue:0 u4:1 u4:2 0 se:5";
    // The change cycle at the end of a slice header has no fixed width. With 12 map units and
    // steps of 5 it runs from 0 to 3 and takes 2 bits; with steps of 3 it runs from 0 to 4 and
    // takes 3.
    const std::vector<Case> cases{
        // Scaling lists that end early and that do not, colour planes, cropping; weights without chroma.
        {{.profile = "u8:244 u8:0 u8:30 ue:0 ue:3 1 ue:2 ue:2 0 1 1 se:4 se:-12 1 se:1*16 0*9 1 se:2*64",
          .frameNum = "ue:12",
          .geometry = "ue:3 ue:2 1 1 1 ue:1 ue:2 ue:3 ue:4"},
         {.references = "ue:1 ue:0 1 00"},
         "ue:0 ue:0 u2:2 u16:9 u4:2 0 0 ue:5 1 se:3 se:-3 0 0 se:5"},
        // Every list modification and marking operation; weights in both lists.
        {{},
         {.cabacAndBottomOrder = "1 0", .references = "ue:5 ue:5 0 01", .controls = "1 0 1"},
         "ue:1 ue:0 u4:1 u4:2 ue:7 1 1 ue:1 ue:0 1 ue:0 ue:3 ue:2 ue:3 ue:3 1 ue:1 ue:3 ue:3 "
         "ue:5 ue:5 1 se:2*2 0 0 1 se:3*4 1 se:2*2 1 se:3*4 "
         "1 ue:1 ue:9 ue:2 ue:9 ue:3 ue:9 ue:9 ue:4 ue:9 ue:6 ue:9 ue:0 ue:2 se:5 ue:0 se:2 se:2"},
        // SP and SI slices.
        {{}, {.controls = "1 0 0"}, "ue:3 ue:0 u4:1 u4:2 0 0 0 se:5 1 se:4 ue:1"},
        {{}, {.cabacAndBottomOrder = "1 0"}, "ue:9 ue:0 u4:1 u4:2 0 se:5 se:4"},
        // Slice groups; 12 map units that change by 5 or by 3 need 2 or 3 bits.
        {{}, {.sliceGroups = "ue:2 ue:0 ue:7*3"}, intra},
        {{}, {.sliceGroups = "ue:2 ue:1"}, intra},
        {{}, {.sliceGroups = "ue:2 ue:2 ue:7*4"}, intra},
        {{}, {.sliceGroups = "ue:1 ue:3 1 ue:4"}, intra + " 11"},
        {{}, {.sliceGroups = "ue:1 ue:5 1 ue:2"}, intra + " 111"},
        {{}, {.sliceGroups = "ue:2 ue:6 ue:11 10*12"}, intra},
    };
    for (const Case& c : cases) {
        // The marker 43981 follows the header directly, so a parser that reads one bit too few or
        // too many finds another number.
        const Bytes bytes =
            join({c.sequence.unit(), c.picture.unit(), nalUnit("u8:65 ue:0 " + c.slice + " u16:43981")});
        NALReader reader(bytes.data(), bytes.data() + bytes.size());
        // Moves the shared reader to the next start code and past the unit header, so the calls
        // have to follow the order of the units.
        const auto nextUnit = [&] {
            findNALUnit(reader);
            return avc::parseNALUnitHeader(reader);
        };
        avc::ParameterSets sets;
        nextUnit();
        sets.store(avc::parseSequenceParameterSet(reader));
        // A set that was read to its exact end leaves the stop bit as the next one.
        EXPECT_TRUE(reader.read_flag()) << "stop bit of the SPS for " << c.slice;
        nextUnit();
        sets.store(avc::parsePictureParameterSet(reader));
        EXPECT_TRUE(reader.read_flag()) << "stop bit of the PPS with " << c.picture.sliceGroups;
        // The argument nextUnit() is evaluated before the call, so the slice header is read from
        // the right place. Each slice above has an order count of 2.
        EXPECT_EQ(avc::parseSliceHeader(reader, nextUnit(), sets).pic_order_cnt_lsb, 2U);
        EXPECT_EQ(reader.read(16), 43981U) << c.slice;
    }
}

TEST(AVCParser, RefusesDamagedAccessUnits) {
    const std::string cutShort = "successful AVC bitstream read";
    // This is 2^32 - 2, the largest value of a 32-bit Exp-Golomb code. As a count it has to fail
    // when the bits run out.
    const std::string huge = " ue:4294967294 ";
    // Decimal 65 is 0x41, a reference slice that isn't IDR. Slice type 0, for P, leads into the
    // list and marking syntax that the cases then damage.
    const std::string predicted = "u8:65 ue:0 ue:0 ue:0 u4:1 u4:2 ";
    // The small units each break one rule: 85 has the forbidden first bit set, 00 after 09 has no
    // stop bit, and 11 has a one among the alignment bits. A unit of type 2 doesn't count as a
    // slice, so that access unit is refused as a whole.
    const std::vector<std::pair<Bytes, std::string>> cases{
        {{}, "valid AVC access unit"},
        {join({sps, pps, hex("000001 62 FF")}), "valid AVC access unit"},
        {hex("000001 85"), "valid AVC NAL"},
        {hex("000001"), "successful AVC bitstream read()"},
        {hex("000001 09"), cutShort},
        {hex("000001 09 00"), "valid rbsp_stop_one_bit"},
        {hex("000001 09 11"), "valid rbsp_alignment_zero_bit"},
        {cut(sps, 2), cutShort},
        {cut(pps, 2), cutShort},
        {join({sps, pps, cut(idr, 2)}), cutShort},
        {join({sps, idr}), "found picture parameter set for slice"},
        {join({pps, idr}), "found sequence parameter set for slice"},
        {AVCSequence{.frameNum = "ue:13"}.unit(), "valid AVC NAL"},
        {AVCSequence{.order = "ue:0 ue:256"}.unit(), "valid AVC NAL"},
        {AVCSequence{.order = "ue:1 0 se:0 se:0" + huge}.unit(), cutShort},
        {join({AVCSequence{.order = "ue:3"}.unit(), pps, avcSlice('I', "u4:1")}), "supported pic_order_cnt_type"},
        {AVCPicture{.sliceGroups = "ue:2 ue:4"}.unit(), "valid num_slice_groups_minus1"},
        {AVCPicture{.sliceGroups = "ue:1 ue:7"}.unit(), "supported slice_group_map_type"},
        {AVCPicture{.sliceGroups = huge + "ue:0"}.unit(), cutShort},
        {AVCPicture{.sliceGroups = huge + "ue:6" + huge}.unit(), cutShort},
        {join({sps, pps, nalUnit(predicted + "0 0 1 ue:7")}), "valid memory_management_control_operation"},
        {join({sps, pps, nalUnit(predicted + "0 1")}), cutShort},
        {join({sps, AVCPicture{.references = huge + "ue:0 1 00"}.unit(), nalUnit(predicted + "0 0")}), cutShort},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A new parser for each case, since sets stored by an earlier one would satisfy the cases
        // that expect a missing set.
        AVCParser parser;
        EXPECT_CHECK_FAILS(parse(parser, cases[i].first), cases[i].second) << "case " << i;
    }
}

TEST(AVCParser, RefusedSetDoesNotReplaceTheStoredOne) {
    AVCParser parser;
    // The two good sets are stored before the third one fails. The slice below can be read because
    // they are still in place, with four bits for the frame number and four for the count.
    EXPECT_CHECK_FAILS(parse(parser, join({sps, pps, AVCSequence{.frameNum = "ue:13"}.unit()})), "valid AVC NAL");
    EXPECT_EQ(parse(parser, avcSlice('P', "u4:1 u4:6")).pictureOrderCount, 6);
}

} // namespace
} // namespace vexa::test
