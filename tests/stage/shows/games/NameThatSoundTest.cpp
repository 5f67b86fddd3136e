/*
 * Plays a quiz in which an effect sounds and a contestant names it, and checks who answers, what
 * the panel offers and what is heard. sounds() builds a plan whose picks index the list of sounds
 * and whose rolls choose who buzzes. The fixture inherits the show harness, so a test starts the
 * plan, runs the clock until the panel has options, may answer through onPick, and then plays to
 * the end to read what was said, heard and won.
 */
#include "audio/names/SoundEffect.hpp"
#include "stage/shows/games/GameShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

// Host 0, contestants 1 to `players`.
brain::ShowPlan sounds(const char* names, const char* effects, std::vector<int> picks, std::vector<int> rolls, int players) {
    // Both lists are pasted into the JSON as they stand, so each must be a complete JSON array.
    // The winner is fixed here as pet 1 and does not come from the rolls or the answers.
    brain::ShowPlan plan{.id = core::Uuid::random(),
                         .show = GameShow::definition(std::string(R"({"id": "quiz.sounds", "name": "Name That Sound",
                             "blurb": "", "category": "game", "piece": "quiz", "variant": "sounds", "minCast": 2,
                             "text": {"intro": "Listen!", "sounds": )") + names + R"(}, "params": {"sounds": )" + effects + "}}"),
                         .roles = {{"host", GameShow::pet(0)}},
                         .winners = {GameShow::pet(1)},
                         .picks = std::move(picks),
                         .rolls = std::move(rolls),
                         .seed = 6};
    for (int n = 1; n <= players; ++n) plan.contestants.push_back(GameShow::pet(n));
    return plan;
}

// The show catalogue's check knows the sounds by name: the same names the stage plays.
TEST(NameThatSoundCatalogue, TheCataloguesSoundsAreTheStagesSoundEffects) {
    const auto& ids = core::EnumIds<audio::SoundEffect>::ids;
    // The sizes must agree before the loop, which indexes both lists with one counter.
    ASSERT_EQ(content::ShowPieces::sounds.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(content::ShowPieces::sounds[i], ids[i]) << i;
}

struct NameThatSound : ::testing::Test, GameShow {
    std::vector<std::string> offered() const {
        std::vector<std::string> ids;
        for (const auto& option : panel().options()) ids.push_back(option.id);
        // Sorted, so that tests compare which answers are offered and not the order the panel
        // shows them in.
        std::ranges::sort(ids);
        return ids;
    }
};

TEST_F(NameThatSound, ContestantsStandAtTheirBuzzersAndTheRolledOneNamesTheSound) {
    ASSERT_TRUE(shows.playShow(sounds(R"(["a horn", "a bell"])", R"(["horn", "bell"])", {1}, {5}, 3), false, 1));
    ASSERT_TRUE(playUntil([&] { return !panel().options().empty(); }));
    // Shares of the width between the run's left and right edges: contestants stand 0.18 apart,
    // and each buzzer is 0.06 to the left of its contestant, so the second pair is 0.63 and 0.57.
    const double stands[] = {0.45, 0.63, 0.81}, buzzers[] = {0.39, 0.57, 0.75};
    const auto fraction = [&](double x) { return (x - run().left) / (run().right - run().left); };
    ASSERT_EQ(run().props.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(fraction(stage.actor(pet(k + 1))->position.x()), stands[k], 1e-6) << k;
        EXPECT_NEAR(fraction(run().props[static_cast<std::size_t>(k)]->position().x()), buzzers[k], 1e-6) << k;
    }
    EXPECT_EQ(offered(), (std::vector<std::string>{"a bell", "a horn"}));
    EXPECT_EQ(panel().caption(), "Sound 1");
    panel().onPick()("a bell");
    playToEnd();
    EXPECT_EQ(heard(audio::SoundEffect::bell), 2u) << "each sound plays twice";
    EXPECT_EQ(heard(audio::SoundEffect::horn), 0u);
    EXPECT_EQ(saidBy(3), std::vector<std::string>{"a bell"}) << "a roll past the last contestant is the last one's";
    EXPECT_EQ(ended.at(0).youGotIt, true);
    EXPECT_EQ(ended.at(0).winners, std::vector{pet(1)}) << "the crown follows the plan, not the points";
}

TEST_F(NameThatSound, TheAnswerAndUpToThreeOthersAreOfferedOnceEach) {
    // Pick 3 is "four", which the list holds again at index 5, and pick 0 makes "one" the second
    // answer. Five different names compete for four places, so one wrong name stays out.
    ASSERT_TRUE(shows.playShow(sounds(R"(["one", "two", "three", "four", "five", "four"])", R"([])", {3, 0}, {}, 1),
                               false, 1));
    ASSERT_TRUE(playUntil([&] { return !panel().options().empty(); }));
    const auto first = offered();
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(std::ranges::count(first, "four"), 1) << "the answer named twice is offered once";
    ASSERT_TRUE(playUntil([&] { return panel().caption() == "Sound 2" && !panel().options().empty(); }));
    EXPECT_EQ(offered().size(), 4u);
    EXPECT_EQ(std::ranges::count(offered(), "one"), 1);
    playToEnd();
    EXPECT_EQ(saidBy(1), (std::vector<std::string>{"four", "one"})) << "no roll: the first contestant buzzes";
    EXPECT_EQ(heard(audio::SoundEffect::beep), 2u);
    EXPECT_EQ(heard(audio::SoundEffect::ding), 2u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
