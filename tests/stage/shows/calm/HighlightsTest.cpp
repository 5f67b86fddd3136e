/*
 * Plays a football highlights show and checks how its length, cast and known facts shape what is
 * seen and heard. match() builds the plan with pet 0 as commentator and the players after it;
 * cardOver() and sounds() read the held card and the recorded sound effects. The cases of a table
 * share one world, so the records a case counts are cleared before it plays. Cards are read while
 * the show still runs, panels and winners after playToEnd(). The goal test steps finely through a
 * replay to catch the order of landing and celebration.
 */
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PropSheets.hpp"
#include "stage/shows/calm/HighlightsProps.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

// Commentator 0; the contestants in plan order are striker, keeper and third.
struct Highlights : ::testing::Test, test::CalmShowWorld {
    brain::ShowPlan match(bool full, int contestants, brain::ShowFacts facts) const {
        content::ShowTable text{{"intro", JSONValue("Match of the Day")}, {"archive", JSONValue("From the archive")},
                                {"calls", JSONValue(std::vector<JSONValue>{JSONValue("What a strike!")})}};
        // Each kind of line says its own key, so the speech record shows which part of the show
        // produced it.
        for (const char* key : {"callerSays", "buildUpSays", "goalSays", "askSays", "replySays"})
            text[key] = JSONValue(std::vector<JSONValue>{JSONValue(key)});
        std::vector<core::Uuid> players;
        // Starts at 1 because pet 0 is the commentator; pet 1 therefore becomes the striker.
        for (int n = 1; n <= contestants; ++n) players.push_back(pet(n));
        return brain::ShowPlan{.id = core::Uuid::random(),
                               .show = {.id = "highlights.goal", .name = "Highlights", .category = "tv",
                                        .piece = "highlights", .minCast = 2, .text = text},
                               .full = full,
                               .roles = {{"commentator", pet(0)}},
                               .contestants = players,
                               .audience = {pet(5)},
                               .seed = 4,
                               .facts = std::move(facts)};
    }
    // The text on the card the pet holds over its head, if it holds one.
    std::optional<std::string> cardOver(int n) const {
        // Having no held prop and holding one without a label both give an empty result. The first
        // label found counts as the card's text.
        const auto held = stage.actor(pet(n))->sprite->childNamed("heldProp");
        if (!held) return std::nullopt;
        for (const auto& child : held->children())
            if (const auto* label = dynamic_cast<const scene::LabelNode*>(child.get())) return label->text();
        return std::nullopt;
    }
    long sounds(audio::SoundEffect effect) const { return std::ranges::count(app.sounds, effect); }
};

