/*
 * Checks how steps laid out in nominal seconds become delays on a clock, without any real waiting.
 * The timeline hands its delays and actions to a recording clock, and a test reads them back or
 * runs a stored action by hand.
 */
#include "stage/shows/ShowTimeline.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Records when each action was asked for, and runs it on request.
struct Scheduled final : ShowClock {
    std::vector<double> delays;
    std::vector<std::function<void()>> actions;
    void after(double seconds, std::function<void()> action) override {
        delays.push_back(seconds);
        actions.push_back(std::move(action));
    }
};

TEST(ShowTimeline, BeatsStretchByTheShowsLengthAndTheSpeedDividesEverything) {
    struct Case { bool full; double speed; double cursorAfter2; double secondBeatAt; };
    // The cursor moves by seconds times 1.2 for a full show and 1.05 for a short one; only the
    // delay is divided by speed, so 2.4 at speed 2 gives 1.2. The last row shows a floor: 2.1 at
    // speed 0.1 waits 8.4, as if the speed were 0.25.
    const Case cases[] = {{false, 1, 2.1, 2.1}, {true, 1, 2.4, 2.4}, {true, 2, 2.4, 1.2}, {false, 0.1, 2.1, 8.4}};
    for (const auto& [full, speed, cursor, secondAt] : cases) {
        Scheduled s;
        ShowTimeline timeline(full, speed, s);
        timeline.beat(2, [] {});
        timeline.beat(1, [] {});
        EXPECT_DOUBLE_EQ(timeline.cursor(), cursor + (full ? 1.2 : 1.05)) << full << speed;
        ASSERT_EQ(s.delays.size(), 2u);
        EXPECT_DOUBLE_EQ(s.delays[0], 0);
        EXPECT_DOUBLE_EQ(s.delays[1], secondAt) << full << speed;
    }
}

TEST(ShowTimeline, AnAtCountsFromTheCursorWhileLayingOutAndFromNowInsideAnAction) {
    Scheduled s;
    ShowTimeline timeline(true, 2, s);
    for (int i = 0; i < 5; ++i) timeline.beat(10 / 1.2 / 5, [] {});
    ASSERT_DOUBLE_EQ(timeline.cursor(), 10);
    timeline.at(1, [] {});
    // One second stretches to 1.2 past the cursor at 10, and speed 2 halves the 11.2.
    EXPECT_DOUBLE_EQ(s.delays.back(), 5.6);
    EXPECT_DOUBLE_EQ(timeline.cursor(), 10) << "an at leaves the cursor";

    timeline.beat(0, [&] { timeline.at(1, [] {}); });
    EXPECT_FALSE(timeline.running());
    s.actions.back()();
    // No cursor is added inside an action: 1.2 / 2.
    EXPECT_DOUBLE_EQ(s.delays.back(), 0.6);
    EXPECT_FALSE(timeline.running());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
