/*
 * Plays the answer ladder, the quiz's default format, and checks its rungs, prizes, user picks and
 * the choice of format. ladder() builds the plan: picks are indices into the definition's
 * questions, and rolls are the contestants' answers by index, where 1 is right. The tests wait on
 * the panel or on a prop's named child, since both appear only as the show goes on. Answers are
 * lettered on the panel, so index 1 is "B" there.
 */
#include "stage/shows/games/GameShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

std::string questions(int count) {
    // Yields the objects with commas between them but no brackets, which the caller puts round
    // them. Each question carries its number in its text, and the right answer is "two" in all of
    // them.
    std::string list;
    for (int q = 0; q < count; ++q)
        list += std::string(q ? "," : "") + R"({"q": "Question )" + std::to_string(q) +
                R"(", "answers": ["one", "two", "three", "four"], "right": 1})";
    return list;
}

// Host 0, contestants 1 and 2, audience 3 and 4; the contestant answers B (right) unless a roll says.
brain::ShowPlan ladder(std::optional<std::string> variant, std::vector<int> picks, std::vector<int> rolls, bool full) {
    // Empty for no variant, so that the key is missing from the JSON instead of holding an empty
    // value.
    const std::string variantKey = variant ? R"("variant": ")" + *variant + R"(", )" : "";
    // One definition holds both "questions" for the ladder and "boards" for the survey, so the
    // format test can change nothing but the variant. Twelve questions leave room for picks from 0
    // to 11.
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "quiz.ladder", "name": "Answer Ladder", "blurb": "", "category": "game",
                "piece": "quiz", )" + variantKey + R"("minCast": 2, "text": {"intro": "Climb!",
                "prizes": ["a sticker", "a biscuit", "a scarf", "a cushion"], "consolation": "a hug",
                "audienceSays": "ask the audience", "questions": [)" + questions(12) + R"(],
                "boards": [{"q": "Name a thing", "answers": ["a", "b", "c"]}]}})"),
            .full = full,
            .roles = {{"host", GameShow::pet(0)}},
            .contestants = {GameShow::pet(1), GameShow::pet(2)},
            .audience = {GameShow::pet(3), GameShow::pet(4)},
            .picks = std::move(picks),
            .rolls = std::move(rolls),
            .seed = 11};
}

// The prop on the show that holds a child of that name.
std::shared_ptr<scene::Node> propWith(const GameShow& show, const std::string& name) {
    // Looks for a child because the tests know rungs and rows by name, not the prop that holds
    // them; the result is null when no prop has such a child.
    for (const auto& prop : show.run().props)
        if (prop->childNamed(name)) return prop;
    return nullptr;
}

// Lets the tests that play one show use GameShow's members directly; those that loop over cases
// build their own, to start each on a fresh stage.
struct Ladder : ::testing::Test, GameShow {};

TEST(LadderRungs, AShortShowClimbsSixRungsAndAFullOneTenWithThePollAtTheSixth) {
    for (const bool full : {false, true}) {
        GameShow f;
        auto& shows = f.shows;
        const auto panel = [&]() -> scene::ShowPanelModel& { return f.panel(); };
        ASSERT_TRUE(shows.playShow(ladder(std::nullopt, {0, 1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1, 1}, full), full, 1));
        ASSERT_TRUE(f.playUntil([&] { return panel().onPick() != nullptr; }));
        const auto rungs = propWith(f, "rung0");
        ASSERT_NE(rungs, nullptr);
        // Rungs count from 0: a six-rung ladder ends at "rung5" and a ten-rung one at "rung9", and
        // the next name must not exist.
        EXPECT_NE(rungs->childNamed(full ? "rung9" : "rung5"), nullptr);
        EXPECT_EQ(rungs->childNamed(full ? "rung10" : "rung6"), nullptr);
        EXPECT_EQ(panel().caption(), full ? "Question 1 of 10 · for a sticker" : "Question 1 of 6 · for a sticker");
        // The sixth question's prize is the last one named.
        ASSERT_TRUE(f.playUntil([&] { return panel().caption()->starts_with("Question 6 of"); }));
        // There are only four prizes for six or ten rungs, so the rungs past the fourth repeat the
        // last one, "a cushion".
        EXPECT_TRUE(panel().caption()->ends_with("for a cushion"));
        f.playToEnd();
        // The short show reaches a sixth question as well but holds no poll, so the poll depends
        // on the full length and not only on the question.
        const auto polls = std::ranges::count(f.saidBy(0), std::string("ask the audience"));
        EXPECT_EQ(polls, full ? 1 : 0) << full;
    }
}

