/*
 * Plays the garden show and checks that the number of days decides how far the pots have grown and
 * which captions appear, and that gardeners, pots and the quiet time follow a fixed timetable.
 * garden() puts the day count into the plan's facts, and the tests read the outcome from the pot's
 * children, the panels and the pets' poses. In the timetable test the waits build on one another,
 * so changing one moves the checks after it. Flower colours are tested on pots built directly from
 * a growth stage and a seed.
 */
#include "stage/shows/calm/CalmProps.hpp"
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PropSheets.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

struct Garden : ::testing::Test, test::CalmShowWorld {
    brain::ShowPlan garden(bool full, int pets, int days) const {
        content::ShowTable text{{"intro", JSONValue("The little garden")}, {"plantCaption", JSONValue("Let's plant!")},
                                {"quietCaption", JSONValue("Shh")},        {"endCaption", JSONValue("Morning")},
                                {"growCaption", JSONValue("Still growing")}, {"bloomCaption", JSONValue("In bloom")},
                                {"gardenSays", JSONValue(std::vector<JSONValue>{JSONValue("gardenSays")})}};
        brain::ShowPlan plan{.id = core::Uuid::random(),
                             .show = {.id = "calm.garden", .name = "Garden", .category = "calm", .piece = "calm",
                                      .variant = "garden", .minCast = 1, .text = text},
                             .full = full,
                             .seed = 6,
                             .facts = {.gardenDays = days}};
        for (int n = 0; n < pets; ++n) plan.contestants.push_back(pet(n));
        return plan;
    }
};

TEST_F(Garden, ThePotsShowHowLongTheGardenHasGrown) {
    struct Case {
        int days;
        std::size_t parts; // the pot, a stem, two leaves, five petals and a centre
        std::optional<std::string> opening, closing;
    };
    // The parts add up as the plant grows: 1 for the bare pot, 2 with a stem, 4 with two leaves,
    // 10 with petals and centre. The caption counts from one, so 1 day reads "Day 2". A negative
    // count has to behave like 0.
    const Case cases[] = {
        {0, 1, "Let's plant!", "Still growing"},
        {1, 2, "Day 2 of the little garden", "Still growing"},
        {2, 4, "Day 3 of the little garden", "Still growing"},
        {5, 10, "Day 6 of the little garden", "In bloom"},
        {-4, 1, "Let's plant!", "Still growing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        // Each case looks for the same captions, so panels left from the case before could be
        // found instead.
        panels.clear();
        ASSERT_TRUE(play(garden(false, 2, c.days)));
        // One nominal second past the 1.6 lead-in, when the pots are already out.
        playFor((1.6 + 1) * 1.05);
        const scene::Node* pot = propAt(4);
        ASSERT_NE(pot, nullptr);
        EXPECT_EQ(pot->children().size(), c.parts);
        playToEnd();
        // The null check has to come first, because the next line dereferences the panel.
        ASSERT_NE(panelCaptioned("The little garden"), nullptr);
        EXPECT_EQ(panelCaptioned("The little garden")->body, c.opening);
        ASSERT_NE(panelCaptioned("Morning"), nullptr);
        EXPECT_EQ(panelCaptioned("Morning")->body, c.closing);
    }
}

TEST_F(Garden, TwoGardenersTakeTurnsRoundThePotsWithAQuietTimeBetween) {
    ASSERT_TRUE(play(garden(false, 2, 3)));
    // Three rounds on either side of the 8-second quiet time, 57.6 nominal seconds in total and
    // 60.48 when stretched.
    EXPECT_NEAR(playing.length, (1.6 + 3 + 8 + 6 * 6 + 4 + 5) * 1.05, 1e-9);
    // Reads the live position on each call and turns it into a fraction of the strip, so the
    // result does not depend on the stage's width.
    const auto stripAt = [&](int n) {
        return (stage.actor(pet(n))->sprite->position().x() - playing.left) / (playing.right - playing.left);
    };
    // Who waters which pot, round by round: A, B, A, then the quiet time, then B, A, B.
    const std::pair<int, double> rounds[] = {{0, 0.28}, {1, 0.43}, {0, 0.58}, {1, 0.28}, {0, 0.43}, {1, 0.58}};
    // Gardeners alternate while the pots repeat in threes: round 4 is 4 % 2 = 0, pet A, at pot 4 %
    // 3 = 1, which stands at 0.43. With two gardeners and three pots, each pair meets once in six
    // rounds.
    double t = (1.6 + 3) * 1.05;
    playFor(t);
    for (std::size_t e = 0; e < std::size(rounds); ++e) {
        if (e == 3) {
            // Everyone dozes off, one after another, and sits up again.
            playFor(0.3 * 1.05);
            // At 0.3 nominal seconds the first pet sleeps and the second does not yet, which shows
            // the delay between them; at 0.9 the second has followed.
            EXPECT_EQ(stage.actor(pet(0))->pose(), core::Pose::sleep);
            EXPECT_NE(stage.actor(pet(1))->pose(), core::Pose::sleep);
            playFor(0.6 * 1.05);
            EXPECT_EQ(stage.actor(pet(1))->pose(), core::Pose::sleep);
            playFor(6.6 * 1.05);
            EXPECT_EQ(stage.actor(pet(0))->pose(), core::Pose::sit);
            // The waits so far come to 0.3 + 0.6 + 6.6 = 7.5, so this fills up the 8 seconds and
            // puts round 3 back on a round boundary.
            playFor((8 - 7.5) * 1.05);
        }
        // Half of a 6-second round, when the gardener should be standing at the pot; the second
        // half follows after the check.
        playFor(3 * 1.05);
        const auto [waterer, x] = rounds[e];
        EXPECT_NEAR(stripAt(waterer), x, 1e-6) << e;
        playFor(3 * 1.05);
    }
    playToEnd();
    // Odd rounds only: B says a line in rounds 1, 3 and 5.
    EXPECT_EQ(saidBy(1).size(), 3u);
    // A waters in the even rounds, which bring no line, so A stays silent throughout.
    EXPECT_TRUE(saidBy(0).empty());
}

TEST(GardenProps, FlowersArePinkYellowAndPurpleFromTheSeed) {
    constexpr double s = 64;
    const std::pair<int, std::string> petals[] = {{0, "#f7a8c4"}, {1, "#f6c445"}, {2, "#8e6cc9"}, {3, "#f7a8c4"}};
    for (const auto& [seed, colour] : petals) {
        const auto flower = calm::pot(3, seed, s);
        // Pot, stem and two leaves take places 0 to 3, so child 4 is the first petal. The cast to
        // a reference throws if that child is not a shape, which fails the test.
        const auto& petal = dynamic_cast<const scene::ShapeNode&>(*flower->children().at(4));
        ASSERT_TRUE(petal.style().fill);
        // QColor::name() gives lower-case hex, so the expected colours are written that way. Seed
        // 3 has to return to the pink of seed 0.
        EXPECT_EQ(petal.style().fill->name().toStdString(), colour) << seed;
    }
    EXPECT_TRUE(test::keepPropSheets("garden-props", QSizeF(6 * s, 1.5 * s), [] {
        test::PropDrawings drawings;
        // The loop variable serves as growth stage, seed and column, which places the five pots
        // one size apart from 0.6 to 4.6, with the can after them.
        for (int growth = 0; growth <= 4; ++growth) drawings.push_back({calm::pot(growth, growth, s), {(0.6 + growth) * s, 0.2 * s}});
        drawings.push_back({calm::wateringCan(1.5 * s), {5.5 * s, 0.3 * s}});
        return drawings;
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
