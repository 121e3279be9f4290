/*
 * Pins down which fields a codec name has already changed when its parsing fails. Each case fills
 * the metadata with unlikely values, copies it, applies the expected partial writes to the copy,
 * and then compares both after the refused parse. The order in which the parser writes its fields
 * is thereby part of what is tested, and reordering its steps can break a case even if valid names
 * still work.
 */
#include "nrt/codec_names/codec_names.h"

#include "support/failure.h"

#include <gmock/gmock.h>

#include <functional>

namespace vexa::test {
namespace {

using Master = VEXADefaultMetadata;
using Record = NonRealTimeMetadata;

/// Every field that a codec name describes, and the CBG flag.
auto pictureFields(const Master& master, const Record& record) {
    return std::tuple(master.bitRate, master.profileAndLevel, master.profileConstraint, master.profileTier,
                      master.subsampling, master.componentDepth, master.rgbPictureEssence, master.xyzPictureEssence,
                      master.displaySize, master.mpeg4StudioProfile, master.constantBFrames, master.lowDelay,
                      master.closedGOP, master.identicalGOP, master.maxGOP, master.bPictureCount, record.cbgFlag);
}

/// What a TrVo name writes before the depth that follows its 4:4:4 RGB or XYZ chroma.
std::function<void(Master&, Record&)> trVo444(bool rgb) {
    // The depth is left alone, because in the names that use this it is the part that fails: "1O"
    // ends in a letter and "12bit" has text after its digits. Both are refused as numbers, and the
    // depth stays at its starting value.
    return [rgb](Master& master, Record& record) {
        master.mpeg4StudioProfile = record.cbgFlag = true;
        master.subsampling = {1, 1};
        master.rgbPictureEssence = rgb;
        master.xyzPictureEssence = !rgb;
    };
}

TEST(CodecName, ARefusedNameLeavesWhatItWroteBeforeItFailedAndNoMore) {
    const struct {
        const char* name;
        const char* failure;
        /// What the name writes before it fails, besides the essence format and the proxy flag.
        std::function<void(Master&, Record&)> written = [](Master&, Record&) {};
        bool progressive = true;
    } cases[] = {
        {"MPEG4TrVo_SQ_1920_1080_444", "supported MPEG-4 TrVo subsampling/chroma",
         [](Master& master, Record& record) { master.mpeg4StudioProfile = record.cbgFlag = true; }},
        {"MPEG4TrVo_HQ_444RGB1O", "valid UInt32", trVo444(true)},
        {"MPEG4TrVo_HQ_444XYZ12bit", "valid UInt32", trVo444(false)},
        {"MPEG4TrVo_XQ_422", "supported MPEG-4 TrVo quality",
         [](Master& master, Record& record) {
             // The quality stands before the chroma in the name but is checked after it, so
             // chroma, depth and GOP fields are already set when "XQ" is refused. The bit rate is
             // not.
             master.mpeg4StudioProfile = record.cbgFlag = true;
             master.subsampling = {2, 1};
             master.rgbPictureEssence = master.xyzPictureEssence = false;
             master.componentDepth = 10;
             master.constantBFrames = master.lowDelay = master.closedGOP = master.identicalGOP = true;
             master.maxGOP = 1;
             master.bPictureCount = 0;
         }},
        {"MPEG2HD99_1440_1080_MP@HL", "supported MPEG HD bitRate",
         [](Master& master, Record& record) {
             master.mpeg4StudioProfile = record.cbgFlag = false;
             // The profile and level are stored before the rate 99 is looked up, though they come
             // last in the name.
             master.profileAndLevel = 0x44;
         }},
        {"AVC100CBG_1920_1080_X@L4", "supported AVC profile"},
        {"AVC100CBG_x_1080_H422IP@L41", "valid UInt32",
         [](Master& master, Record& record) {
             // Profile, level and CBG flag are written before the picture size, so they remain
             // when the width fails. With an unknown profile, as in the case above, not even the
             // flag is set.
             master.profileConstraint = 0x10;
             master.maxGOP = 1;
             master.profileAndLevel = 0x7A29;
             master.subsampling = {2, 1};
             record.cbgFlag = true;
         }},
        {"AVC100CBG_1920_x_H422IP@L41", "valid UInt32",
         [](Master& master, Record& record) {
             master.profileConstraint = 0x10;
             master.maxGOP = 1;
             master.profileAndLevel = 0x7A29;
             master.subsampling = {2, 1};
             record.cbgFlag = true;
             // Width and height are stored one after the other, so a bad height leaves the new
             // width beside the old height.
             master.displaySize.first = 1920;
         }},
        {"AVC_1920_1080_HP@Lx", "valid UInt8",
         [](Master& master, Record&) {
             // The profile byte 0x64 is in place with a level of zero, since the level "x" could
             // not be read.
             master.profileAndLevel = 0x6400;
             master.subsampling = {2, 2};
         }},
        {"HEVC_3840_2160_X@L51MT", "supported HEVC profile"},
        {"HEVC_x_2160_M10P@L51MT", "valid UInt32",
         [](Master& master, Record&) {
             master.subsampling = {2, 2};
             master.profileTier = 0;
             // The low byte 0x99 is 153, thirty times level 5.1. The size is read after profile,
             // tier and level.
             master.profileAndLevel = 0x0299;
         }},
        {"Q17RAWXQ", "valid UlvoRawProfileAndLevel"},
        {"R-VEL_H_QT_4096_2160", "valid R-VELProfileAndLevel"},
        {"VC3_LOW_1920_1080_10", "valid VC3 codec string"},
        {"VC3_LOW_1920_1080_8", "valid VC3 codec string",
         [](Master& master, Record&) {
             // The same family with depth 10 on a progressive picture writes nothing, while this
             // one, on an interlaced picture, fails only after its sampling and depth are set.
             master.subsampling = {2, 1};
             master.componentDepth = 8;
             master.rgbPictureEssence = false;
         },
         false},
        {"ProRes444_1920_1080", "supported ProResProfileAndLevel"},
        {"JVQ45", "valid videoCodec", [](Master&, Record& record) { record.cbgFlag = true; }},
    };
    for (const auto& test : cases)
        for (const bool cbgFlag : {false, true}) {
            SCOPED_TRACE(testing::Message() << test.name << ", CBG flag " << cbgFlag);
            Master master(0);
            master.editRate = {25, 1};
            master.progressive = test.progressive;
            master.bitRate = 1;
            // These starting values differ from what the names would write, so a stray write shows
            // up as a difference.
            master.profileAndLevel = 0xABCD;
            master.profileConstraint = 0x5555;
            master.profileTier = 9;
            master.subsampling = {4, 1};
            master.componentDepth = 7;
            master.rgbPictureEssence = master.xyzPictureEssence = true;
            master.displaySize = {11, 22};
            master.maxGOP = 99;
            master.bPictureCount = 5;
            Record record;
            record.cbgFlag = cbgFlag;
            // Copied before parsing, so that fields not named by the case are expected to keep
            // their starting values.
            Master expectedMaster = master;
            Record expectedRecord = record;
            test.written(expectedMaster, expectedRecord);

            EXPECT_CHECK_FAILS(textToVideoCodec(test.name, master, record), test.failure);
            EXPECT_EQ(pictureFields(master, record), pictureFields(expectedMaster, expectedRecord));
        }
}

} // namespace
} // namespace vexa::test
