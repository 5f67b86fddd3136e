/*
 * Plays award ceremonies and checks them through what they leave behind: the panels put up, the
 * lines said, the length and the reported winners. A plan is built from a map of award to winner,
 * played to its end on the test clock, and then searched for the first panel with a given body.
 * Comparing those positions proves the order of events. One further test measures the carpet
 * drawing by itself.
 */
#include "stage/shows/calm/AwardsProps.hpp"
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PropSheets.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

// Host 0; the award roles name the other pets; pets 4 and 5 watch.
struct Awards : ::testing::Test, test::CalmShowWorld {
    // Each award becomes a role named "award." plus its key. The text table gives titles for drama
    // and snacker but none for mostLiked, so a test can see the bare key used as a title.
    brain::ShowPlan ceremony(bool full, std::map<std::string, core::Uuid> awards) const {
        std::map<std::string, core::Uuid> roles{{"host", pet(0)}};
        for (const auto& [category, winner] : awards) roles["award." + category] = winner;
        content::ShowTable text{{"intro", JSONValue("Awards night")},
                                {"drama", JSONValue("Most Dramatic")},
                                {"snacker", JSONValue("Snacker of the Year")},
                                {"specialAward", JSONValue("Everyone, for being here")}};
        // Each list of lines holds just its own key, so whichever line the show picks, the tests
        // can tell its kind and count it.
        for (const char* key : {"hostSays", "carpetSays", "speechSays"})
            text[key] = JSONValue(std::vector<JSONValue>{JSONValue(key)});
        return brain::ShowPlan{.id = core::Uuid::random(),
                               .show = {.id = "awards.paws", .name = "The Golden Paws", .category = "tv",
                                        .piece = "awards", .minCast = 2, .text = text},
                               .full = full,
                               .roles = roles,
                               .audience = {pet(4), pet(5)},
                               .winners = {pet(1)},
                               .seed = 9};
    }
    // Where in the ceremony's panels each caption or body first shows, in order.
    std::ptrdiff_t firstPanel(const std::function<bool(const Panel&)>& which) const {
        // Gives -1 when no panel matches, so callers must rule that out before using the result as
        // an index.
        const auto found = std::ranges::find_if(panels, which);
        return found == panels.end() ? -1 : found - panels.begin();
    }
    std::ptrdiff_t withBody(const std::string& body) const {
        return firstPanel([&](const Panel& p) { return p.body == body; });
    }
};

TEST_F(Awards, AwardsGoOutInTheOrderOfTheirKeysWithTheMusicalNumberHalfWay) {
    struct Case {
        const char* name;
        std::map<std::string, core::Uuid> awards;
        std::vector<std::string> titles;
        // The winner's name after which the musical number comes.
        std::string musicAfter;
    };
    // The map sorts its keys, so drama, mostLiked and snacker come in that order however they are
    // written here. Half way rounds up: with three awards the music follows the second, with one
    // it follows the first.
    const Case cases[] = {
        {"three awards", {{"snacker", pet(3)}, {"drama", pet(1)}, {"mostLiked", pet(2)}},
         {"Most Dramatic", "mostLiked", "Snacker of the Year"}, test::samplePet(2).name + "!"},
        {"one award", {{"drama", pet(1)}}, {"Most Dramatic"}, test::samplePet(1).name + "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Panels pile up across plays, and the searches return the first match, so an earlier case
        // would otherwise answer for this one.
        panels.clear();
        ASSERT_TRUE(play(ceremony(true, c.awards)));
        playToEnd();
        std::vector<std::string> titles;
        for (const Panel& p : panels)
            if (p.body == "And the Golden Paw goes to…") titles.push_back(p.caption.value_or(""));
        EXPECT_EQ(titles, c.titles);
        const auto music = withBody("A musical number");
        // At least 1, not 0, because the panel just before the music is read next.
        ASSERT_GE(music, 1);
        EXPECT_EQ(panels[static_cast<std::size_t>(music - 1)].body, c.musicAfter);
        EXPECT_GT(withBody("Everyone, for being here"), music);
        ASSERT_FALSE(ended.empty());
        EXPECT_EQ(ended.back().winners, std::vector{pet(1)}) << "the plan's winners, as the planner chose them";
    }
}

TEST_F(Awards, AShortCeremonyLinesEveryoneUpButWalksOnlyThreeAndSkipsTheExtras) {
    for (int n = 6; n < 9; ++n) place(n, "floor-1", 100 + 60 * n);
    auto plan = ceremony(false, {{"drama", pet(1)}});
    // Contestants 2, 3, 6, 7 and 8 join host 0 and winner 1, which makes the seven on stage. Pets
    // 4 and 5 are left out as they are already the audience.
    for (int n = 2; n < 9; ++n)
        if (n != 4 && n != 5) plan.contestants.push_back(pet(n));
    plan.contestants.push_back(pet(9)); // not on the stage
    ASSERT_TRUE(play(plan));
    // The piece comes to 18.5 nominal seconds. That is short enough for a blooper reel of 14.2, so
    // the whole show is (1.6 + 18.5 + 14.2 + 5) * 1.05 = 41.265 seconds.
    const double piece = 0.3 + 2.6 + 3 * 2.6 + 3.4 + 4.4;
    EXPECT_NEAR(playing.length, (1.6 + piece + bloopers(false, piece, 7) + 5) * 1.05, 1e-9);
    playFor((1.6 + 0.3) * 1.05 + 0.5);
    // Everyone of the cast comes on at the opening, at the ends of the stage.
    for (int n = 1; n < 9; ++n)
        if (n != 4 && n != 5) {
            EXPECT_NE(std::ranges::find(shows.run()->cast, pet(n)), shows.run()->cast.end()) << n;
        }
    playToEnd();
    long walked = 0;
    for (int n = 1; n < 9; ++n) walked += std::ranges::count(saidBy(n), "carpetSays");
    EXPECT_EQ(walked, 3);
    EXPECT_EQ(withBody("A musical number"), -1);
    EXPECT_EQ(withBody("Everyone, for being here"), -1);
}

TEST_F(Awards, AWinnerWhoIsNotOnStageGetsOnlyTheBareExclamation) {
    // Pet 9 is never placed, so there is no name to put before the exclamation mark.
    ASSERT_TRUE(play(ceremony(false, {{"drama", pet(9)}})));
    playToEnd();
    EXPECT_NE(withBody("!"), -1);
    EXPECT_TRUE(saidBy(9).empty());
}

TEST(AwardsProps, TheCarpetRunsItsWholeWidthFromItsLeftEnd) {
    constexpr double s = 64;
    const auto carpet = calm::redCarpet(600, s);
    const QRectF box = dynamic_cast<const scene::ShapeNode&>(*carpet).path().boundingRect();
    EXPECT_NEAR(box.left(), 0, 1e-9);
    EXPECT_NEAR(box.width(), 600, 1e-9);
    EXPECT_NEAR(box.top(), -0.1 * s, 1e-9);
    // A carpet 7 s wide, set half an s in, leaves the same half at the other end of the 8 s sheet.
    EXPECT_TRUE(test::keepPropSheets("awards-props", QSizeF(8 * s, s),
                                     [] { return test::PropDrawings{{calm::redCarpet(7 * s, s), {0.5 * s, 0.5 * s}}}; }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
