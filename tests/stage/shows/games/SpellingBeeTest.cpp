/*
 * Checks how words are misspelt and plays a spelling bee around them. bee() builds a plan in which
 * each pick chooses a word and the roll at the same position names the speller who would get it
 * right. The turns go round the spellers in order, so a word is spelled right only where roll and
 * turn agree. The fixture records captions through an observer, which is added after playShow
 * because the model it watches belongs to the run.
 */
#include "stage/shows/games/GameShow.hpp"
#include "stage/shows/games/Misspelling.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

TEST(Misspellings, DoubleOrSwapACharacterAndNeverGiveTheWordBack) {
    struct Case { const char* word; int seed; const char* misspelt; };
    // "dog" with seed 1 has its first two letters swapped and "cat" with seed 0 has one doubled. A
    // single letter can only be doubled, and an empty word becomes "x". Swapping the letters of
    // "tt" would give the word back, so one is doubled instead.
    const Case cases[] = {
        {"cat", 0, "caat"},   {"dog", 1, "odg"},     {"apple", 0, "appple"}, {"apple", 2, "aplpe"},
        {"apple", 7, "appple"}, {"a", 0, "aa"},      {"a", 8, "aa"},         {"", 3, "x"},
        {"tt", 1, "ttt"},
        // A letter with its accent is one character: doubled or swapped whole.
        {"ae\u0301", 0, "ae\u0301e\u0301"}, {"e\u0301ta", 1, "te\u0301a"},
        // Equal neighbours are doubled, whatever the seed.
        {"zzz", 1, "zzzz"},
    };
    for (const auto& [word, seed, misspelt] : cases) EXPECT_EQ(games::misspell(word, seed), misspelt) << word << " " << seed;
}

// Host 0, spellers 1 to 3, audience 4.
brain::ShowPlan bee(std::vector<int> picks, std::vector<int> rolls, int spellers, const char* words) {
    // wrongSay holds a single line, so what follows a wrong spelling can be compared exactly.
    brain::ShowPlan plan{.id = core::Uuid::random(),
                         .show = GameShow::definition(std::string(R"({"id": "quiz.spelling", "name": "Spelling Bee",
                             "blurb": "", "category": "game", "piece": "quiz", "variant": "spelling", "minCast": 2,
                             "text": {"intro": "Spell it!", "wrongSay": ["oh no"], "words": )") + words + "}}"),
                         .roles = {{"host", GameShow::pet(0)}},
                         .audience = {GameShow::pet(4)},
                         .winners = {GameShow::pet(1)},
                         .picks = std::move(picks),
                         .rolls = std::move(rolls),
                         .seed = 2};
    for (int n = 1; n <= spellers; ++n) plan.contestants.push_back(GameShow::pet(n));
    return plan;
}

struct SpellingBee : ::testing::Test, GameShow {
    std::vector<std::string> captions;
    // Every caption the panel shows, in order.
    void noteCaptions() {
        const auto model = run().model;
        // The model owns its observers: they name it without holding it.
        model->observers().add([this, model = model.get()] {
            if (model->caption() && (captions.empty() || captions.back() != *model->caption())) captions.push_back(*model->caption());
        });
    }
};

TEST_F(SpellingBee, SpellersTakeTurnsInOrderAndOnlyTheRolledOneSpellsRight) {
    // Turn t belongs to speller t % 3. Turn 3 is speller 0's but its roll is 1, so "hen" comes out
    // as H, E, E, N; turn 4 is speller 1's and its roll is 1, so "yak" is spelled right.
    ASSERT_TRUE(shows.playShow(bee({0, 1, 2, 3, 4}, {0, 0, 2, 1, 1}, 3, R"(["cat", "dog", "owl", "hen", "yak"])"), false, 1));
    noteCaptions();
    playToEnd();
    EXPECT_EQ(captions, (std::vector<std::string>{"Spell it!", "Word 1", "Word 2", "Word 3", "Word 4", "Word 5",
                                                  "Champion speller", "Thanks for watching!"}));
    // Turns 0, 2 and 4 are spelled right by speller 0, 2 and 1; turns 1 and 3 (rolls for others) wrong.
    EXPECT_EQ(saidBy(1), (std::vector<std::string>{"C", "A", "T", "H", "E", "E", "N", "oh no"}));
    EXPECT_EQ(saidBy(2), (std::vector<std::string>{"O", "D", "G", "oh no", "Y", "A", "K"}));
    EXPECT_EQ(saidBy(3), (std::vector<std::string>{"O", "W", "L"}));
    EXPECT_EQ(heard(audio::SoundEffect::ding), 3u);
    EXPECT_EQ(heard(audio::SoundEffect::buzz), 2u);
    EXPECT_EQ(saidBy(0).front(), "your word is: cat.");
}

TEST_F(SpellingBee, ALongWordIsSpelledToItsTenthLetterAndDuplicateMisspellingsAreOfferedOnce) {
    // The first word has eleven letters and a mark, more than is spelled aloud. The misspellings
    // offered for "a" are all "aa", which leaves two answers in the second round.
    ASSERT_TRUE(shows.playShow(bee({0, 1}, {0}, 1, R"(["butterflies!", "a"])"), false, 1));
    ASSERT_TRUE(playUntil([&] { return !panel().options().empty(); }));
    EXPECT_EQ(panel().options().size(), 3u);
    panel().onPick()("butterflies!");
    EXPECT_EQ(run().youGotIt, true);
    ASSERT_TRUE(playUntil([&] { return panel().caption() == "Word 2" && !panel().options().empty(); }));
    std::vector<std::string> offered;
    for (const auto& option : panel().options()) offered.push_back(option.id);
    std::ranges::sort(offered);
    EXPECT_EQ(offered, (std::vector<std::string>{"a", "aa"}));
    panel().onPick()("aa");
    EXPECT_EQ(run().youGotIt, false) << "a later pick of a misspelling overwrites";
    playToEnd();
    const auto said = saidBy(1);
    // The comparisons below step ten lines into the list, so a shorter one must stop the test
    // here.
    ASSERT_GE(said.size(), 10u);
    EXPECT_EQ(std::vector(said.begin(), said.begin() + 10),
              (std::vector<std::string>{"B", "U", "T", "T", "E", "R", "F", "L", "I", "E"}));
    // Turn 1 has no roll: spelled wrong, as its first misspelling.
    EXPECT_EQ(std::vector(said.begin() + 10, said.end()), (std::vector<std::string>{"A", "A", "oh no"}));
}

TEST_F(SpellingBee, NoWordsOrNoSpellersPlayNothing) {
    // What a show without turns still takes: 6.6 s, times 1.05, or 6.93 s.
    const double curtains = (1.6 + 1.2 + 1.8 + 1.6 + 0.4) * 1.05;
    ASSERT_TRUE(shows.playShow(bee({0}, {0}, 1, "[]"), false, 1));
    EXPECT_NEAR(run().length, curtains, 1e-9);
    shows.stopShow();
    auto away = bee({0}, {0}, 1, R"(["cat"])");
    // The lone speller's id belongs to no pet on the stage. minCast then drops to 1, so that the
    // host alone is enough and playShow still accepts the plan.
    away.contestants = {core::Uuid::random()};
    away.show.minCast = 1;
    ASSERT_TRUE(shows.playShow(away, false, 1));
    EXPECT_NEAR(run().length, curtains, 1e-9);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
