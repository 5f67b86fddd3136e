#include "core/text/Graphemes.hpp"
#include "stage/shows/stories/StoryShow.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::StoryShow;

// The little one is pet 1, the host pet 0, the audience pets 2 and 3; riddles as given.
brain::ShowPlan giant(const std::string& riddles, std::vector<int> picks, bool full = false) {
    return {.id = core::Uuid::random(),
            .show = StoryShow::definition(fmt::format(R"({{"id": "giant.riddles", "name": "The Riddle Giant", "blurb": "",
                "category": "story", "piece": "giant", "minCast": 2, "text": {{"intro": "A giant!",
                "stareCaption": "A long stare", "raceCaption": "A race!", "riddles": {}}}}})", riddles)),
            .full = full,
            .roles = {{"little", StoryShow::pet(1)}, {"host", StoryShow::pet(0)}},
            .audience = {StoryShow::pet(2), StoryShow::pet(3)},
            .winners = {StoryShow::pet(1)},
            .picks = std::move(picks),
            .seed = 4};
}

std::string riddlesAnswering(const std::vector<std::string>& answers) {
    std::string list;
    for (std::size_t i = 0; i < answers.size(); ++i)
        list += fmt::format(R"({}{{"q": "Riddle number {}?", "answer": "{}"}})", i == 0 ? "" : ", ", i, answers[i]);
    return "[" + list + "]";
}

std::set<std::string> labels(const std::vector<scene::ShowPanelOption>& options) {
    std::set<std::string> out;
    for (const auto& option : options) out.insert(option.label);
    return out;
}

// Picks outside the riddles are skipped but keep their slot's number; a short show asks two slots.
TEST(Giant, PicksOutsideTheRiddlesAreSkippedButKeepTheirSlot) {
    struct Case { std::vector<int> picks; bool full; std::vector<std::string> riddles; };
    const Case cases[] = {
        {{3, 9, 0, 1}, true, {"Riddle 3", "Riddle 4"}},
        {{3, 9, 0, 1}, false, {}},
        {{2, 0, 1}, false, {"Riddle 1", "Riddle 2"}},
        {{-1, 1}, false, {"Riddle 2"}},
    };
    for (const auto& [picks, full, riddles] : cases) {
        StoryShow f;
        ASSERT_TRUE(f.play(giant(riddlesAnswering({"a", "b", "c"}), picks, full)));
        f.playToEnd();
        std::vector<std::string> asked;
        for (const auto& caption : f.captions)
            if (caption.starts_with("Riddle")) asked.push_back(caption);
        EXPECT_EQ(asked, riddles) << picks.size() << full;
        EXPECT_EQ(f.captioned("A race!"), full) << "only a full show races";
        EXPECT_EQ(f.ended.at(0).winners, std::vector{f.pet(1)});
    }
}

// The giant's guess is another riddle's answer; the options hold each answer once.
TEST(Giant, TheGiantGuessesAnotherAnswerAndTheOptionsHoldEachOnce) {
    StoryShow f;
    ASSERT_TRUE(f.play(giant(riddlesAnswering({"cat", "dog", "cat", "sun"}), {0})));
    ASSERT_TRUE(f.playUntil([&] { return !f.panel().options().empty(); }));
    EXPECT_EQ(f.panel().body(), "Riddle number 0?");
    EXPECT_EQ(labels(f.panel().options()), (std::set<std::string>{"cat", "dog", "sun"}));
    EXPECT_EQ(f.panel().options().size(), 3u) << "cat is offered once";
    ASSERT_FALSE(f.saidBy(0).empty());
    EXPECT_EQ(f.saidBy(0).front(), "Riddle number 0?") << "the host asks";
    f.watchToEnd();
    EXPECT_TRUE(f.overEffects.contains("sun!")) << "the wrong answer after pick 0's, counted round";
    EXPECT_FALSE(f.overEffects.contains("dog!"));
    ASSERT_FALSE(f.saidBy(1).empty());
    EXPECT_EQ(f.saidBy(1).front(), "cat?") << "the little one answers right";
}

// Each pick overwrites the viewer's answer until the reveal, after which picks change nothing.
TEST(Giant, PicksJudgeUntilTheReveal) {
    StoryShow f;
    ASSERT_TRUE(f.play(giant(riddlesAnswering({"cat", "dog", "sun"}), {0, 1})));
    ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "Riddle 1"; }));
    const auto pick = f.panel().onPick();
    pick("cat");
    EXPECT_EQ(f.run().youGotIt, true);
    pick("dog");
    EXPECT_EQ(f.run().youGotIt, false);
    pick("cat");
    ASSERT_TRUE(f.playUntil([&] { return f.panel().right().has_value(); }));
    EXPECT_EQ(f.panel().right(), "cat");
    EXPECT_EQ(f.panel().onPick(), nullptr);
    ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "Riddle 2"; }));
    f.panel().onPick()("sun");
    f.playToEnd();
    EXPECT_EQ(f.ended.at(0).youGotIt, false) << "the second riddle's wrong pick counts last";
}

// The host speaks a long question cut to whole characters; the panel shows all of it.
TEST(Giant, ALongQuestionIsSpokenCutToWholeCharacters) {
    // Each "é" is an e and a combining accent: 58 characters are 174 bytes.
    std::string question;
    for (int i = 0; i < 70; ++i) question += "e\u0301";
    StoryShow f;
    ASSERT_TRUE(f.play(giant(fmt::format(R"([{{"q": "{}", "answer": "x"}}])", question), {0})));
    f.playToEnd();
    ASSERT_FALSE(f.saidBy(0).empty());
    const std::string spoken = f.saidBy(0).front();
    EXPECT_EQ(core::graphemeCount(spoken), 58);
    EXPECT_EQ(spoken, core::firstGraphemes(question, 58));
    EXPECT_TRUE(std::ranges::find(f.bodies, question) != f.bodies.end());
}

// Without a host the little one asks; without either the riddle is only in the panel.
TEST(Giant, TheLittleOneAsksWithoutAHostAndTheShowGoesOnWithoutEither) {
    for (const bool little : {true, false}) {
        StoryShow f;
        auto plan = giant(riddlesAnswering({"cat", "dog"}), {1});
        plan.roles.erase("host");
        if (!little) plan.roles.erase("little");
        plan.contestants = {f.pet(4)}; // the show needs somebody on stage
        ASSERT_TRUE(f.play(plan));
        f.playToEnd();
        EXPECT_TRUE(f.captioned("Riddle 1"));
        const auto lines = f.saidBy(1);
        EXPECT_EQ(std::ranges::find(lines, "Riddle number 1?") != lines.end(), little);
        EXPECT_TRUE(f.captioned("A long stare"));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
