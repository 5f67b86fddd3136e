/*
 * Plays short stories through the panel, first with a pointer giving the answers and then as still
 * frames in a light and a dark look. Five small builders make the show plans, each with a fixed
 * seed and the texts its test waits for. The pointer tests wait for the panel's pick callback,
 * press down the panel until an answer is taken, and then follow the result into the reveal. The
 * picture test plays to a chosen caption, body or reveal, lingers a little and keeps the scene as
 * an image.
 */
#include "render/theme/FontLibrary.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/shows/PointedShow.hpp"
#include "stage/shows/stories/StoryShow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;
using test::PointedShow;
using test::StoryShow;

// The giant of the catalogue's riddles: the little one is pet 1, the host pet 0, two watch.
brain::ShowPlan riddles(std::vector<int> picks) {
    // The picks index the riddles from zero, in the order they are asked: {1, 0} opens with the
    // towel riddle and {0} with the piano. The tests rely on this when they name the right answer.
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "giant.riddles", "name": "The Riddle Giant", "blurb": "",
                "category": "story", "piece": "giant", "minCast": 2, "text": {"intro": "A giant blocks the bridge.",
                "giantSays": ["nobody crosses my bridge!"], "riddles": [
                {"q": "What has keys but opens no doors?", "answer": "a piano"},
                {"q": "What gets wetter the more it dries?", "answer": "a towel"},
                {"q": "What has a face and two hands but no arms?", "answer": "a clock"}]}})"),
            .roles = {{"little", GameShow::pet(1)}, {"host", GameShow::pet(0)}},
            .audience = {GameShow::pet(2), GameShow::pet(3)},
            .winners = {GameShow::pet(1)},
            .picks = std::move(picks),
            .seed = 2};
}

// The flagCaption text doubles as a signal: the picture test waits until the panel's caption
// equals "Touchdown", so the two strings must change together.
brain::ShowPlan launch() {
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "launch.moon", "name": "Moonshot", "blurb": "", "category": "story",
                "piece": "launch", "minCast": 2, "text": {"intro": "Go for launch", "flagCaption": "Touchdown",
                "flagFact": "Footprints on the moon last for ages.", "rocketNames": ["Whisker One"]}})"),
            .roles = {{"commander", GameShow::pet(0)}, {"astronaut", GameShow::pet(1)}},
            .contestants = {GameShow::pet(2), GameShow::pet(3)},
            .audience = {GameShow::pet(4), GameShow::pet(5)},
            .winners = {GameShow::pet(1)},
            .rolls = {6},
            .seed = 8};
}

// The two verdict texts differ, so the body shown at the end tells which way the trial went.
brain::ShowPlan trial() {
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "mystery.court", "name": "The Sock Trial", "blurb": "",
                "category": "story", "piece": "mystery", "variant": "court", "minCast": 2, "text": {
                "cases": ["The missing sock"], "guiltyVerdict": "Guilty!", "notGuiltyVerdict": "Free!"}})"),
            .roles = {{"judge", GameShow::pet(0)}, {"defendant", GameShow::pet(1)}},
            .audience = {GameShow::pet(2)},
            .rolls = {0},
            .seed = 5};
}

// The find is given twice, as the drawing's name "starfish" under params and as the words "a
// starfish" under text. The picture test waits for the words, which the panel shows after "Found:
// ".
brain::ShowPlan dive() {
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "journey.sub", "name": "Under the Desk Sea", "blurb": "",
                "category": "story", "piece": "journey", "variant": "sub", "minCast": 2, "params": {"finds": ["starfish"]},
                "text": {"stops": ["The kelp forest"], "facts": ["Kelp can grow taller than a house."],
                "finds": ["a starfish"]}})"),
            .roles = {{"captain", GameShow::pet(0)}},
            .contestants = {GameShow::pet(1), GameShow::pet(2)},
            .audience = {GameShow::pet(3), GameShow::pet(4)},
            .seed = 4};
}

// The second card is the one the picture test waits for, word for word, so an edit here needs the
// same edit there.
brain::ShowPlan silentFilm() {
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "silent.picnic", "name": "The Great Picnic", "blurb": "",
                "category": "story", "piece": "silent", "minCast": 2, "text": {"intro": "Please hush.",
                "cards": ["A sunny day. A perfect picnic.", "Along comes a show-off with a twirl."]}})"),
            .roles = {{"hero", GameShow::pet(0)}, {"rescued", GameShow::pet(1)}, {"rival", GameShow::pet(2)}},
            .audience = {GameShow::pet(3), GameShow::pet(4)},
            .seed = 3};
}

