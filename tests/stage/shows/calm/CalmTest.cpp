/*
 * Plays the two kinds of calm show, stretching and breathing, and stops the clock at chosen
 * moments to look at panels, poses, positions and the balloon. Those moments are written as
 * nominal seconds from the opening, multiplied by 1.2 for a full show or 1.05 for a short one.
 * Tests that leave a show part way stop it before they play another. The last test only draws the
 * balloon.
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

// Leader 0, then the contestants, then the audience.
struct Calm : ::testing::Test, test::CalmShowWorld {
    // The leader is always pet 0. With the default cast of five, pets 1 and 3 are contestants and
    // 2 and 4 the audience. Leaving out the stretches gives an empty list, which is enough for
    // tests that look only at the gathering or at breathing.
    brain::ShowPlan calm(std::optional<std::string> variant, bool full, int cast = 5,
                         std::vector<std::string> stretches = {}) const {
        content::ShowTable text{{"intro", JSONValue("Quiet time")}, {"endCaption", JSONValue("All done")}};
        for (const char* key : {"leaderSays", "endSays"}) text[key] = JSONValue(std::vector<JSONValue>{JSONValue(key)});
        text["stretches"] = JSONValue(std::vector<JSONValue>(stretches.begin(), stretches.end()));
        brain::ShowPlan plan{.id = core::Uuid::random(),
                             .show = {.id = "calm.test", .name = "Calm", .category = "calm", .piece = "calm",
                                      .variant = std::move(variant), .minCast = 1, .text = text},
                             .full = full,
                             .roles = {{"leader", pet(0)}},
                             .seed = 2};
        for (int n = 1; n < cast; ++n) (n % 2 ? plan.contestants : plan.audience).push_back(pet(n));
        return plan;
    }
    static std::vector<std::string> named(int count) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) out.push_back("Reach " + std::to_string(i));
        return out;
    }
    // Where the pet stands on the strip, and whether it faces left.
    std::pair<double, bool> standing(int n) const {
        // The place is a fraction of the strip, 0 at its left end and 1 at its right, so expected
        // values do not depend on the strip's width.
        const PetActor& actor = *stage.actor(pet(n));
        return {(actor.sprite->position().x() - playing.left) / (playing.right - playing.left), actor.facingLeft};
    }
    bool breathing() const {
        return std::ranges::any_of(panels, [](const Panel& p) { return p.body == "Breathe in…"; });
    }
};

TEST_F(Calm, TheVariantNamesThePieceExactlyAndAnyOtherBreathes) {
    // The match is case sensitive: "Stretch" breathes, just like an unknown name or no name.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"stretch", false}, {"breathe", true}, {"Stretch", true}, {std::nullopt, true}, {"kite-ish", true}};
    for (const auto& [variant, breathes] : cases) {
        SCOPED_TRACE(variant.value_or("(none)"));
        // Both checks search every panel kept so far, so those of the last variant must go first.
        panels.clear();
        ASSERT_TRUE(play(calm(variant, false, 3, named(2))));
        playToEnd();
        EXPECT_EQ(breathing(), breathes);
        EXPECT_EQ(panelCaptioned("Stretch 1 of 2") != nullptr, !breathes);
        ASSERT_FALSE(ended.empty());
        EXPECT_TRUE(ended.back().winners.empty()) << "nobody wins a calm show";
    }
}

TEST_F(Calm, TheCastGathersEvenlyFacingTheMiddle) {
    struct Case {
        std::optional<std::string> variant;
        int cast;
        std::vector<std::pair<double, bool>> standing;
    };
    // The spots are evenly spaced between two margins: five breathers run from 0.15 to 0.85 in
    // steps of 0.175. Pets left of the middle face right, and one exactly on 0.5 faces left.
    const Case cases[] = {
        {"stretch", 1, {{0.5, true}}},
        {"stretch", 2, {{0.2, false}, {0.8, true}}},
        {"breathe", 5, {{0.15, false}, {0.325, false}, {0.5, true}, {0.675, true}, {0.85, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cast);
        auto plan = calm(c.variant, false, c.cast);
        ASSERT_TRUE(play(plan));
        playFor((1.6 + 0.5) * 1.05);
        // The leader first, then contestants, then the audience.
        std::vector<int> order{0};
        for (int n = 1; n < c.cast; n += 2) order.push_back(n);
        for (int n = 2; n < c.cast; n += 2) order.push_back(n);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const auto [at, left] = standing(order[i]);
            EXPECT_NEAR(at, c.standing[i].first, 1e-6) << i;
            EXPECT_EQ(left, c.standing[i].second) << i;
        }
        // The show has only just gathered, so it is ended here to free the stage for the next
        // case.
        shows.stopShow();
    }
}

TEST_F(Calm, StretchesAreCountedOutAndCappedByTheShowsLength) {
    struct Case {
        bool full;
        int stretches;
        int played;
    };
    // A full show plays all three of its stretches, while a short one given ten plays four. Both
    // come to 36 nominal seconds of stretching, 3 * 12 and 4 * 9.
    for (const Case& c : {Case{true, 3, 3}, Case{false, 10, 4}}) {
        SCOPED_TRACE(c.stretches);
        panels.clear();
        ASSERT_TRUE(play(calm("stretch", c.full, 3, named(c.stretches))));
        const double factor = c.full ? 1.2 : 1.05;
        EXPECT_NEAR(playing.length, (1.6 + 3 + c.played * (c.full ? 12 : 9) + 3 + 5) * factor, 1e-9);
        // Into the first stretch: its caption, then the countdown over the same body.
        playFor((1.6 + 3) * factor + 0.1);
        const std::string total = std::to_string(c.played);
        EXPECT_EQ(panels.back(), (Panel{"Stretch 1 of " + total, "Reach 1"}));
        playFor(2 * factor);
        EXPECT_EQ(panels.back(), (Panel{"Hold… 3", "Reach 1"}));
        playFor(2 * factor);
        EXPECT_EQ(panels.back(), (Panel{"Hold… 2", "Reach 1"}));
        playToEnd();
        EXPECT_NE(panelCaptioned("Stretch " + total + " of " + total), nullptr);
        // Rules out a stretch beyond the cap, such as "Stretch 5 of 4".
        EXPECT_EQ(panelCaptioned("Stretch " + std::to_string(c.played + 1) + " of " + total), nullptr);
        EXPECT_NE(panelCaptioned("All done"), nullptr);
        ASSERT_TRUE(stage.actor(pet(1))->emote);
        EXPECT_EQ(stage.actor(pet(1))->emote->mood, core::Mood::happy) << "the happy finish";
    }
}

TEST_F(Calm, TheFifthStretchRepeatsTheFirstAndReducedMotionKeepsOnlyThePose) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        // Set before the show starts, so the whole show runs under it.
        stage.reduceMotion = reduced;
        ASSERT_TRUE(play(calm("stretch", true, 2, named(8))));
        const PetActor& leader = *stage.actor(pet(0));
        // A second into the fifth stretch.
        playFor((1.6 + 3 + 4 * 12) * 1.2 + 1);
        EXPECT_EQ(leader.pose(), core::Pose::stretch);
        // The pose is the same in both cases; the sprite grows taller only when motion is not
        // reduced.
        EXPECT_EQ(leader.sprite->yScale() > 1.01, !reduced);
        EXPECT_DOUBLE_EQ(leader.sprite->rotation(), 0);
        shows.stopShow();
    }
}

TEST_F(Calm, BreathingGrowsTheBalloonAndStoppingEarlyEndsIt) {
    ASSERT_TRUE(play(calm("breathe", true, 3)));
    // Twelve breaths of 10 seconds each, for 133 nominal seconds in all, or 159.6 stretched.
    EXPECT_NEAR(playing.length, (1.6 + 3.4 + 12 * 10 + 3 + 5) * 1.2, 1e-9);
    // Four seconds into the first breath the balloon is at its largest. The other six seconds of
    // that breath let it shrink back.
    playFor((1.6 + 3.4 + 4) * 1.2);
    const scene::Node* balloon = propAt(6);
    ASSERT_NE(balloon, nullptr);
    EXPECT_NEAR(balloon->xScale(), 1.8, 0.05) << "in";
    EXPECT_EQ(panels.back().body, "Breathe in…");
    playFor(6 * 1.2);
    EXPECT_NEAR(balloon->xScale(), 1, 0.05) << "and out";
    EXPECT_EQ(panels.back().body, "…and out");
    const std::size_t shown = panels.size();
    // Once the show is stopped the old balloon pointer must not be used, so the layer is searched
    // again below. Playing on for 60 show seconds gives any leftover step time to put up a panel.
    shows.stopShow();
    playFor(60);
    EXPECT_EQ(panels.size(), shown);
    EXPECT_EQ(propAt(6), nullptr);
}

TEST(CalmProps, TheBalloonIsDrawn) {
    constexpr double s = 64;
    // Nothing about the shape is measured here; the result rests on the sheet being kept.
    EXPECT_TRUE(test::keepPropSheets("calm-props", QSizeF(2 * s, 2 * s), [] {
        return test::PropDrawings{{calm::breathingBalloon(1.5 * s), {s, 1.3 * s}}};
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
