/*
 * Follows bubbles through a show round by round, then checks the line counts and captions once it
 * has ended. Time is moved in steps that add up to exactly one round, so each look lands at the
 * same moment of the next round. The bubbles are found by their depth in the effects layer, and a
 * separate test checks the drawing's transparency.
 */
#include "stage/shows/calm/CalmProps.hpp"
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PropSheets.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

struct BubbleGarden : ::testing::Test, test::CalmShowWorld {
    brain::ShowPlan garden(bool full, int pets) const {
        brain::ShowPlan plan{
            .id = core::Uuid::random(),
            .show = {.id = "calm.bubbles", .name = "Bubbles", .category = "calm", .piece = "calm", .variant = "bubbles",
                     .minCast = 1,
                     .text = {{"intro", JSONValue("Bubbles")}, {"calmCaption", JSONValue("Slowly now")},
                              {"giantCaption", JSONValue("A giant one")},
                              {"bubbleSays", JSONValue(std::vector<JSONValue>{JSONValue("bubbleSays")})}}},
            .full = full,
            .seed = 5};
        for (int n = 0; n < pets; ++n) plan.contestants.push_back(pet(n));
        return plan;
    }
    // Adds up the bubble lines over the first so many pets, as any of them may be the one who
    // speaks.
    long lines(int pets) const {
        long count = 0;
        for (int n = 0; n < pets; ++n) count += std::ranges::count(saidBy(n), "bubbleSays");
        return count;
    }
};

TEST_F(BubbleGarden, RoundsBlowInTurnWithSizesAndDriftsGoingRound) {
    ASSERT_TRUE(play(garden(false, 3)));
    // Eleven rounds of 4.4 make 48.4; with the rest that is 64 nominal seconds, or 67.2 after the
    // short show's stretch.
    EXPECT_NEAR(playing.length, (1.6 + 3 + 11 * 4.4 + 6 + 5) * 1.05, 1e-9);
    const double s = stage.pointSize();
    // Sizes repeat after five rounds and drifts after three, so the sixth bubble is back to 0.5
    // while it drifts right.
    const double sizes[] = {0.5, 0.9, 1.3, 0.7, 1.1, 0.5};
    const double drifts[] = {-1, 0, 1, -1, 0, 1};
    // Stops just after the first round begins, so that its bubble is already up.
    playFor((1.6 + 3) * 1.05 + 0.05);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Looked up afresh each round, because the previous bubble may be gone by then and its
        // pointer with it.
        const auto* bubble = dynamic_cast<const scene::ShapeNode*>(propAt(20, true));
        ASSERT_NE(bubble, nullptr);
        EXPECT_NEAR(bubble->path().boundingRect().width(), 0.7 * sizes[i] * s, 1e-6);
        // Blown just in front of the blower, cast member i mod 3 (drifting a little since).
        const double blower = stage.actor(pet(i % 3))->sprite->position().x();
        const QPointF start = bubble->position();
        EXPECT_NEAR(start.x(), blower + 0.04 * (playing.right - playing.left), 0.1 * s);
        playFor(1 * 1.05);
        // Turns the movement into -1, 0 or 1. Less than one point either way counts as standing
        // still.
        EXPECT_EQ((bubble->position().x() > start.x() + 1) - (bubble->position().x() < start.x() - 1), drifts[i]);
        // With the 1 above this completes the 4.4 of a round.
        playFor(3.4 * 1.05);
    }
    playToEnd();
    // Lines in rounds 2 and 7; the calm caption in round 3; the giant at the end.
    EXPECT_EQ(lines(3), 2);
    EXPECT_NE(std::ranges::find(panels, Panel{"Bubbles", "Slowly now"}), panels.end());
    EXPECT_NE(std::ranges::find(panels, Panel{"Bubbles", "A giant one"}), panels.end());
    EXPECT_EQ(propAt(20, true), nullptr) << "every bubble pops or fades away";
}

TEST_F(BubbleGarden, AFullShowSpeaksInFourRounds) {
    ASSERT_TRUE(play(garden(true, 2)));
    // Twenty rounds instead of eleven: 103.6 nominal seconds, times 1.2.
    EXPECT_NEAR(playing.length, (1.6 + 3 + 20 * 4.4 + 6 + 5) * 1.2, 1e-9);
    playToEnd();
    EXPECT_EQ(lines(2), 4);
}

TEST(BubbleGardenProps, TheBubbleIsSeeThrough) {
    constexpr double s = 64;
    const auto bubble = calm::bigBubble(s);
    const auto& shape = dynamic_cast<const scene::ShapeNode&>(*bubble);
    // The fill is optional and must be there before its alpha is read.
    ASSERT_TRUE(shape.style().fill);
    EXPECT_NEAR(shape.style().fill->alphaF(), 0.25, 0.01);
    EXPECT_TRUE(test::keepPropSheets("bubble-props", QSizeF(3 * s, 2 * s), [] {
        return test::PropDrawings{{calm::bigBubble(2 * s), {1.5 * s, s}}};
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
