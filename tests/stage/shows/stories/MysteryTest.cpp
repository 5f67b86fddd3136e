#include "stage/shows/stories/StoryShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::StoryShow;

// Detective 0; suspects 1, 2 and 3; audience 4; the culprit as given, the plan's winner pet 0.
brain::ShowPlan whodunit(std::optional<int> culprit, std::vector<int> rolls = {}) {
    brain::ShowPlan plan{.id = core::Uuid::random(),
                         .show = StoryShow::definition(R"({"id": "mystery.cookie", "name": "The Cookie Mystery", "blurb": "",
                             "category": "story", "piece": "mystery", "minCast": 3, "text": {"intro": "Gone!",
                             "alibiSays": ["napping", "right here"], "ruleOuts": ["{name} is too short."],
                             "clues": ["A whisker of {name}'s."]}})"),
                         .roles = {{"detective", StoryShow::pet(0)}},
                         .contestants = {StoryShow::pet(1), StoryShow::pet(2), StoryShow::pet(3)},
                         .audience = {StoryShow::pet(4)},
                         .winners = {StoryShow::pet(0)},
                         .rolls = std::move(rolls),
                         .seed = 11};
    if (culprit) plan.roles["culprit"] = StoryShow::pet(*culprit);
    return plan;
}

std::vector<std::string> starting(const std::vector<std::string>& texts, std::string_view prefix) {
    std::vector<std::string> out;
    for (const auto& text : texts)
        if (text.starts_with(prefix)) out.push_back(text);
    return out;
}

// One innocent stays under suspicion beside the culprit; when the detective did it, everyone else
// is cleared, the ending is awkward and nobody wins.
TEST(Whodunit, TheCluesClearTheInnocentAndTheDetectivesGuiltEndsWithoutWinners) {
    struct Case { int culprit; std::vector<std::string> clues; std::string summary; std::string ending; bool winners; };
    const auto name = [](int n) { return test::samplePet(n).name; };
    const Case cases[] = {
        {3, {"Clue 1"}, "Still suspects: " + name(2) + " and " + name(3), "Case closed", true},
        {0, {"Clue 1", "Clue 2", "Clue 3"}, "Every suspect has been cleared. Hmm…", "Case closed… awkwardly", false},
    };
    for (const auto& [culprit, clues, summary, ending, winners] : cases) {
        StoryShow f;
        ASSERT_TRUE(f.play(whodunit(culprit)));
        f.playToEnd();
        EXPECT_EQ(starting(f.captions, "Clue"), clues) << culprit;
        EXPECT_NE(std::ranges::find(f.bodies, summary), f.bodies.end()) << summary;
        EXPECT_TRUE(f.captioned(ending)) << ending;
        EXPECT_EQ(f.ended.at(0).winners.empty(), !winners) << culprit;
        EXPECT_NE(std::ranges::find(f.bodies, name(1) + " is too short."), f.bodies.end()) << "the first innocent is cleared";
    }
}

// Alibis follow the rolls, the first one for a suspect past their end; the last clue names the
// culprit, whom the viewer may pick from the line-up.
TEST(Whodunit, AlibisFollowTheRollsAndTheLineUpJudgesTheViewersGuess) {
    struct Case { int pick; bool right; };
    for (const auto& [pick, right] : {Case{3, true}, Case{1, false}, Case{0, false}}) {
        StoryShow f;
        ASSERT_TRUE(f.play(whodunit(3, {1})));
        ASSERT_TRUE(f.playUntil([&] { return f.panel().onPick() != nullptr; }));
        EXPECT_EQ(f.panel().options().size(), 4u) << "the detective and the three suspects";
        f.panel().onPick()(f.pet(pick).text());
        ASSERT_TRUE(f.playUntil([&] { return f.panel().right().has_value(); }));
        EXPECT_EQ(f.panel().right(), f.pet(3).text());
        EXPECT_EQ(f.panel().body(), "A whisker of " + test::samplePet(3).name + "'s.");
        f.playToEnd();
        EXPECT_EQ(f.ended.at(0).youGotIt, right) << pick;
        // The first suspect's roll picks the second alibi; the others have none and get the first.
        const auto rightHere = std::ranges::find(f.bodies, "right here"), napping = std::ranges::find(f.bodies, "napping");
        EXPECT_LT(rightHere, napping);
        EXPECT_NE(napping, f.bodies.end());
        EXPECT_EQ(starting(f.captions, test::samplePet(3).name + "'s story").size(), 1u);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