TEST_F(Highlights, TheReplaysAndExtrasFollowTheShowsLengthAndTheCast) {
    struct Case {
        const char* name;
        bool full;
        int contestants;
        double length; // nominal seconds of the piece
        long replays, ratings;
    };
    // The length depends on full or short but not on the number of players. In a full show the
    // ratings follow the cast, one for each contestant.
    const Case cases[] = {
        {"short, full cast", false, 3, 21.1, 2, 0},
        {"full, full cast", true, 3, 49.9, 4, 3},
        {"full, striker and keeper", true, 2, 49.9, 4, 2},
        {"full, striker alone", true, 1, 49.9, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panels.clear();
        app.sounds.clear();
        hooks.said.clear();
        ASSERT_TRUE(play(match(c.full, c.contestants, {.scoreline = "Rovers 2–1 City", .scorer = "Ana"})));
        const double factor = c.full ? 1.2 : 1.05;
        // The commentator counts towards the blooper reel's cast as well, so three contestants
        // make four; the pet in the audience does not.
        const auto cast = static_cast<std::size_t>(c.contestants) + 1;
        EXPECT_NEAR(playing.length, (1.6 + c.length + bloopers(c.full, c.length, cast) + 5) * factor, 1e-9);
        playToEnd();
        // The commentator calls the goal once a replay.
        EXPECT_EQ(std::ranges::count(saidBy(0), "goalSays"), c.replays);
        // A rating is heard as a ding, so the sound record doubles as the count of ratings.
        EXPECT_EQ(sounds(audio::SoundEffect::ding), c.ratings);
        EXPECT_EQ(panelCaptioned("The analysis") != nullptr, c.full);
        EXPECT_EQ(panelCaptioned("After the match") != nullptr, c.full);
        ASSERT_FALSE(ended.empty());
        EXPECT_EQ(ended.back().winners, std::vector{pet(1)}) << "the striker";
    }
}

TEST_F(Highlights, TheScoreLineIsCutOnTheCardOnlyAndAMissingOneFallsBack) {
    struct Case {
        const char* name;
        brain::ShowFacts facts;
        std::optional<std::string> opening, goalOfTheDay;
        std::string card;
    };
    // The card holds 12 characters, with the dash counted as one although UTF-8 stores it in three
    // bytes: "Rovers 2–1 City" becomes "Rovers 2–1 C". The goal of the day prefers the scorer and
    // falls back to the score line, then to no text, whereas the card falls back to "1–0".
    const Case cases[] = {
        {"a long score line", {.scoreline = "Rovers 2–1 City", .scorer = "Ana"}, "Rovers 2–1 City", "Ana, take a bow",
         "Rovers 2–1 C"},
        {"a score line without a scorer", {.scoreline = "2–1"}, "2–1", "2–1", "2–1"},
        {"nothing known", {}, "From the archive", std::nullopt, "1–0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panels.clear();
        ASSERT_TRUE(play(match(false, 3, c.facts)));
        // Half a second before the closing 5 nominal seconds, with the card still held up.
        playFor(playing.length - 5 * 1.05 - 0.5);
        // The optional is compared as a whole, so a striker without a card fails the check instead
        // of being dereferenced.
        EXPECT_EQ(cardOver(1), c.card);
        playToEnd();
        ASSERT_NE(panelCaptioned("Match of the Day"), nullptr);
        EXPECT_EQ(panelCaptioned("Match of the Day")->body, c.opening);
        ASSERT_NE(panelCaptioned("Goal of the day"), nullptr);
        EXPECT_EQ(panelCaptioned("Goal of the day")->body, c.goalOfTheDay);
    }
}

TEST_F(Highlights, TheGoalIsCelebratedOnlyAfterTheBallHasLanded) {
    ASSERT_TRUE(play(match(true, 3, {})));
    const PetActor& striker = *stage.actor(pet(1));
    // Through the opening, line-up and build-up, then a tenth of a second at a time into the first replay.
    playFor((1.6 + 0.3 + 2.6 + 1.6 + 5) * 1.2);
    // The wait before this comes to 11.1 nominal seconds, or 13.32 stretched.
    const scene::Node* ball = propAt(6);
    ASSERT_NE(ball, nullptr);
    double landed = 0;
    // The height is read before each step, so when the clap is noticed, landed holds the ball's
    // height from just before it. A celebration that began in mid-flight would leave a larger
    // value there. The limit of 60 steps ends the loop if no clap comes, and the ASSERT below then
    // reports it.
    for (int step = 0; step < 60 && striker.pose() != core::Pose::clap; ++step) {
        landed = ball->position().y();
        playFor(0.1 * playing.speed);
    }
    ASSERT_EQ(striker.pose(), core::Pose::clap);
    // In the net: at the top corner's height less the drop.
    EXPECT_NEAR(landed, 0.8 * stage.pointSize() - 0.65 * stage.pointSize(), 1.0);
}

TEST(HighlightsProps, TheGoalAndBallAreDrawn) {
    constexpr double s = 64;
    // The goal is drawn at 1.7 by 1.15 sizes and the ball at 0.33, side by side on a sheet of 4 by
    // 2.
    EXPECT_TRUE(test::keepPropSheets("highlights-props", QSizeF(4 * s, 2 * s), [] {
        return test::PropDrawings{{calm::goal(1.7 * s, 1.15 * s), {1.2 * s, 0.3 * s}}, {calm::ball(0.33 * s), {3.2 * s, 0.8 * s}}};
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
