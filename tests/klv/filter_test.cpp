/*
 * Checks the handlers that stand between a source of events and its receiver: a filter that acts
 * before and after each event, a forwarder that picks its receiver anew for each event, and a
 * monitor that counts positions from the events alone. RecordingKLVHandler sits behind them and
 * shows what arrived, in which order and at which position.
 */
#include "vexa/klv/filter.h"

#include "klv/recording_handler.h"
#include "support/failure.h"
#include "vexa/klv/monitor.h"
#include "vexa/klv/write_element.h"

#include <limits>

namespace vexa::test {
namespace {

TEST(KLVFilter, ActionsSurroundEachEventAndKeepItsAnswer) {
    struct Bracketing : ActionKLVFilter {
        void beforeEvent() override { next.events.emplace_back("("); }
        void afterEvent() override { next.events.emplace_back(")"); }
        RecordingKLVHandler next;
    } filter;
    EXPECT_CHECK_FAILS(filter.handler(), "handler is present");
    filter.setHandler(&filter.next);
    EXPECT_TRUE(filter.startLabel(labelKey));
    // The refusal has to come back through the filter although afterEvent() runs in between.
    filter.next.wantsContent = false;
    EXPECT_FALSE(filter.startLocalItem(1, 2));
    filter.endLocalItem(1);
    EXPECT_EQ(filter.next.events,
              (Lines{"(", "label 0", ")", "(", "local item 1 2", ")", "(", "end local item 1", ")"}));
}

TEST(KLVForwarder, AsksForItsTargetAtEachEvent) {
    struct Alternating : KLVForwarder {
        // Start and end are calls 0 and 2 and go to the first target; the value is call 1 and goes
        // to the second.
        KLVHandler& target() override { return targets[count++ % 2]; }
        RecordingKLVHandler targets[2];
        int count = 0;
    } forwarder;
    writeIndividualItem(forwarder, itemKey, "a", 1);
    EXPECT_EQ(forwarder.targets[0].events, (Lines{"individual item 1", "end individual item"}));
    EXPECT_EQ(forwarder.targets[1].events, Lines{"value 1"});
}

TEST(KLVMonitor, CountsOnFromStreamToStreamUntilItIsReset) {
    RecordingKLVHandler handler;
    KLVMonitor monitor(&handler);
    // Adds 16 bytes of key, 4 of length and `length` of value to the position, though no value
    // event is sent.
    const auto endOfAStreamWithOneItem = [&](std::uint64_t length) {
        monitor.startStream(true);
        monitor.berLengthForm(0x83);
        monitor.startIndividualItem(itemKey, length);
        monitor.endIndividualItem(itemKey);
        monitor.endStream(false);
        return handler.events.back();
    };
    EXPECT_EQ(endOfAStreamWithOneItem(10), "end @30");
    monitor.setStartPosition(1000);
    // The 30 bytes of the first stream still count: 1000 + 30 + 30. After the reset just the start
    // position is left, hence 1030.
    EXPECT_EQ(endOfAStreamWithOneItem(10), "end @1060");
    monitor.resetPosition();
    EXPECT_EQ(endOfAStreamWithOneItem(10), "end @1030");
    // A signed sum would overflow here.
    EXPECT_EQ(endOfAStreamWithOneItem(std::numeric_limits<std::int64_t>::max()), "end @-9223372036854774759");
    EXPECT_CHECK_FAILS(monitor.startStream(false), "accurate monitoring is possible");
}

} // namespace
} // namespace vexa::test
