/*
 * Plays a kite-flying show and checks the kites' number, colours, sway and gust, together with the
 * lines and panels. field() builds the plan, and kites() finds the kites in the effects layer by
 * their depth. Positions are taken at chosen moments and compared as differences or against the
 * strip, so the clock steps before a check matter as much as the check. The gust test runs once
 * with motion and once with reduced motion to separate the gust from the sway.
 */
#include "stage/shows/calm/CalmProps.hpp"
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PropSheets.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

struct KiteDay : ::testing::Test, test::CalmShowWorld {
    brain::ShowPlan field(bool full, int pets) const {
        brain::ShowPlan plan{
            .id = core::Uuid::random(),
            .show = {.id = "calm.kite", .name = "Kite Day", .category = "calm", .piece = "calm", .variant = "kite",
                     .minCast = 1,
                     .text = {{"intro", JSONValue("Windy day")}, {"gustCaption", JSONValue("A gust!")},
                              {"backCaption", JSONValue("Steady again")}, {"endCaption", JSONValue("Home we go")},
                              {"kiteSays", JSONValue(std::vector<JSONValue>{JSONValue("kiteSays")})}}},
            .full = full,
            .seed = 3};
        for (int n = 0; n < pets; ++n) plan.contestants.push_back(pet(n));
        return plan;
    }
    // The kites in the effects layer, left to right as they were put up.
    std::vector<const scene::Node*> kites() const {
        // The pointers belong to the layer and are good just while the kites hang there. Call this
        // again after the show has moved on to its end, as the tests do, instead of reusing an old
        // list.
        std::vector<const scene::Node*> out;
        for (const auto& child : stage.scene(1)->effects().children())
            if (child->zPosition() == 18) out.push_back(child.get());
        return out;
    }
};

TEST_F(KiteDay, FourOfSixFlyKitesThatSwayOutOfStep) {
    ASSERT_TRUE(play(field(false, 6)));
    // Nine rounds of 5 seconds bring the show to 57 nominal seconds, 59.85 when stretched.
    EXPECT_NEAR(playing.length, (1.6 + 3 + 9 * 5 + 2.4 + 5) * 1.05, 1e-9);
    // Stops 0.05 s short of round 0, so the positions stored below are those before the sway
    // begins.
    playFor((1.6 + 3) * 1.05 - 0.05);
    const auto flying = kites();
    ASSERT_EQ(flying.size(), 4u);
    const char* colours[] = {"#e5484d", "#5b4bdb", "#f6c445", "#3db36b"};
    const double s = stage.pointSize();
    std::vector<double> before;
    for (std::size_t j = 0; j < 4; ++j) {
        // The sail is the first child of a kite, and its fill carries the colour. QColor reports
        // it in lower case, whatever case it was given in.
        const auto& sail = dynamic_cast<const scene::ShapeNode&>(*flying[j]->children().front());
        EXPECT_EQ(sail.style().fill->name().toStdString(), colours[j]) << j;
        // Over its flyer, pet j in gathered order.
        const double flyer = stage.actor(pet(static_cast<int>(j)))->sprite->position().x();
        EXPECT_NEAR(flying[j]->position().x(), flyer + 0.04 * (playing.right - playing.left), 1e-6) << j;
        before.push_back(flying[j]->position().x());
    }
    // Round 0: kites 0 to 3 drift by -0.4, 0, +0.4 and -0.4 sizes.
    playFor(4.5 * 1.05);
    // Sizes of sideways drift, in a pattern that repeats after three kites, so the fourth moves
    // like the first. The check comes about 4.7 s into a round of 5.25.
    const double drifts[] = {-0.4, 0, 0.4, -0.4};
    for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(flying[j]->position().x() - before[j], drifts[j] * s, 1e-6) << j;
    playToEnd();
    EXPECT_TRUE(kites().empty()) << "the kites fade away at the end";
    long lines = 0;
    // Pets without a kite are included, so a line from them would raise the total above 3.
    for (int n = 0; n < 6; ++n) lines += std::ranges::count(saidBy(n), "kiteSays");
    EXPECT_EQ(lines, 3) << "rounds 1, 4 and 7";
    // The caption stays "Windy day" through the gust; the body is what changes.
    EXPECT_NE(std::ranges::find(panels, Panel{"Windy day", "A gust!"}), panels.end());
    EXPECT_NE(std::ranges::find(panels, Panel{"Windy day", "Steady again"}), panels.end());
}

TEST_F(KiteDay, AGustCarriesTheFirstKiteFarRightEvenWithoutTheSway) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        stage.reduceMotion = reduced;
        ASSERT_TRUE(play(field(false, 2)));
        // Into round 4, then the gust's 3.5 s.
        playFor((1.6 + 3 + 4 * 5) * 1.05 + 3.6);
        const auto flying = kites();
        ASSERT_EQ(flying.size(), 2u);
        // The gust's target lies at 92% of the strip's width, wherever the flyer stands.
        const double far = playing.left + 0.92 * (playing.right - playing.left) - stage.localPoint({0, 0}, 1).x();
        // With motion on, the sway may add up to 0.4 sizes to the gust's target, so that much is
        // allowed; under reduced motion the kite has to hit it exactly.
        EXPECT_NEAR(flying[0]->position().x(), far, reduced ? 1e-6 : 0.4 * stage.pointSize() + 1e-6);
        EXPECT_EQ(flying[1]->rotation() == 0, reduced) << "only the sway tips the kites";
        // Both passes leave the show in mid-flight, so it is stopped here before the next one
        // plays.
        shows.stopShow();
    }
}

TEST(KiteDayProps, TheKiteIsDrawn) {
    constexpr double s = 64;
    EXPECT_EQ(calm::kite("#E5484D", s)->children().size(), 5u);
    EXPECT_TRUE(test::keepPropSheets("kite-props", QSizeF(5 * s, 2 * s), [] {
        test::PropDrawings drawings;
        const char* colours[] = {"#E5484D", "#5B4BDB", "#F6C445", "#3DB36B"};
        // Kites are 1.2 sizes apart, from 0.7 to 4.3, which fits the four onto a sheet 5 wide.
        for (int j = 0; j < 4; ++j) drawings.push_back({calm::kite(colours[j], 1.4 * s), {(0.7 + 1.2 * j) * s, 1.3 * s}});
        return drawings;
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
