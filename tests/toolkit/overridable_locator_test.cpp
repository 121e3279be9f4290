/*
 * Checks which position an error report carries when two passes are nested and one position can be
 * pinned over both. Reports go through the locator's error handler, which must be told of the
 * start and end of each pass.
 */
#include "vexa/validation/overridable_locator.h"

#include "support/failure.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

struct FixedLocator : Locator {
    explicit FixedLocator(std::streamoff offset) : position(offset) {}
    const std::streampos& streampos() const override { return position; }

    // Kept as a member because streampos() returns a reference.
    std::streampos position;
};

TEST(OverridableLocator, FollowsTheInnermostPassUnlessItIsPinned) {
    test::RecordingErrorHandler application;
    VEXAOverridableLocator locator;
    VEXAOverridableLocator::ErrorHandler channel(test::borrow(application), test::borrow(locator));
    const FixedLocator outer(10), inner(20);
    const auto report = [&] { channel.warning({}, "finding"); };

    for (const Locator* pass : {&outer, &inner}) {
        channel.setLocator(*pass);
        channel.startStream();
        report();
    }
    // The pin outlasts the end of the inner pass, so that report says 30. Once it is restored, the
    // outer pass counts again and gives 10.
    locator.overrideLocator(30);
    channel.endStream();
    report();
    locator.restoreLocator();
    report();
    EXPECT_THAT(application.positions, testing::ElementsAre(10, 20, 30, 10));

    channel.endStream();
    channel.endStream();
    EXPECT_CHECK_FAILS(locator.streampos(), "has locator");
}

} // namespace
} // namespace vexa
