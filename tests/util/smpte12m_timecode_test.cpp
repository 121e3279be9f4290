/*
 * Checks how edit unit counts become SMPTE 12M timecodes, as bytes and as text, and how they are
 * read back. An edit rate is split into a timecode base of 24, 25 or 30 and a multiplier; the
 * calculator built from these turns a count into a label, and the sub-frame within a timecode
 * frame goes into spare flag bits. The bytes hold frames, seconds, minutes and hours in that order
 * as binary coded decimals, followed by four bytes that stay zero here. Where a flag sits depends
 * on the base, so the same kind must be used for writing and reading.
 */
#include "vexa/util/smpte12m_timecode.h"

#include "support/bytes.h"
#include "support/failure.h"

#include <limits>

namespace vexa {
namespace {

std::shared_ptr<TimecodeCalculator> calculatorFor(MXFRational rate, bool dropFrame) {
    std::uint8_t multiplier = 0;
    // This call also fills in the multiplier, so it has to be finished before the calculator is
    // created.
    const auto base = static_cast<std::uint8_t>(timecodeBaseForEditRate(rate, multiplier));
    return createTimecodeCalculator(base, dropFrame, multiplier);
}

TEST(TimecodeBase, SplitsAnEditRateIntoBaseAndMultiplier) {
    // A rate is rounded and then divided: 60000/1001 gives 60, which is 30 times 2. A rate of zero
    // gets base 30 with multiplier 0, and the last row has a numerator close to the 32-bit limit.
    const struct {
        MXFRational rate;
        int base, multiplier;
    } cases[] = {
        {{24000, 1001}, 24, 1},
        {{60000, 1001}, 30, 2},
        {{50, 1}, 25, 2},
        {{72, 1}, 24, 3},
        {{120, 1}, 30, 4},
        {{0, 1}, 30, 0},
        {{2'100'000'000, 70'000'000}, 30, 1},
    };
    for (const auto& row : cases) {
        // Starts at a value that no row expects, so a multiplier left unwritten shows up.
        std::uint8_t multiplier = 99;
        EXPECT_EQ(timecodeBaseForEditRate(row.rate, multiplier), row.base) << row.rate.numerator;
        EXPECT_EQ(multiplier, row.multiplier) << row.rate.numerator;
    }
}

TEST(TimecodeBase, RefusesRatesWithoutOne) {
    // 65566 is 65536 + 30 and would pass for 30 if cut to 16 bits. The smallest 32-bit number has
    // no positive counterpart in 32 bits, so dividing it by -1 overflows.
    std::uint8_t multiplier = 0;
    for (const MXFRational rate :
         {MXFRational{15, 1}, {48000, 1}, {-30, 1}, {65566, 1}, {std::numeric_limits<std::int32_t>::min(), -1}})
        EXPECT_CHECK_FAILS(timecodeBaseForEditRate(rate, multiplier), "valid roundedTiemcodeBase") << rate.numerator;
    EXPECT_CHECK_FAILS(roundedTimecodeBase({25, 0}), "rounded timecode base non-zero edit rate denominator");
    EXPECT_CHECK_FAILS(timecodeBaseKind(50), "valid rounded timecode base");
}

TEST(SMPTE12MTimecode, CodesAndPrintsAnEditUnit) {
    // In the first row 90000 + 1549 is one hour, 61 seconds and 24 frames at 25. At 50 two counts
    // share a frame: the second sets the field flag, turning hours 10 into 90, and the last
    // separator from a dot into a colon, or from a comma into a semicolon with drop frame. At 120,
    // count 7 is frame 1, sub-frame 3. At 72 the sub-frame is not coded, so count 2 gives frame 0.
    const struct {
        MXFRational rate;
        bool drop;
        std::uint32_t count;
        std::int32_t offset;
        const char* bytes;
        const char* text;
    } cases[] = {
        {{25, 1}, false, 90000, 1549, "24 01 01 01", "01:01:01:24"},
        {{25, 1}, false, 0, -1, "24 59 59 23", "23:59:59:24"},
        {{30000, 1001}, true, 1800, 0, "42 00 01 00", "00:01:00;02"},
        {{50, 1}, false, 1'800'000, 0, "00 00 00 10", "10:00:00.00"},
        {{50, 1}, false, 1'800'000, 1, "00 00 00 90", "10:00:00:00"},
        {{60000, 1001}, true, 2'157'840, 0, "40 00 00 10", "10:00:00,00"},
        {{60000, 1001}, true, 2'157'840, 1, "40 80 00 10", "10:00:00;00"},
        {{120, 1}, false, 7, 0, "81 80 00 00", "00:00:00:01.03"},
        {{72, 1}, false, 2, 0, "00 00 00 00", "00:00:00:00.00"},
    };
    for (const auto& row : cases) {
        const auto timecode =
            makeSMPTE12MTimecode(*calculatorFor(row.rate, row.drop), row.count, row.rate, row.drop, row.offset);
        EXPECT_EQ(test::join({timecode.bytes}), test::join({test::hex(row.bytes), Bytes(4)})) << row.text;
        EXPECT_EQ(timecodeText(timecode, row.rate), row.text);
    }
}

TEST(SMPTE12MTimecode, TheFieldFlagIsInTheHoursAt25FramesAndInTheSecondsOtherwise) {
    // SMPTE ST 12-1 keeps it in the spare top bit of the hours at 25 frames, and of the seconds at 24 and 30.
    const struct {
        TimecodeKind kind;
        const char* set;
    } cases[] = {
        {TimecodeKind::base25, "00000080"}, {TimecodeKind::base30, "00800000"}, {TimecodeKind::base24, "00800000"}};
    for (const auto& row : cases) {
        SMPTE12MTimecode timecode;
        timecode.setFieldFlag(row.kind, true);
        EXPECT_EQ(test::join({timecode.bytes}), test::join({test::hex(row.set), Bytes(4)})) << row.set;
        EXPECT_TRUE(timecode.fieldFlag(row.kind));
        // With two sub-frames to a frame, the field flag alone is the sub-frame number.
        EXPECT_EQ(timecodeSubFrameFlags(timecode, row.kind, 2), 1);

        // Starting from all ones shows that clearing the flag touches no other bit: at 25 the
        // hours go from FF to 7F and the rest stays FF.
        timecode.bytes.fill(0xFF);
        timecode.setFieldFlag(row.kind, false);
        EXPECT_FALSE(timecode.fieldFlag(row.kind));
        const Bytes cleared = test::hex(row.set);
        for (std::size_t at = 0; at < timecode.bytes.size(); ++at)
            EXPECT_EQ(timecode.bytes[at], at < 4 ? 0xFF ^ cleared[at] : 0xFF) << row.set;
    }
}

TEST(SMPTE12MTimecode, EachSubFrameBitHasItsFlag) {
    // Entry n is the place of the bit worth 1 << n. The two tables use partly the same places for
    // different bits: the top bit of the seconds is worth 4 at 25 but 1 at 30.
    const char* const at25[] = {"00000080", "80000000", "00800000", "00000040", "00008000"};
    const char* const at30[] = {"00800000", "80000000", "00008000", "00000040", "00000080"};
    for (const auto kind : {TimecodeKind::base25, TimecodeKind::base30, TimecodeKind::base24}) {
        for (unsigned bit = 0; bit < 5; ++bit) {
            SMPTE12MTimecode timecode;
            // With 32 sub-frames the numbers run from 0 to 31, so all five bits are in use.
            setTimecodeSubFrameFlags(timecode, kind, static_cast<std::uint8_t>(1 << bit), 32);
            const Bytes expected = test::hex((kind == TimecodeKind::base25 ? at25 : at30)[bit]);
            EXPECT_EQ(test::join({timecode.bytes}), test::join({expected, Bytes(4)}));
            EXPECT_EQ(timecodeSubFrameFlags(timecode, kind, 32), 1 << bit);
            // The number equals the count here and is out of range, so it reads as 0: with 4
            // sub-frames, for example, the bit worth 4 is ignored.
            EXPECT_EQ(timecodeSubFrameFlags(timecode, kind, static_cast<std::uint8_t>(1 << bit)), 0);
        }
    }
}

TEST(SMPTE12MTimecode, CountsBackWhatItMade) {
    const MXFRational rate{100, 1};
    const auto calculator = calculatorFor(rate, false);
    // At 100 each timecode frame at base 25 covers four counts. 3 is the last sub-frame of the
    // first frame, and 8'639'999 the last count of the day, 86400 * 100 - 1.
    for (const std::uint32_t count : {0U, 3U, 8'639'999U})
        EXPECT_EQ(timecodeCount(*calculator, makeSMPTE12MTimecode(*calculator, count, rate, false, 0),
                                TimecodeKind::base25, 4),
                  count);
}

TEST(SMPTE12MTimecode, KeepsFlagsAndRefusesWhatDoesNotFit) {
    SMPTE12MTimecode timecode{{0xFF, 0xFF, 0xFF, 0xFF}};
    EXPECT_CHECK_FAILS(timecodeText(timecode, {25, 1}), "valid timecode decimal units");
    timecode.setFrames(1);
    timecode.setSeconds(2);
    timecode.setMinutes(3);
    timecode.setHours(4);
    // The setters replace the digits and keep the spare bits above them: two in frames and hours,
    // one in seconds and minutes.
    EXPECT_EQ(timecode, (SMPTE12MTimecode{{0xC1, 0x82, 0x83, 0xC4}}));
    EXPECT_CHECK_FAILS(timecode.setHours(30), "valid timecode tens");
    // A tens digit of 4 needs a third bit and would spill into the flag 0x40. Hours of 30 would
    // fit the two bits but are refused as well.
    EXPECT_CHECK_FAILS(timecode.setFrames(40), "valid timecode tens");
    EXPECT_CHECK_FAILS(setTimecodeSubFrameFlags(timecode, TimecodeKind::base25, 2, 2), "valid timecode sub frames");
    EXPECT_CHECK_FAILS(setTimecodeSubFrameFlags(timecode, TimecodeKind::base25, 0, 33), "valid timecode sub frames");
}

} // namespace
} // namespace vexa
