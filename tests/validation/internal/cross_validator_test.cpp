/*
 * Checks that values read from different parts of a file agree with each other, and that index
 * segments and user stamps agree with those values. The tests feed a VEXACrossValidator through a
 * small fixture, and the order of calls matters, because earlier values decide how later ones are
 * judged. Findings arrive as text in a recording handler, and most tests take them in batches and
 * compare wording, number and order.
 */
#include "validation/cross_validator.h"

#include "support/failure.h"
#include "support/recording_error_handler.h"
#include "validation/index_validator.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/formats/essence/format_labels.h"

#include <gmock/gmock.h>

#include <limits>

namespace vexa::test {
namespace {

using namespace essenceContainers;
using Mode = VEXAValidationMode;
using Lines = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr KLVKey d10At25 = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.01.01.01"_ul;
constexpr KLVKey dvAt30 = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.02.01.01"_ul;

// The handler is set before the container list is passed on, so findings about the list itself are
// recorded too. It is declared before the validator that holds its address, so it is destroyed
// after it.
struct File {
    explicit File(const std::vector<KLVKey>& containers, Mode::Enum mode = Mode::detailed) : cross(mode) {
        cross.setErrorHandler(&errors);
        cross.essenceContainers(containers);
    }

    // Leaves the list empty, so the next call returns just what was reported since this one.
    Lines take() { return std::exchange(errors.reports, {}); }

    // The time bytes are packed decimal, frames first, then seconds, minutes and hours. A short
    // list leaves the rest zero: {0x02, 0x01} is 00:00:01:02.
    void stamp(std::int64_t position, const std::array<std::uint8_t, 4>& time) {
        cross.userStamp({{0x81, time[0], time[1], time[2], time[3], 0x12, 0x34}}, position);
    }

