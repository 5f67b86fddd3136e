/*
 * Checks the strip that names a goal or a card: first the words and colour that NameStrip::of
 * works out from a SportsMoment, then the node that showNameStrip puts on display 1. The first
 * test compares plain values and needs no stage. The other two build a SportsWorld without pets,
 * show strips through pieces(), move time on with play() and look for strips in the overlay, so
 * place, lifetime and replacement are read from the scene itself.
 */
#include "scene/stage/StageScene.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/fixtures/SportsWorld.hpp"
#include "stage/scenes/matchday/NameStrip.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Kind = SportsMoment::Kind;

// The values are the same for each kind, so the expected strips differ by kind and card alone; a
// test that needs a gap resets the field afterwards.
SportsMoment moment(Kind kind, std::optional<std::string> card = std::nullopt) {
    return SportsMoment{.kind = kind, .scoreline = "HOM 2–1 AWY", .scoreWord = "GOAL!!", .player = "Player 9",
                        .minute = "67'", .card = std::move(card),
                        .team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFFFFF"}};
}

// A goal takes the team's primary colour and joins minute and scoreline with two spaces; a card
// has its own colour and leaves the scoreline out. A card moment without a card value counts as
// red.
TEST(NameStrips, EachGoalAndCardHasItsStripAndTheOtherKindsNone) {
    const std::vector<std::pair<SportsMoment, NameStrip>> rows{
        {moment(Kind::goal), {"GOAL", "Player 9", "67'  HOM 2–1 AWY", "#1D4FB8"}},
        {moment(Kind::card, "yellow"), {"YELLOW CARD", "Player 9", "67'", "#FFD23F"}},
        {moment(Kind::card, "secondYellow"), {"SECOND YELLOW", "Player 9", "67'", "#D7263D"}},
        {moment(Kind::card, "straightRed"), {"RED CARD", "Player 9", "67'", "#D7263D"}},
        {moment(Kind::card), {"RED CARD", "Player 9", "67'", "#D7263D"}},
    };
    for (const auto& [m, strip] : rows) EXPECT_EQ(NameStrip::of(m), strip) << strip.title;
    for (const Kind kind : {Kind::final, Kind::kickoff, Kind::halftime}) EXPECT_FALSE(NameStrip::of(moment(kind)));

    // Without player, minute and team the strip keeps the bare scoreline, with no gap before it,
    // and falls back to #FF9A62. Exclamation marks go from both ends of the word.
    SportsMoment bare = moment(Kind::goal);
    bare.minute.reset();
    bare.player.reset();
    bare.team.reset();
    bare.scoreWord = "!GOAL!";
    const auto strip = NameStrip::of(bare);
    EXPECT_EQ(*strip, (NameStrip{"GOAL", std::nullopt, "HOM 2–1 AWY", "#FF9A62"}));
    EXPECT_EQ(strip->spoken(), "GOAL, HOM 2–1 AWY");
    EXPECT_EQ(NameStrip::of(moment(Kind::goal))->spoken(), "GOAL, Player 9, 67'  HOM 2–1 AWY");
}

std::vector<std::shared_ptr<scene::Node>> strips(const test::SportsWorld& world) {
    std::vector<std::shared_ptr<scene::Node>> found;
    for (const auto& child : world.stage.scene(1)->overlay().children())
        if (child->name() == "nameStrip") found.push_back(child);
    return found;
}

TEST(NameStripPlace, CentredOverItsFloorKeptFromTheDisplaysSidesAndGoneAfterItsTime) {
    struct Row {
        double screenWidth, floorMinX, floorMaxX;
        std::string name;
    };
    // The second floor has its middle at 30, so a strip wider than 36 would pass the left margin
    // and is held at 12. The third puts a long name on a narrow display.
    for (const Row& row : {Row{1920, 0, 1920, "Player 9"}, Row{1920, 0, 60, "Player 9"},
                           Row{300, 0, 300, std::string(60, 'W')}}) {
        test::SportsWorld world(row.screenWidth, 0);
        const Surface over{.id = "floor-1", .y = 0, .minX = row.floorMinX, .maxX = row.floorMaxX, .display = 1};
        world.pieces().showNameStrip({"GOAL", row.name, "67'", "#1D4FB8"}, &over);
        const auto shown = strips(world);
        ASSERT_EQ(shown.size(), 1u);
        const QSizeF size = static_cast<const scene::ViewHost&>(*shown.front()).size();
        const double w = size.width(), h = size.height();
        // The right margin is applied last and so wins over the left one: a strip 290 wide on a
        // display of 300 would start at 300 - 290 - 12 = -2.
        const double expected =
            std::round(std::min(std::max((row.floorMinX + row.floorMaxX) / 2 - w / 2, 12.0), row.screenWidth - w - 12));
        EXPECT_NEAR(shown.front()->position().x(), expected, 1) << row.name;
        // Its bottom 2.55 pet lengths over the floor.
        EXPECT_NEAR(shown.front()->position().y() - h, std::round(2.55 * 64), 1) << row.name;
        EXPECT_EQ(world.reader.announced, (std::vector<std::pair<std::string, int>>{{"GOAL, " + row.name + ", 67'", 50}}));
        world.play(6.2);
        EXPECT_EQ(strips(world).size(), 1u);
        world.play(0.2);
        EXPECT_TRUE(strips(world).empty());
    }
}

TEST(NameStripPlace, ANewerStripTakesTheOldOnesPlaceAtOnce) {
    test::SportsWorld world(1920, 0);
    world.pieces().showNameStrip({"YELLOW CARD", "Player 4", "12'", "#FFD23F"}, nullptr);
    world.play(3);
    world.pieces().showNameStrip({"GOAL", "Player 9", "67'", "#1D4FB8"}, nullptr);
    ASSERT_EQ(strips(world).size(), 1u);
    // At 6.5 seconds the first strip's time is over, while the second is 3.5 old and must outlive
    // that removal.
    world.play(3.5); // the first one's fade comes and goes
    ASSERT_EQ(strips(world).size(), 1u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
