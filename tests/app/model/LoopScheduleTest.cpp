/*
 * Tests the schedule alone, with no model or clock. It has three separate parts: tick counts
 * seconds and returns the rounds due, available counts the user's free seconds, and friendsDue
 * works from times passed in. Since the object keeps these counts between calls, each test starts
 * with a new one.
 */
#include "app/model/LoopSchedule.hpp"

#include <gtest/gtest.h>

#include <map>

namespace kobble::app::KOBBLE_TEST_UNIT {

using Due = LoopSchedule::Due;

TEST(LoopSchedule, EachRoundFallsOnItsSeconds) {
    // Only chosen seconds are listed, yet the loop below ticks through all of them. Context falls
    // on every fifth second, so the minute and the mailbox rounds shown here carry it too, and
    // second 3600 has the minute and hour rounds together.
    const std::map<int, Due> expected{
        {1, {}},
        {5, {.context = true}},
        {30, {.context = true, .mailbox = true}},
        {31, {}},
        {60, {.context = true, .minute = true}},
        {90, {.context = true, .mailbox = true}},
        {3599, {}},
        {3600, {.context = true, .minute = true, .hour = true}},
        {3630, {.context = true, .mailbox = true}},
    };
    LoopSchedule loop;
    for (int second = 1; second <= 3630; ++second) {
        const Due due = loop.tick();
        if (const auto found = expected.find(second); found != expected.end()) {
            EXPECT_EQ(due, found->second) << "second " << second;
        }
    }
    EXPECT_EQ(loop.ticks(), 3630);
}

TEST(LoopSchedule, TheSocialRoundFallsOnEveryThirtiethFreeSecond) {
    LoopSchedule loop;
    int social = 0;
    for (int second = 1; second <= 90; ++second) {
        // Each call counts one free second and returns true on 30, 60 and 90, hence three rounds.
        // tick is not called, so its count stays at 0.
        if (loop.available()) {
            ++social;
            EXPECT_EQ(second % LoopSchedule::socialEvery, 0) << second;
        }
    }
    EXPECT_EQ(social, 3);
    EXPECT_EQ(loop.availableSeconds(), 90);
    EXPECT_EQ(loop.ticks(), 0) << "free seconds are no ticks";
}

TEST(LoopSchedule, TheFriendsAreAskedOnceTheirIntervalWentBySinceTheLastAnswerOrAsk) {
    const core::Date start{.secondsSince1970 = 1'800'000'000};
    LoopSchedule loop;
    EXPECT_EQ(loop.lastFriendsRefresh(), std::nullopt);
    // A true result also records the given time as the last ask, so calling this changes the state
    // and must be followed by a real request.
    EXPECT_TRUE(loop.friendsDue(start, 300)) << "never asked";
    EXPECT_EQ(loop.lastFriendsRefresh(), start);
    EXPECT_FALSE(loop.friendsDue(start.adding(299), 300)) << "a silent service is not asked again at once";
    // The answer at 200 restarts the interval: 499 - 200 = 299 is too early and 500 - 200 = 300 is
    // due.
    loop.friendsRefreshed(start.adding(200));
    EXPECT_FALSE(loop.friendsDue(start.adding(499), 300)) << "the interval counts from the answer";
    // The refusal one second earlier left the stored time alone; otherwise this call would not be
    // due either.
    EXPECT_TRUE(loop.friendsDue(start.adding(500), 300));
    EXPECT_EQ(loop.lastFriendsRefresh(), start.adding(500));
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