    RecordingErrorHandler errors;
    VEXACrossValidator cross;
};

TEST(CrossValidator, AdmitsTheContainersOfAProfile) {
    const std::string unsupported = "error 4C500002 unsupported essenceContainers value";
    const std::string warning = "warning 4C500002 unexpected essenceContainers value ";
    const std::string single = warning + "(MULTIPLE_ESSENCE with single essence element)";
    // A key changed by with(7, 9) still counts as the same container. The mode matters as well:
    // AVC with wave passes in as11XML but draws a warning and an error in detailed.
    const std::tuple<Mode::Enum, std::vector<KLVKey>, Lines> cases[] = {
        {Mode::detailed, {}, {unsupported}},
        {Mode::detailed, {d10At25, d10At25.with(7, 9)}, {}},
        {Mode::detailed, {d10At25, multipleWrappings}, {unsupported}},
        {Mode::detailed, {mpegVideo, aes3, ancData, multipleWrappings}, {}},
        {Mode::detailed, {mpegVideo, aes3}, {warning + "(missing MULTIPLE_ESSENCE)"}},
        {Mode::detailed, {dvAt30, aes3, ancData, multipleWrappings}, {unsupported}},
        {Mode::detailed, {gwProxy, aLaw}, {}},
        {Mode::detailed, {avcByteStream, wave, multipleWrappings}, {single, unsupported}},
        {Mode::as11XML, {avcByteStream, wave, multipleWrappings}, {}},
        {Mode::as11DPP, {avcByteStream, aes3, multipleWrappings}, {single, unsupported}},
        {Mode::as11DPP, {mpegVideo}, {unsupported}},
    };
    for (const auto& [mode, containers, expected] : cases)
        EXPECT_EQ(File(containers, mode).take(), expected) << testing::PrintToString(containers);
}

TEST(CrossValidator, HoldsLaterValuesAgainstTheFirst) {
    File file({mpegVideo, aes3, multipleWrappings});
    // Neither the new order nor the changed key byte makes this list differ from the first one.
    file.cross.essenceContainers({multipleWrappings, aes3.with(7, 9), mpegVideo});
    file.cross.systemEssenceContainer(multipleWrappings);
    file.cross.operationalPattern(op1aLabel);
    EXPECT_THAT(file.take(), IsEmpty());

    file.cross.essenceContainers({mpegVideo});
    file.cross.systemEssenceContainer(mpegVideo);
    file.cross.operationalPattern(gwProxyOperationalPattern);
    for (const int version : {0, 0x0103, 0x0103, 0x0102})
        file.cross.version(static_cast<std::uint16_t>(version));
    EXPECT_THAT(file.take(),
                ElementsAre("error 4C500002 unexpected essenceContainers value",
                            "error 4C500002 unexpected MXFSDTICPSystemMetadata.essenceContainer value",
                            "error 4C500001 unsupported operationalPattern value",
                            "error 4C50000F unexpected MXF version", "error 4C50000F inconsistent MXF version"));

    // The containers and version are forgotten here, so a D10 list and version 0x0102 pass. The
    // system container is kept, which is why the report names it although no new one was given.
    file.cross.reset();
    file.cross.version(0x0102);
    file.cross.essenceContainers({d10At25});
    EXPECT_THAT(file.take(), ElementsAre("error 4C500002 unexpected MXFSDTICPSystemMetadata.essenceContainer value"));
}

TEST(CrossValidator, SupportsEditRatesByFamily) {
    // Rates are judged by value, so 50/2 passes as 25 for D10.
    const std::tuple<KLVKey, MXFRational, bool> cases[] = {
        {d10At25, {50, 2}, true},      {d10At25, {50, 1}, false},      {dvAt30, {25, 1}, false},
        {dvAt30, {30000, 1001}, true}, {avcByteStream, {50, 1}, true}, {vc3, {48, 1}, false},
        {rvel, {48, 1}, true},         {rvel, {120, 1}, false},        {proRes, {120, 1}, true},
        {proRes, {0, 0}, false},       {gwProxy, {24, 1}, false}};
    for (const auto& [container, rate, supported] : cases) {
        File file({container});
        file.cross.timelineTrackEditRate(rate);
        EXPECT_EQ(file.take(), supported ? Lines() : Lines{"error 4C50000C unsupported TimelineTrack.editRate value"})
            << container << ' ' << rate.numerator;
    }
}

TEST(IndexValidator, ComparesSegmentsWithTheRestOfTheFile) {
    // The gwProxy case accepts an index rate of 1/2 beside a track rate of 25, which is one index
    // unit for 50 frames.
    for (const auto& [container, rate] : {std::pair{mpegVideo, MXFRational{25, 1}}, {gwProxy, {1, 2}}}) {
        File file({container});
        file.cross.timelineTrackEditRate({25, 1});
        DullIndexHandler next;
        VEXAIndexValidator validator(next, file.cross);
        MXFIndexTableSegment segment;
        segment.indexEditRate = rate;
        segment.bodySID = 2;
        segment.indexSID = 1;
        validator.indexTableSegment(segment);
        EXPECT_THAT(file.take(), IsEmpty());

        // 500/1001 is about 0.4995, so a rate merely close to 1/2 is not enough for gwProxy
        // either.
        segment.indexEditRate = {500, 1001};
        std::swap(segment.bodySID, segment.indexSID);
        validator.indexTableSegment(segment);
        EXPECT_THAT(file.take(),
                    ElementsAre("error 4C50000C unexpected indexEditRate value",
                                "error 4C500009 unexpected bodySID value", "error 4C50000A unexpected indexSID value"));
    }
}

TEST(UserStamps, StartWithTheTimecodeComponentAtTheOrigin) {
    File file({mpegVideo});
    file.cross.timelineTrackEditRate({25, 1});
    // The component starts at 25 frames, or 00:00:01:00, and covers 3 positions from 2, that is 2
    // to 4. The wrong stamps at 1 and 5 lie outside it and go unreported.
    file.cross.timecodeComponent(25, 2, 3, false);
    file.stamp(1, {0x09});
    file.stamp(2, {0x00, 0x81, 0x80, 0x40}); // The binary group flags do not count.
    file.stamp(4, {0x02, 0x01});
    file.stamp(5, {0x09});
    EXPECT_THAT(file.take(), IsEmpty());

    file.stamp(2, {0x05});
    // Position 3 should read 00:00:01:01, but after the mismatch at 2 has been reported this one
    // adds no warning.
    file.stamp(3, {0x20});
    file.cross.userStamp({{0x82}}, 4);
    EXPECT_THAT(file.take(),
                ElementsAre("warning 4C50000E inconsistent user stamp and TimecodeComponent.startTimecode, "
                            "expected user stamp '00:00:01:00', actual '00:00:00:05'",
                            "warning 4C50000E expected SMPTE 12M user stamp"));
    EXPECT_CHECK_FAILS(file.stamp(3, {0x0A}), "valid timecode decimal units");
}

TEST(UserStamps, ThatNeverCountSubFramesAreAnError) {
    File file({avcByteStream});
    file.cross.timelineTrackEditRate({50, 1});
    file.cross.timecodeComponent(0, 0, -1, false);
    // Staying below 10 lets the number double as its packed decimal byte. Position 1 brings the
    // warning and position 4 the error; the five stamps after that add nothing.
    for (std::uint8_t unit = 0; unit < 10; ++unit)
        file.stamp(unit, {unit});
    EXPECT_THAT(file.take(), ElementsAre("warning 4C500012 timecode discontinuity detected, expected user stamp "
                                         "'00:00:00:00', actual '00:00:00.01'",
                                         "error 4C500013 unexpected timecode field values, expected user stamp "
                                         "'00:00:00:03', actual '00:00:00.04'"));
}

TEST(UserStamps, AreNotComparedWhenNoTimecodeCanCount) {
    const std::tuple<MXFRational, bool, Lines> cases[] = {
        {{25, 1}, true, {"error 4C50000C invalid timecode drop frame rate"}},
        {{15, 1}, false, {}},
        {{0, 1}, false, {}},
        {{990, 1}, false, {}}};
    // Frame 9 at position 0 does not match a start of 0, so the lack of a stamp report shows that
    // no comparison was made.
    for (const auto& [rate, dropFrame, expected] : cases) {
        File file({proRes});
        file.cross.timelineTrackEditRate(rate);
        file.cross.timecodeComponent(0, 0, -1, dropFrame);
        file.stamp(0, {0x09});
        EXPECT_EQ(file.take(), expected) << rate.numerator;
    }
}

TEST(UserStamps, SurviveExtremePositions) {
    using Limits = std::numeric_limits<std::int64_t>;
    File file({mpegVideo});
    file.cross.timelineTrackEditRate({25, 1});
    // The distance from this origin to position 0 is 2^63, one more than a signed 64-bit integer
    // holds.
    file.cross.timecodeComponent(0, Limits::min(), -1, false);
    file.stamp(0, {0x00});
    EXPECT_THAT(file.take(), IsEmpty());
    // Origin plus duration passes the largest 64-bit value. An end that wrapped to a negative
    // number would put position 1 outside the component and lose the expected report.
    file.cross.timecodeComponent(0, 1, Limits::max(), false);
    file.stamp(1, {0x09});
    EXPECT_THAT(file.take(), testing::SizeIs(1));
}

} // namespace
} // namespace vexa::test
