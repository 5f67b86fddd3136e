#include "app/glue/shows/ShowGlue.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "stage/shows/ShowReports.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// The glue on the brain itself: the outcome the stage reports is recorded by the household.
TEST(ShowGlue, WhatTheStagePlayedIsRecordedAndAStoppedShowIsHandedOnToo) {
    brain::testing::BrainFixture f;
    const core::Uuid star = f.add("Star");
    std::vector<brain::BrainInput> acted;
    stage::StageReports reports;
    {
        ShowGlue glue(GlueRoads{.brain = [&]() -> const brain::Brain& { return f.brain; },
                                .act = [&](brain::BrainInput input) {
                                    acted.push_back(input);
                                    (void)f.brain.handle(std::move(input));
                                }},
                      reports);
        const brain::ShowOutcome won{.show = "contest.bake", .name = "Bake Off", .winners = {star}, .finished = true};
        reports.send(stage::report::ShowEnded{won});
        brain::ShowOutcome stopped = won;
        stopped.finished = false;
        stopped.winners.clear();
        reports.send(stage::report::ShowEnded{stopped});
        ASSERT_EQ(acted.size(), 2u);
        EXPECT_EQ(acted[1], brain::BrainInput{brain::input::ShowPlayed{stopped}});
    }
    ASSERT_TRUE(f.brain.household.shows);
    ASSERT_EQ(f.brain.household.shows->records.size(), 1u);
    EXPECT_EQ(f.brain.household.shows->records[0].winners, std::vector{star});
    reports.send(stage::report::ShowEnded{brain::ShowOutcome{.finished = true}});
    EXPECT_EQ(acted.size(), 2u) << "a glue that went hears nothing";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
