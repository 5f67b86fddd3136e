/*
 * Plays charades with chosen words and rolls, and checks the mimes, the guesses, the options on
 * the panel and the final result. The helper builds the plan, and the tests step the clock until
 * the panel reaches the state they need, then answer through it as the user would. Answers can
 * only be given while options are up, so the waiting has to come before each pick.
 */
#include "stage/actors/PetActor.hpp"
#include "stage/shows/games/GameShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

// Actor 0, contestants 1 to 3, audience 4.
brain::ShowPlan charades(const char* words, std::vector<int> picks, std::vector<int> rolls, bool full) {
    // The words are pasted into the JSON as they are, so the caller has to pass a complete JSON
    // array.
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(std::string(R"({"id": "charades.party", "name": "Charades", "blurb": "",
                "category": "game", "piece": "charades", "minCast": 2, "text": {"intro": "Act it out!",
                "actorSays": ["watch closely"], "guessSays": ["a bird?"], "words": )") + words + "}}"),
            .full = full,
            .roles = {{"actor", GameShow::pet(0)}},
            .contestants = {GameShow::pet(1), GameShow::pet(2), GameShow::pet(3)},
            .audience = {GameShow::pet(4)},
            .winners = {GameShow::pet(2)},
            .picks = std::move(picks),
            .rolls = std::move(rolls),
            .seed = 8};
}

struct Charades : ::testing::Test, GameShow {
    // Sorted, so that a comparison doesn't depend on the order in which the options are offered.
    std::vector<std::string> offered() const {
        std::vector<std::string> ids;
        for (const auto& option : panel().options()) ids.push_back(option.id);
        std::ranges::sort(ids);
        return ids;
    }
};

// The word's number picks where the actor starts in its repertoire; each mime moves three on.
TEST(CharadesMimes, TheWordsNumberSetsTheMimesAndOnlyTheLaterOnesDrawGuesses) {
    struct Case { int word; bool full; std::vector<core::Pose> poses; std::size_t guesses; };
    // The start and each step of three wrap around a repertoire of eight: 5 + 3 = 8 gives 0, and 7
    // + 3 = 10 gives 2. Only some mimes have a pose of their own, here 2 fly, 3 stretch, 5 carry
    // and 7 sleep, so the lists are shorter than the sequences. Each mime after the first draws
    // one guess: six mimes give 5, four give 3.
    const Case cases[] = {
        {5, true, {core::Pose::carry, core::Pose::stretch}, 5},               // 5, 0, 3, 6, 1, 4
        {2, false, {core::Pose::fly, core::Pose::carry, core::Pose::stretch}, 3}, // 2, 5, 0, 3
        {7, false, {core::Pose::sleep, core::Pose::fly, core::Pose::carry}, 3},   // 7, 2, 5, 0
    };
    for (const auto& [word, full, poses, guesses] : cases) {
        GameShow f;
        ASSERT_TRUE(f.shows.playShow(charades(R"(["a", "b", "c", "d", "e", "f", "g", "h"])", {word}, {}, full), full, 1));
        std::vector<core::Pose> shown;
        // Until the crowning, whose applause is no mime.
        while (f.shows.isPlayingShow() && f.panel().caption() != "Best guesser") {
            const core::Pose now = f.stage.actor(f.pet(0))->pose();
            // The pose is sampled every 0.05 seconds. Sitting and walking come between mimes and
            // are left out, and a pose that lasts over many samples is noted once.
            if (now != core::Pose::sit && now != core::Pose::walk && (shown.empty() || shown.back() != now)) shown.push_back(now);
            f.clock.advance(0.05);
        }
        EXPECT_EQ(shown, poses) << word;
        f.playToEnd();
        std::size_t called = 0;
        for (int n = 1; n <= 3; ++n) called += static_cast<std::size_t>(std::ranges::count(f.saidBy(n), std::string("a bird?")));
        EXPECT_EQ(called, guesses) << word;
    }
}

TEST_F(Charades, TheRolledContestantGuessesAndTheScoreboardListsEveryone) {
    // The picks make the words kite and then drum. The single roll, 9, covers the first round only
    // and is past the three contestants, so the third one scores.
    ASSERT_TRUE(shows.playShow(charades(R"(["kite", "kite", "drum"])", {0, 2}, {9}, false), false, 1));
    ASSERT_TRUE(playUntil([&] { return !panel().options().empty(); }));
    EXPECT_EQ(panel().caption(), "Round 1");
    EXPECT_EQ(panel().body(), "What's Pet 0 acting out?");
    EXPECT_EQ(offered(), (std::vector<std::string>{"drum", "kite"})) << "the word's copies are no decoys";
    panel().onPick()("kite");
    ASSERT_TRUE(playUntil([&] { return panel().right().has_value(); }));
    EXPECT_EQ(panel().right(), "kite");
    ASSERT_EQ(panel().scores().size(), 3u);
    const std::vector<std::string> values{panel().scores()[0].value, panel().scores()[1].value, panel().scores()[2].value};
    EXPECT_EQ(values, (std::vector<std::string>{"0", "0", "1"})) << "a roll past the last contestant is the last one's";
    // The caption alone is not enough to wait for, as the pick is called straight away and must
    // already be there.
    ASSERT_TRUE(playUntil([&] { return panel().caption() == "Round 2" && panel().onPick(); }));
    panel().onPick()("kite");
    playToEnd();
    EXPECT_EQ(saidBy(1).back(), "drum!") << "no roll: the first contestant guesses";
    EXPECT_EQ(ended.at(0).youGotIt, false) << "the last pick decides";
    // The winner comes from the plan, not from the scoreboard, where pet 3 took the first point.
    EXPECT_EQ(ended.at(0).winners, std::vector{pet(2)});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
