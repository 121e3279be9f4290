/*
 * Sends streams through KLVStreamPadder and KLVFiller and compares the fill events that come out.
 * paddingOf() writes one item of zeros through a monitor into a padder and returns what
 * endStream() adds, while fillOf() spells the events expected for a fill item of a given length.
 * The expected sizes rest on one rule: a fill item takes 20 bytes before its first value byte, so
 * a smaller gap cannot be filled.
 */
#include "vexa/klv/filler.h"

#include "klv/recording_handler.h"
#include "support/failure.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/monitor.h"

#include <algorithm>

namespace vexa::test {
namespace {

/// The events that pad a stream of `size` bytes, which starts off the grid at position 7.
Lines paddingOf(std::uint64_t size, std::int32_t mode, std::uint64_t alignment, std::uint64_t paddedLength) {
    // 16 bytes of key and 4 of BER length, taken off `size` so that the whole item has that size,
    // not its value.
    constexpr std::uint64_t keyAndLengthSize = 20;
    RecordingKLVHandler output;
    KLVStreamPadder padder(&output);
    KLVMonitor monitor(&padder);
    monitor.setStartPosition(7);
    padder.setPadding(mode, alignment, paddedLength);
    monitor.startStream(true);
    monitor.berLengthForm(berFourByteForm);
    writeZeroItem(monitor, itemKey, size - keyAndLengthSize);
    // Drops the item's own events, so that the result holds just what ending the stream adds.
    output.events.clear();
    monitor.endStream(false);
    EXPECT_EQ(output.values, std::string(output.values.size(), '\0'));
    return output.events;
}

Lines fillOf(int length) {
    Lines events{"form 83", "individual item " + std::to_string(length)};
    // Pieces hold at most 4096 bytes: 10000 gives 4096, 4096 and 1808, and 0 gives no value event.
    for (; length > 0; length -= 4096)
        events.push_back("value " + std::to_string(std::min(length, 4096)));
    events.insert(events.end(), {"end individual item", "end"});
    return events;
}

const Lines noFill{"end"};

TEST(KLVFiller, AlignsToTheFirstMultipleThatLeavesRoomForAFillItem) {
    EXPECT_EQ(paddingOf(100, PaddingMode::aligned, 0, 0), noFill);
    EXPECT_EQ(paddingOf(512, PaddingMode::aligned, 512, 0), noFill);
    EXPECT_EQ(paddingOf(100, PaddingMode::aligned, 512, 0), fillOf(392));
    EXPECT_EQ(paddingOf(492, PaddingMode::aligned, 512, 0), fillOf(0));
    // The 19 bytes left before 512 are one too few for key and length, so the fill runs on to
    // 1024: 1024 - 493 - 20 = 511.
    EXPECT_EQ(paddingOf(493, PaddingMode::aligned, 512, 0), fillOf(511));
    EXPECT_EQ(paddingOf(21, PaddingMode::aligned, 8, 0), fillOf(7));
}

TEST(KLVFiller, PadsToAnExactLengthOrFails) {
    EXPECT_EQ(paddingOf(1024, PaddingMode::exactLength, 512, 1024), noFill);
    EXPECT_EQ(paddingOf(1004, PaddingMode::exactLength, 512, 1024), fillOf(0));
    EXPECT_EQ(paddingOf(20, PaddingMode::exactLength, 0, 10040), fillOf(10000));
    // The smallest fill item would already end at 1005 + 20 = 1025, which is 0x401.
    EXPECT_CHECK_FAILS(paddingOf(1005, PaddingMode::exactLength, 512, 1024),
                       "achievable KLV padded length, expected maximum size 0x400, actual size 0x401");
    EXPECT_CHECK_FAILS(paddingOf(20, PaddingMode::exactLength, 512, 1000), "padded length is multiple of alignment");
}

TEST(KLVFiller, NeedsALocatorForEachStreamAndRegionsInPairs) {
    DullKLVHandler output;
    KLVMonitor monitor(&output);
    KLVFiller filler(&monitor);
    filler.setLocator(monitor.locator());
    EXPECT_CHECK_FAILS(filler.endFilledItem(), "in filled item");
    filler.startFilledItem();
    EXPECT_CHECK_FAILS(filler.startFilledItem(), "not in filled item");
    // Ending the stream takes the locator away, so the item still open can no longer be ended.
    filler.endStream(false);
    EXPECT_CHECK_FAILS(filler.endFilledItem(), "locator is present");
}

} // namespace
} // namespace vexa::test