// Down the panel's left quarter, clear of its stop button at the top right, until an answer
// takes the press; then the reveal judges it.
TEST(StoryScenes, ARiddleAnsweredWithThePointerIsTheUsersPick) {
    PointedShow f;
    ASSERT_TRUE(f.shows.playShow(riddles({1, 0}), false, 1));
    // Until the panel holds a pick callback there is no question open, and a press could not count
    // as an answer.
    ASSERT_TRUE(f.playUntil([&] { return f.panel().onPick() != nullptr; }));
    EXPECT_EQ(f.panel().caption(), "Riddle 1");
    const double height = f.shows.showPanelItem()->frame.height();
    // Presses go down in steps of 3 points from 30% of the height; in a panel 200 high that is 60,
    // 63, 66 and so on. The loop ends with the first answer taken, so no second press can follow
    // it.
    for (double down = height * 0.3; down < height && !f.panel().picked(); down += 3) f.pressPanel(0.25, down);
    // This has to stop the test when no press hit an answer, because the next line reads the
    // optional's value.
    ASSERT_TRUE(f.panel().picked().has_value());
    const std::string picked = *f.panel().picked();
    // Which answer lies under the pointer is not assumed: the test takes whichever was hit and
    // checks that the run judged it correctly, right or wrong.
    EXPECT_EQ(f.run().youGotIt, picked == "a towel") << picked;
    EXPECT_TRUE(f.shows.isPlayingShow()) << "the stop button was left alone";
    // The right answer stays unset in the panel until the reveal, so its arrival marks that
    // moment.
    ASSERT_TRUE(f.playUntil([&] { return f.panel().right().has_value(); }));
    EXPECT_EQ(f.panel().right(), "a towel");
    f.playToEnd();
    // The run is gone once the show has ended, so the outcome is read from the record of ended
    // shows.
    EXPECT_EQ(f.ended.at(0).youGotIt, picked == "a towel");
}

// The verdict pressed in the panel, "Guilty" on the left, overrides the plan's acquittal.
TEST(StoryScenes, AVerdictGivenWithThePointerDecidesTheTrial) {
    PointedShow f;
    ASSERT_TRUE(f.shows.playShow(trial(), false, 1));
    ASSERT_TRUE(f.playUntil([&] { return f.panel().onPick() != nullptr; }));
    const double height = f.shows.showPanelItem()->frame.height();
    for (double down = height * 0.3; down < height && !f.panel().picked(); down += 3) f.pressPanel(0.25, down);
    // The pick is the key "guilty", while the body further down shows the plan's own text,
    // "Guilty!". Comparing the optional itself makes a missed press fail here without reading an
    // empty value.
    EXPECT_EQ(f.panel().picked(), "guilty");
    // The run already counts the pick at this point, before the panel reaches its verdict caption.
    EXPECT_EQ(f.run().youGotIt, true);
    ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "The verdict"; }));
    EXPECT_EQ(f.panel().body(), "Guilty!");
}

// The strip as the desktop shows it, in the light and the dark panel: the giant waiting for the
// viewer's answer, the astronaut planting the flag beside the moon, the submarine finding a
// starfish, and the silent film's sepia frame with its title card over the pet on the ledge.
TEST(StoryScenes, TheGiantsRiddleAndTheMoonInTheLightAndTheDarkPanel) {
    test::theme();
    // Loading the fonts once is enough, as both looks are built from the same library.
    const auto fonts = render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts");
    for (const auto choice : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        const render::Theme look(fonts, "en", nullptr, choice);
        const bool dark = choice == render::AppearanceChoice::dark;
        const QColor desktop = dark ? QColor("#1C1F26") : QColor("#EEF1F5");
        // Plays the show until the panel shows `moment`, a little longer, and keeps the frame.
        const auto keepFrame = [&](const brain::ShowPlan& plan, const std::function<bool(StoryShow&)>& moment,
                                   double linger, const std::string& name) {
            // Each frame gets a fresh stage and show, so nothing left by one story appears in the
            // next picture.
            StoryShow f(look);
            // A failed ASSERT returns from this lambda alone, so one broken story does not keep
            // the others from being drawn.
            ASSERT_TRUE(f.shows.playShow(plan, false, 1));
            ASSERT_TRUE(f.playScene([&] { return moment(f); })) << name;
            // The condition is asked once before each step of 0.05 s, so counting its calls
            // measures the time. A linger of 0.5 lets about ten steps pass, while 0 is exceeded on
            // the first call and adds none. If the show ends first, playScene returns false and
            // the check fails.
            double waited = 0;
            ASSERT_TRUE(f.playScene([&] { return (waited += 0.05) > linger; })) << "the show went on";
            const std::string file = name + (dark ? "-dark.png" : "-light.png");
            EXPECT_FALSE(test::keepSheet(*f.stage.scene(1), desktop, file).isNull()) << file;
        };
        keepFrame(
            riddles({0}),
            [](StoryShow& f) {
                // The condition also plays the viewer: it runs before each step and answers as
                // soon as the panel can take a pick. With picks {0} the piano is the right answer,
                // and the frame is taken when the reveal sets it.
                if (f.panel().onPick()) f.panel().onPick()("a piano");
                return f.panel().right().has_value();
            },
            0, "giant-riddle");
        keepFrame(launch(), [](StoryShow& f) { return f.panel().caption() == "Touchdown"; }, 1.2, "launch-moon");
        keepFrame(dive(), [](StoryShow& f) { return f.panel().body() == "Found: a starfish"; }, 0.5, "voyage-sub");
        keepFrame(
            silentFilm(), [](StoryShow& f) { return f.panel().body() == "Along comes a show-off with a twirl."; }, 0.5,
            "silent-sepia");
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
