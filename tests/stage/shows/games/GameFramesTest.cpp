#include "render/theme/FontLibrary.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/shows/games/GameShow.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

brain::ShowPlan surveyReveal() {
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "quiz.survey", "name": "Desk Survey", "blurb": "", "category": "game",
                "piece": "quiz", "variant": "survey", "minCast": 3, "text": {"intro": "The board is up",
                "boards": [{"q": "Name the best place for a nap", "answers": ["a sunny window", "a warm laptop",
                "a soft box", "under the desk"]}]}})"),
            .roles = {{"host", GameShow::pet(0)}},
            .teams = {{GameShow::pet(1), GameShow::pet(2)}, {GameShow::pet(3), GameShow::pet(4)}},
            .audience = {GameShow::pet(5), GameShow::pet(6)},
            .winners = {GameShow::pet(1), GameShow::pet(2)},
            .picks = {0},
            .seed = 3};
}

// The strip as the desktop shows it when the survey's answers are turned over and the user's
// pick is marked, in the light and the dark panel.
TEST(GameFrames, TheSurveyRevealInTheLightAndTheDarkPanel) {
    test::theme();
    const auto fonts = render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts");
    for (const auto choice : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        const render::Theme look(fonts, "en", nullptr, choice);
        GameShow f(look);
        ASSERT_TRUE(f.shows.playShow(surveyReveal(), false, 1));
        ASSERT_TRUE(f.playUntil([&] { return !f.panel().options().empty(); }));
        f.panel().onPick()("a warm laptop");
        ASSERT_TRUE(f.playUntil([&] { return f.panel().right().has_value(); }));
        const auto scene = f.stage.scene(1);
        ASSERT_NE(scene, nullptr);
        // The scene's own actions (fades, walks) run on its frame clock, which the fake desktop leaves still.
        scene->advance(0);
        scene->advance(5);
        const bool dark = choice == render::AppearanceChoice::dark;
        const QImage frame = test::keepSheet(*scene, dark ? QColor("#1C1F26") : QColor("#EEF1F5"),
                                             dark ? "survey-reveal-dark.png" : "survey-reveal-light.png");
        ASSERT_FALSE(frame.isNull());
        EXPECT_EQ(f.run().props.size(), 1u);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
