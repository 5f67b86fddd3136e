/*
 * Drives focus runs through time by hand. `studyRun` or `focusRun` makes the run, and `stepFocus`
 * and `togglePause` then change the `HelperState` they are given and report what happened. No
 * clock is read: each call is told the time, so the tests can be late, early or exact. The calls
 * within a test build on one another and must keep their order.
 */
#include "helpers/state/FocusRun.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;

const core::Date start = core::Date::fromSeconds(1'800'000'000);

// Takes fractions, so 25.5 is 25 minutes and 30 seconds after `start`.
core::Date minutes(double m) { return start.adding(m * 60); }

TEST(FocusRun, AStudyRunOfThreeRoundsAlternatesRoundsAndBreaksThenIsUp) {
    const auto rhythm = StudyRhythm::of("25/5");
    HelperState state;
    state.focus = studyRun(rhythm, studyRounds("3"), start);
    struct Stretch {
        double atMinute;
        FocusStep step;
        int round;
        bool onBreak;
        double endsAtMinute;
    };
    // Each step runs a second late; the next stretch counts from the step, not the old end.
    const std::vector<Stretch> stretches{
        {24, FocusStep::none, 1, false, 25},          {25.5, FocusStep::breakBegan, 1, true, 30.5},
        {30.5, FocusStep::roundBegan, 2, false, 55.5}, {55.5, FocusStep::breakBegan, 2, true, 60.5},
        {61, FocusStep::roundBegan, 3, false, 86},     {86, FocusStep::timeUp, 3, false, 86},
    };
    // One state runs through all rows. The step at 25.5 starts a break that ends at 30.5, and the
    // one at 61 starts a round that ends at 86. The third round is the last, so its end gives
    // `timeUp` with no break after it.
    for (const auto& s : stretches) {
        EXPECT_EQ(stepFocus(state, minutes(s.atMinute), rhythm), s.step) << s.atMinute;
        // Stops the test before the lines below dereference an empty run; it also shows that
        // `timeUp` leaves the run in place.
        ASSERT_TRUE(state.focus);
        EXPECT_EQ(state.focus->round, s.round) << s.atMinute;
        EXPECT_EQ(state.focus->onBreak, s.onBreak) << s.atMinute;
        EXPECT_EQ(state.focus->endsAt, minutes(s.endsAtMinute)) << s.atMinute;
        EXPECT_EQ(state.focus->startedAt, start) << "rounds and breaks never move the start";
    }
    EXPECT_EQ(state.focus->task, "Study");
    EXPECT_TRUE(state.focus->isStudy);
}

TEST(FocusRun, TheRhythmAndRoundsOptions) {
    EXPECT_EQ(StudyRhythm::of("50/10"), (StudyRhythm{3000, 600}));
    EXPECT_EQ(StudyRhythm::of("50"), (StudyRhythm{3000, 600}));
    // Text that is not recognized gives 25/5, and the match is exact: one leading blank is enough
    // to miss 50/10.
    for (const auto* other : {"25/5", "", "5/50", " 50/10"}) EXPECT_EQ(StudyRhythm::of(other), (StudyRhythm{1500, 300})) << other;

    const struct {
        const char* text;
        int rounds;
    } cases[] = {{"3", 3}, {"+2", 2}, {"-1", -1}, {"", 4}, {"three", 4}, {"2.5", 4}, {" 3", 4}, {"99999999999999999999", 4}};
    // The whole text must be an integer that fits, or the count is 4. A sign is allowed, and -1
    // comes through unchanged.
    for (const auto& c : cases) EXPECT_EQ(studyRounds(c.text), c.rounds) << c.text;
}

TEST(FocusRun, PausingInTheSecondRoundMovesOnlyItsEnd) {
    const auto rhythm = StudyRhythm::of("25/5");
    HelperState state;
    state.focus = studyRun(rhythm, 3, start);
    (void)stepFocus(state, minutes(25), rhythm);
    (void)stepFocus(state, minutes(30), rhythm);
    // Round two began at minute 30 and would end at 55.
    ASSERT_EQ(state.focus->round, 2);
    EXPECT_EQ(togglePause(state, minutes(40)), FocusPause::paused);
    // Minute 56 is past the old end at 55. The step changes nothing, so the resume below can still
    // use the earlier minute 50.
    EXPECT_EQ(stepFocus(state, minutes(56), rhythm), FocusStep::none) << "a paused run's time does not run out";
    EXPECT_EQ(togglePause(state, minutes(50)), FocusPause::resumed);
    // The pause from 40 to 50 moves the end by its ten minutes, from 55 to 65.
    EXPECT_EQ(state.focus->endsAt, minutes(65));
    EXPECT_EQ(state.focus->round, 2);
    EXPECT_FALSE(state.focus->pausedAt);
    EXPECT_EQ(state.focus->startedAt, start);
    EXPECT_EQ(stepFocus(state, minutes(64), rhythm), FocusStep::none);
    EXPECT_EQ(stepFocus(state, minutes(65), rhythm), FocusStep::breakBegan);

    HelperState none;
    EXPECT_EQ(togglePause(none, start), FocusPause::none);
    EXPECT_EQ(stepFocus(none, start, rhythm), FocusStep::none);
    // Neither call creates a run where there is none.
    EXPECT_FALSE(none.focus);
}

TEST(FocusRun, APlainRunIsUpAtItsEndAndStaysForTheCallerToEnd) {
    HelperState state;
    state.focus = focusRun("Focus", 900, start);
    EXPECT_EQ(state.focus->endsAt, start.adding(900));
    EXPECT_EQ(stepFocus(state, start.adding(899), {}), FocusStep::none);
    EXPECT_EQ(stepFocus(state, start.adding(900), {}), FocusStep::timeUp);
    // The run equals a newly made one, so reporting `timeUp` changed none of its compared fields;
    // clearing it is left to the caller.
    EXPECT_EQ(state.focus, focusRun("Focus", 900, start));
}

} // namespace KOBBLE_TEST_UNIT
