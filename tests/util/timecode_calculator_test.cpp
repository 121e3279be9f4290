/*
 * Checks the conversion between counts and timecode labels, with and without drop frame and
 * sub-frames. The main test walks a simple clock through a whole day beside the calculator, so the
 * arithmetic is judged by plain stepping and not by a second formula. The others cover skipped
 * labels, sub-frames and the choice of a calculator from an edit rate.
 */
#include "vexa/util/timecode_calculator.h"

#include "support/failure.h"

#include <array>
#include <limits>

namespace vexa {
namespace {

using Label = std::array<std::uint8_t, 4>;

/// Steps a label as a clock would, skipping `dropped` labels in nine minutes out of ten.
void step(Label& label, int rate, std::uint8_t dropped) {
    // Each carry goes on only when the smaller unit is full, so the last test runs once a minute.
    // At 30 with two dropped, 00:00:59:29 is followed by 00:01:00:02, while 00:09:59:29 is
    // followed by 00:10:00:00. Hours are not wrapped, which lets the caller stop at 24.
    auto& [hours, minutes, seconds, frames] = label;
    if (++frames < rate)
        return;
    frames = 0;
    if (++seconds < 60)
        return;
    seconds = 0;
    if (++minutes == 60) {
        minutes = 0;
        ++hours;
    }
    if (minutes % 10 != 0)
        frames = dropped;
}

TEST(TimecodeCalculator, AgreesWithASteppingClockOverAWholeDay) {
    const struct {
        int numerator, denominator, rate;
        std::uint8_t dropped;
    } rates[] = {{30000, 1001, 30, 2}, {60000, 1001, 60, 4}, {24000, 1001, 24, 0}};

    for (const auto& rate : rates) {
        const auto calculator = createTimecodeCalculator(rate.numerator, rate.denominator);
        Label clock{};
        Label got{};
        std::uint32_t count = 0;
        for (; clock[0] < 24; ++count, step(clock, rate.rate, rate.dropped)) {
            calculator->toTimecode(count, got[0], got[1], got[2], got[3]);
            // Stops at the first mismatch, since one slip would otherwise fail for the rest of the
            // day.
            if (got != clock || calculator->toCount(got[0], got[1], got[2], got[3]) != count)
                FAIL() << "count " << count << " at " << rate.rate;
        }
        // The loop ends at label 24:00:00:00, so count is now the number of labels in a day.
        EXPECT_EQ(calculator->countPerDay(), count);
        EXPECT_EQ(calculator->wrap(-1), count - 1);
        EXPECT_EQ(calculator->wrap(static_cast<std::int32_t>(count)), 0U);
        calculator->toTimecode(count, got[0], got[1], got[2], got[3]);
        // Unlike wrap(), toTimecode() does not start over after a day.
        EXPECT_EQ(got, (Label{24, 0, 0, 0}));
    }
}

TEST(TimecodeCalculator, SkippedLabelIsInRangeAndCountsAsTheNext) {
    const auto calculator = createTimecodeCalculator(30, true, false);
    EXPECT_FALSE(calculator->isValid(0, 1, 0, 1));
    EXPECT_TRUE(calculator->isInRange(0, 1, 0, 1));
    EXPECT_TRUE(calculator->isValid(0, 10, 0, 0));
    // Label 00:01:00:00 is skipped and gets the count of 00:01:00:02, which is 60 * 30.
    EXPECT_EQ(calculator->toCount(0, 1, 0, 0), 1800U);
    EXPECT_THROWS_TEXT(calculator->toCount(24, 0, 0, 0), std::runtime_error, "valid timecode");
}

TEST(TimecodeCalculator, CountsSubFrames) {
    const auto calculator = createTimecodeCalculator(25, false, true);
    Label label{};
    std::uint8_t subFrame = 0;
    // Two counts make a frame and 50 a second, so 51 is second 1, frame 0, sub-frame 1.
    calculator->toTimecode(51, label[0], label[1], label[2], label[3], &subFrame);
    EXPECT_EQ(label, (Label{0, 0, 1, 0}));
    EXPECT_EQ(subFrame, 1);
    EXPECT_EQ(calculator->toCount(0, 0, 1, 0, 1), 51U);
    EXPECT_FALSE(calculator->isInRange(0, 0, 1, 0, 2));
    // A sub-frame count of 0 acts like 1 and leaves whole frames.
    EXPECT_EQ(createTimecodeCalculator(25, false, std::uint8_t{0})->countPerDay(), 25U * 86400);
}

TEST(TimecodeCalculator, ChoosesByEditRateAndRefusesUnusableOnes) {
    // This is 24 times the 107892 frames of a drop-frame hour. The rate is judged by its value, so
    // unreduced fractions and two minus signs lead here too.
    constexpr std::uint32_t dropFrameDay = 2589408;
    EXPECT_EQ(createTimecodeCalculator(3000000, 100100)->countPerDay(), dropFrameDay);
    EXPECT_EQ(createTimecodeCalculator(-30000, -1001)->countPerDay(), dropFrameDay);
    // About 14.99 rounds to 15, which has no drop frame.
    EXPECT_EQ(createTimecodeCalculator(30000, 2002)->countPerDay(), 15U * 86400);

    // 1/3 rounds to 0 and is refused like a zero rate. 256 is one more than eight bits hold, and
    // the last rate overflows an int when its sign is turned.
    const struct {
        int numerator, denominator;
        const char* text;
    } refused[] = {{30000, 0, "non-zero frame rate denominator"},
                   {0, 1, "non-zero frame rate"},
                   {-30000, 1001, "positive frame rate"},
                   {1, 3, "non-zero frame rate"},
                   {256, 1, "valid frame rate"},
                   {std::numeric_limits<int>::min(), -1, "valid frame rate"}};
    for (const auto& rate : refused)
        EXPECT_THROWS_TEXT(createTimecodeCalculator(rate.numerator, rate.denominator), std::runtime_error, rate.text);
    EXPECT_THROWS_TEXT(createTimecodeCalculator(25, true, false), std::runtime_error, "valid drop frame rate");
}

} // namespace
} // namespace vexa
