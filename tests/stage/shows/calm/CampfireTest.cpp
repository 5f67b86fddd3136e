/*
 * Plays campfire shows on a test stage and compares timing, seating, speech, panels and props with
 * worked-out values. fire() builds the plan, play() starts it and makes the figures in playing
 * available, and playFor() moves time on so that a moment in mid-show can be examined. Checks on
 * the complete record of panels and speech come after playToEnd(). Expected times are written in
 * nominal seconds and multiplied by the show's stretch, 1.2 for a full show and 1.05 for a short
 * one. The prop test drives a fire directly, without a stage.
 */
#include "stage/shows/calm/CalmProps.hpp"
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PropSheets.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

// The cast sits round the fire in plan order: contestants only, so cast index is pet number.
struct Campfire : ::testing::Test, test::CalmShowWorld {
    // The laugh line is the literal word laughSays, so a test can count laughs by exact match
    // without mistaking a story for one.
    brain::ShowPlan fire(bool full, int pets, std::vector<std::string> stories) const {
        brain::ShowPlan plan{
            .id = core::Uuid::random(),
            .show = {.id = "calm.campfire", .name = "Campfire", .category = "calm", .piece = "calm",
                     .variant = "campfire", .minCast = 1,
                     .text = {{"intro", JSONValue("By the fire")}, {"endCaption", JSONValue("Good night")},
                              {"stories", JSONValue(std::vector<JSONValue>(stories.begin(), stories.end()))},
                              {"laughSays", JSONValue(std::vector<JSONValue>{JSONValue("laughSays")})}}},
            .full = full,
            .seed = 8};
        for (int n = 0; n < pets; ++n) plan.contestants.push_back(pet(n));
        return plan;
    }
    // Sticks the pet holds in its paw, and whether they point to its left (mirrored with it).
    std::pair<std::size_t, bool> sticks(int n) const {
        // A stick is recognised by depth and place: z 2, 0.38 sizes to one side and 0.45 in y,
        // with the side taken from the sign of its x scale. A mirrored child hung on the
        // unmirrored side is not counted. The flag comes from the last match and stays false when
        // there is none.
        std::size_t count = 0;
        bool mirrored = false;
        const double s = stage.pointSize();
        for (const auto& child : stage.actor(pet(n))->sprite->children()) {
            const bool left = child->xScale() < 0;
            if (child->zPosition() != 2 || child->position() != QPointF((left ? -0.38 : 0.38) * s, 0.45 * s)) continue;
            ++count;
            mirrored = left;
        }
        return {count, mirrored};
    }
    std::vector<std::string> storyCaptions() const {
        std::vector<std::string> out;
        for (const Panel& p : panels)
            if (p.caption && p.caption->starts_with("Story ")) out.push_back(*p.caption);
        return out;
    }
};

TEST_F(Campfire, TellersTakeTurnsInCastOrderEachWithANewStick) {
    const std::string hundred = "Once Upon A Time " + std::string(83, 'x');
    ASSERT_TRUE(play(fire(true, 3, {hundred, "A Short Tale Of Owls", "Three", "Four", "Five", "Six"})));
    // Six stories of 9 seconds, with the opening and the close, make 67 nominal seconds, or 80.4
    // once stretched by 1.2.
    EXPECT_NEAR(playing.length, (1.6 + 3.4 + 6 * 9 + 3 + 5) * 1.2, 1e-9);
    // Stops at 73.9 s, half a second before the closing 5 nominal seconds. The six stories are
    // told by then, two by each of the three pets, hence two sticks apiece below.
    playFor(playing.length - 5 * 1.2 - 0.5);
    // Everyone holds its sticks towards the fire: pet 1 sits right of it, facing left.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(sticks(n), std::pair(std::size_t{2}, n == 1)) << n;
    EXPECT_TRUE(keepStrip("campfire-strip"));
    for (int n = 0; n < 3; ++n) EXPECT_EQ(stage.actor(pet(n))->pose(), core::Pose::sleep) << n;
    playToEnd();
    // A long story is read as its bubble's first 58 characters; a short one whole, lower-cased.
    const auto first = saidBy(0), second = saidBy(1);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // The opening words and their spaces take 17 characters, which leaves room for 41 of the 83
    // x's in a bubble of 58.
    EXPECT_EQ(first.front(), "once upon a time " + std::string(41, 'x'));
    EXPECT_NE(std::ranges::find(second, "a short tale of owls"), second.end());
    const auto told = panelCaptioned("Story 1");
    ASSERT_NE(told, nullptr);
    // The panel keeps the full 100 characters in their original case; the cut and the lower-casing
    // apply to the bubble.
    EXPECT_EQ(told->body, hundred);
    // One listener laughs after each story.
    long laughs = 0;
    for (int n = 0; n < 3; ++n) laughs += std::ranges::count(saidBy(n), "laughSays");
    EXPECT_EQ(laughs, 6);
}

