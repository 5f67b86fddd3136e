#include "stage/shows/PointedShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;
using test::PointedShow;

brain::ShowPlan cards() {
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "quiz.cards", "name": "Higher or Lower", "blurb": "",
                "category": "game", "piece": "quiz", "variant": "cards", "minCast": 2, "text": {}})"),
            .roles = {{"host", GameShow::pet(0)}},
            .contestants = {GameShow::pet(1)},
            .picks = {1},
            .rolls = {4, 9},
            .seed = 1};
}

// The left-hand answer, "Higher", pressed where the panel shows it: the pick is the user's and
// judged when the card turns.
TEST(PanelPick, AnAnswerPressedInThePanelIsTheUsersPick) {
    PointedShow f;
    ASSERT_TRUE(f.shows.playShow(cards(), false, 1));
    ASSERT_TRUE(f.playUntil([&] { return f.panel().onPick() != nullptr; }));
    ASSERT_NE(f.shows.showPanelItem(), nullptr);
    const double height = f.shows.showPanelItem()->frame.height();
    // Down the panel's left quarter, clear of its stop button at the top right, until an answer takes it.
    for (double down = height * 0.3; down < height && !f.panel().picked(); down += 3) f.pressPanel(0.25, down);
    EXPECT_EQ(f.panel().picked(), "higher");
    EXPECT_EQ(f.run().youGotIt, true);
    EXPECT_TRUE(f.shows.isPlayingShow()) << "the stop button was left alone";
    f.playToEnd();
    EXPECT_EQ(f.ended.at(0).youGotIt, true);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