TEST_F(Ladder, OneWrongPickKeepsTheUserOffTheTopAndEachAnswerIsKeptByQuestion) {
    // Questions 3 and 7 are asked first and second. The outcome files the user's answers under 3
    // and 7, the numbers in the definition, not under their turn.
    ASSERT_TRUE(shows.playShow(ladder(std::nullopt, {3, 7}, {1, 1}, false), false, 1));
    ASSERT_TRUE(playUntil([&] { return panel().onPick() != nullptr; }));
    ASSERT_EQ(panel().options().size(), 4u);
    EXPECT_EQ(panel().options()[2].id, "C");
    EXPECT_EQ(panel().options()[2].label, "C. three");
    panel().onPick()("C");
    EXPECT_EQ(run().youGotIt, false);
    ASSERT_TRUE(playUntil([&] { return panel().right() == "B"; }));
    EXPECT_FALSE(panel().onPick()) << "picking ends at the reveal";
    // onPick was cleared at the reveal, so its return marks the second question.
    ASSERT_TRUE(playUntil([&] { return panel().onPick() != nullptr; }));
    panel().onPick()("B");
    // youGotIt covers the whole show: the wrong C holds it at false, while the right B is still
    // kept as true in the answers.
    EXPECT_EQ(run().youGotIt, false) << "one wrong pick stays wrong";
    playToEnd();
    EXPECT_EQ(ended.at(0).answers, (std::map<int, bool>{{3, false}, {7, true}}));
}

TEST(LadderPrizes, AMissTakesHomeTheLastRungClimbedOrTheConsolation) {
    struct Case { std::vector<int> picks, rolls; const char* home; };
    // The second contestant starts again at the bottom rung.
    const Case cases[] = {{{0}, {2}, "Pet 1 takes home a hug"},
                          {{0, 1, 2}, {1, 1, 0}, "Pet 1 takes home a biscuit"},
                          {{0, -1, 1}, {1, 0, 3}, "Pet 2 takes home a hug"}};
    for (const auto& [picks, rolls, home] : cases) {
        GameShow f;
        ASSERT_TRUE(f.shows.playShow(ladder(std::nullopt, picks, rolls, false), false, 1));
        std::vector<std::string> captions;
        const auto model = f.run().model;
        // Repeats are kept here, which does no harm because the list is only searched.
        model->observers().add([&] { if (model->caption()) captions.push_back(*model->caption()); });
        f.playToEnd();
        EXPECT_NE(std::ranges::find(captions, home), captions.end()) << home;
        EXPECT_NE(std::ranges::find(captions, "Nobody reached the top tonight"), captions.end());
    }
}

// The variant is matched exactly; anything else is the ladder.
TEST(QuizFormats, TheVariantChoosesTheFormatAndAnythingElseClimbsTheLadder) {
    struct Case { std::optional<std::string> variant; const char* prop; };
    // "Survey" with a capital falls back to the ladder just as "bogus" does. The prop tells the
    // formats apart: the ladder has rungs and the survey board has rows.
    const Case cases[] = {{std::nullopt, "rung0"}, {"ladder", "rung0"}, {"Survey", "rung0"}, {"bogus", "rung0"},
                          {"survey", "row0"}};
    for (const auto& [variant, prop] : cases) {
        GameShow f;
        auto plan = ladder(variant, {0}, {1}, false);
        // The survey plays with teams and the ladder with contestants; the plan carries both so
        // that either format finds its cast.
        plan.teams = {{f.pet(1)}, {f.pet(2)}};
        ASSERT_TRUE(f.shows.playShow(plan, false, 1));
        ASSERT_TRUE(f.playUntil([&] { return !f.run().props.empty(); })) << variant.value_or("none");
        EXPECT_TRUE(std::ranges::any_of(f.run().props, [&](const auto& p) { return p->childNamed(prop) != nullptr; }))
            << variant.value_or("none");
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
