/*
 * Plays the painting show and checks how many strokes are painted, how long that takes and where
 * the pets stand. The fixture makes a plan with a chosen number of strokes, and the tests stop the
 * clock at set moments to look at the canvas and the pets before the props go. The last test
 * paints on an easel directly, without a show.
 */
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PaintProps.hpp"
#include "stage/shows/calm/PropSheets.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

// Leader 0 paints; pets 1 and 2 watch.
struct PaintAlong : ::testing::Test, test::CalmShowWorld {
    brain::ShowPlan studio(bool full, int strokes) const {
        std::vector<JSONValue> steps;
        for (int i = 1; i <= strokes; ++i) steps.emplace_back("Paint " + std::to_string(i));
        return brain::ShowPlan{
            .id = core::Uuid::random(),
            .show = {.id = "calm.paint", .name = "Paint Along", .category = "calm", .piece = "calm", .variant = "paint",
                     .minCast = 1,
                     .text = {{"intro", JSONValue("Let's paint")}, {"endCaption", JSONValue("Framed")},
                              {"strokes", JSONValue(steps)},
                              {"paintSays", JSONValue(std::vector<JSONValue>{JSONValue("paintSays")})}}},
            .full = full,
            .roles = {{"leader", pet(0)}},
            .contestants = {pet(1), pet(0), pet(2)},
            .seed = 4};
    }
    std::vector<std::string> strokeCaptions() const {
        std::vector<std::string> out;
        for (const Panel& p : panels)
            if (p.caption && p.caption->starts_with("Stroke ")) out.push_back(*p.caption);
        return out;
    }
};

TEST_F(PaintAlong, TheStrokesPaintTheLandscapeUpToTheShowsLength) {
    struct Case {
        bool full;
        int strokes, painted;
    };
    // A full show paints at most 10 strokes and a short one at most 6; a plan with fewer steps,
    // such as 3, paints them all. For the short case the length is (1.6 + 3 + 6 * 7 + 3.4 + 5) *
    // 1.05 = 57.75.
    for (const Case& c : {Case{true, 12, 10}, Case{false, 12, 6}, Case{true, 3, 3}}) {
        SCOPED_TRACE(c.strokes);
        panels.clear();
        hooks.said.clear();
        ASSERT_TRUE(play(studio(c.full, c.strokes)));
        const double factor = c.full ? 1.2 : 1.05;
        EXPECT_NEAR(playing.length, (1.6 + 3 + c.painted * (c.full ? 9 : 7) + 3.4 + 5) * factor, 1e-9);
        // Stops 0.2 seconds before the final 5-second stretch begins, when the frame is already on
        // and the easel still stands.
        playFor(playing.length - 5 * factor - 0.2);
        const scene::Node* canvas = propAt(4);
        ASSERT_NE(canvas, nullptr);
        // Two legs and the canvas, a node per stroke, and the gold frame.
        EXPECT_EQ(canvas->children().size(), 3u + static_cast<std::size_t>(c.painted) + 1);
        playToEnd();
        const auto captions = strokeCaptions();
        ASSERT_EQ(captions.size(), static_cast<std::size_t>(c.painted));
        EXPECT_EQ(captions.back(), "Stroke " + std::to_string(c.painted));
        // The leader speaks on every second stroke, and the division rounds down: 3 strokes give 1
        // line.
        EXPECT_EQ(std::ranges::count(saidBy(0), "paintSays"), c.painted / 2);
    }
}

TEST_F(PaintAlong, TheLeaderPaintsLeftOfTheEaselAndTheOthersWatchFromTheRight) {
    ASSERT_TRUE(play(studio(false, 2)));
    playFor((1.6 + 1) * 1.05);
    // Gives the place as a fraction of the strip, 0 at its left end and 1 at its right, so the
    // expected numbers don't depend on its width.
    const auto at = [&](int n) {
        return (stage.actor(pet(n))->sprite->position().x() - playing.left) / (playing.right - playing.left);
    };
    EXPECT_NEAR(at(0), 0.36, 1e-6);
    EXPECT_FALSE(stage.actor(pet(0))->facingLeft);
    // The leader is left out of the watchers though it is a contestant too.
    EXPECT_NEAR(at(1), 0.7, 1e-6);
    EXPECT_NEAR(at(2), 0.92, 1e-6);
    EXPECT_TRUE(stage.actor(pet(1))->facingLeft);
}

TEST(PaintAlongProps, BirdsStayTheSameFewPointsAndOnlyACanvasIsPainted) {
    for (const double s : {48.0, 80.0}) {
        auto board = calm::easel(s);
        calm::paint(*board, 8, s, 1);
        // The birds are the last thing painted here, hence the last child. Their box is 9.5 by 4.5
        // at both sizes, so unlike the easel they must not be scaled by s.
        const auto& birds = *board->children().back();
        ASSERT_EQ(birds.children().size(), 3u);
        const QRectF box = birds.children().front()->contentBounds();
        EXPECT_NEAR(box.width(), 8 + 1.5, 0.01) << s;
        EXPECT_NEAR(box.height(), 3 + 1.5, 0.01) << s;
    }
    // A node without the easel's parts has no canvas to paint on, and the call has to leave it
    // untouched.
    auto bare = scene::Node::make();
    calm::paint(*bare, 0, 64, 1);
    EXPECT_TRUE(bare->children().empty());
    constexpr double s = 64;
    EXPECT_TRUE(test::keepPropSheets("paint-props", QSizeF(4 * s, 2 * s), [] {
        auto board = calm::easel(1.2 * s);
        for (int step = 0; step < 10; ++step) calm::paint(*board, step, 1.2 * s, 1);
        // Lets two seconds of the strokes' actions run before the frame goes on, so the sheet
        // doesn't show them at their very start.
        board->advanceActions(2);
        calm::frame(*board, 1.2 * s);
        return test::PropDrawings{{board, {1.4 * s, 0.1 * s}}, {calm::brush(2 * s), {2.8 * s, 0.8 * s}}};
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