TEST_F(Campfire, AShortShowTellsFourStoriesAndNinePetsSitRoundTheFire) {
    std::vector<std::string> ten;
    for (int i = 1; i <= 10; ++i) ten.push_back("Tale " + std::to_string(i));
    // The show needs nine pets on the stage, so numbers 6, 7 and 8 are added at 460, 520 and 580
    // before it starts.
    for (int n = 6; n < 9; ++n) place(n, "floor-1", 100 + 60 * n);
    ASSERT_TRUE(play(fire(false, 9, ten)));
    EXPECT_NEAR(playing.length, (1.6 + 3.4 + 4 * 9 + 3 + 5) * 1.05, 1e-9);
    playFor((1.6 + 0.5) * 1.05);
    // Seats are fractions of the strip, filled outwards from the fire in pairs that add up to 1.
    // The ninth pet has no partner and lands on the left edge. Pet 3, at 0.73, is right of the
    // middle and so has to face left.
    const double seats[] = {0.36, 0.64, 0.27, 0.73, 0.18, 0.82, 0.09, 0.91, 0.0};
    for (int n = 0; n < 9; ++n) {
        const PetActor& actor = *stage.actor(pet(n));
        const double at = (actor.sprite->position().x() - playing.left) / (playing.right - playing.left);
        EXPECT_NEAR(at, seats[n], 1e-6) << n;
        EXPECT_EQ(actor.facingLeft, seats[n] >= 0.5) << n;
    }
    playToEnd();
    // Ten stories were offered, but a short show stops after four, taken from the front of the
    // list.
    EXPECT_EQ(storyCaptions(), (std::vector<std::string>{"Story 1", "Story 2", "Story 3", "Story 4"}));
}

TEST_F(Campfire, UnderReducedMotionNobodyHopsButTheLaughIsStillSaid) {
    // Set before play(), so the whole show runs under reduced motion.
    stage.reduceMotion = true;
    ASSERT_TRUE(play(fire(false, 2, {"One"})));
    const PetActor& listener = *stage.actor(pet(1));
    // Lands just past 5 nominal seconds into the first story, which pet 0 tells while pet 1
    // listens.
    playFor((1.6 + 3.4 + 5) * 1.05 + 0.1);
    EXPECT_FALSE(listener.sprite->hasActions());
    playToEnd();
    EXPECT_EQ(saidBy(1), std::vector<std::string>{"laughSays"});
}

TEST(CampfireProps, TheFlameFlickersAtOnePaceAndTheGlowSitsBehind) {
    constexpr double s = 64;
    auto fire = calm::campfire(s);
    ASSERT_EQ(fire->children().size(), 4u);
    const auto& flame = *fire->children().at(2);
    // Advances add up: the flame is tallest at 0.25 s, and the next 0.3 s bring it to 0.55 s,
    // where it has shrunk to 0.92.
    fire->advanceActions(0.25);
    EXPECT_NEAR(flame.yScale(), 1.15, 1e-6);
    fire->advanceActions(0.3);
    EXPECT_NEAR(flame.yScale(), 0.92, 1e-6);
    EXPECT_EQ(fire->children().at(3)->zPosition(), -1);
    EXPECT_DOUBLE_EQ(fire->children().at(3)->alpha(), 0.12);
    // The lambda can use s without capturing it because s is a compile-time constant.
    EXPECT_TRUE(test::keepPropSheets("campfire-props", QSizeF(4 * s, 2 * s), [] {
        return test::PropDrawings{{calm::campfire(s), {1.2 * s, 0.6 * s}}, {calm::marshmallowStick(1.5 * s), {2.6 * s, 0.6 * s}}};
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
