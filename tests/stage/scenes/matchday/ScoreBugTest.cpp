/*
 * Checks the score bug, the small strip with teams and score, both as spoken text and as a node in
 * display 1's overlay. Bugs are shown directly through showScoreBug, or by a sports moment that
 * carries one. The overlay holds one bug at a time, and each has its own lifetime, counted from
 * when it was shown.
 */
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/SportsWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Teams, colours and score are fixed; the three parts that may be absent are left to the caller.
scene::ScoreBug bug(std::optional<std::string> flash, std::optional<std::string> minute, std::optional<std::string> note) {
    return {.home = "ABC", .away = "XYZ", .homeColor = "#1D4FB8", .awayColor = "#D7263D", .homeScore = 2, .awayScore = 1,
            .minute = std::move(minute), .flash = std::move(flash), .flashColor = "#FFD23F", .note = std::move(note)};
}

// The order is flash, score, minute, note. An absent part takes its full stop with it.
TEST(ScoreBugs, TheStripIsHeardWithWhatItShows) {
    EXPECT_EQ(bug("FT", std::nullopt, std::nullopt).spoken(), "FT. ABC 2, XYZ 1");
    EXPECT_EQ(bug(std::nullopt, "67'", std::nullopt).spoken(), "ABC 2, XYZ 1. 67'");
    EXPECT_EQ(bug("GOAL", "67'", "Player 9").spoken(), "GOAL. ABC 2, XYZ 1. 67'. Player 9");
}

std::vector<std::shared_ptr<scene::Node>> bugs(const test::SportsWorld& world) {
    std::vector<std::shared_ptr<scene::Node>> found;
    for (const auto& child : world.stage.scene(1)->overlay().children())
        if (child->name() == "scoreBug") found.push_back(child);
    return found;
}

TEST(ScoreBugs, ANewerBugReplacesTheOlderAtOnceAndKeepsItsFullTime) {
    test::SportsWorld world(1920, 0);
    world.pieces().showScoreBug(bug("GOAL", "12'", std::nullopt));
    // Holding the old node keeps its address from being used again, so the comparison with the
    // newer bug below means something.
    const auto first = bugs(world);
    ASSERT_EQ(first.size(), 1u);
    const DisplayInfo& display = world.stage.displays().front();
    EXPECT_EQ(first.front()->position(), QPointF(18, display.visibleFrame.height() - 14));
    world.play(3);
    world.pieces().showScoreBug(bug("GOAL", "15'", "Player 9"));
    ASSERT_EQ(bugs(world).size(), 1u);
    EXPECT_NE(bugs(world).front(), first.front());
    // The second bug is now 8.3 seconds old and goes by 8.4. Had the first one's timer taken it,
    // it would have vanished about three seconds earlier.
    world.play(8.3);
    EXPECT_EQ(bugs(world).size(), 1u);
    world.play(0.1);
    EXPECT_TRUE(bugs(world).empty());
    EXPECT_EQ(world.reader.announced.back(), (std::pair<std::string, int>{"GOAL. ABC 2, XYZ 1. 15'. Player 9", 50}));
}

TEST(ScoreBugs, AMomentShowsItsBugWhenItStarts) {
    test::SportsWorld world;
    SportsMoment moment = world.goal(SportsMoment::Style::celebrate);
    ASSERT_TRUE(world.sports.playSportsMoment(moment));
    EXPECT_TRUE(bugs(world).empty());
    // The first moment is ended so that the second starts on a free stage. Its bug is there as
    // soon as the call returns, with no time played.
    world.sports.endSportsMoment();
    moment.scoreBug = bug("GOAL", "67'", std::nullopt);
    ASSERT_TRUE(world.sports.playSportsMoment(moment));
    EXPECT_EQ(bugs(world).size(), 1u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
