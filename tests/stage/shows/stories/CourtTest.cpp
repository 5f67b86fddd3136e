#include "stage/shows/stories/StoryShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::StoryShow;

// Judge 0, defendant 1, lawyer 2, witness 3, audience 4; each party's lines are one of its own.
brain::ShowPlan court(bool full, std::vector<int> rolls) {
    return {.id = core::Uuid::random(),
            .show = StoryShow::definition(R"({"id": "mystery.court", "name": "The Sock Trial", "blurb": "",
                "category": "story", "piece": "mystery", "variant": "court", "minCast": 2, "text": {
                "cases": ["The missing sock"], "lawyerSays": ["L"], "defendantSays": ["D"], "witnessSays": ["W"],
                "crossSays": ["X"], "closingArgumentSays": ["C"], "exhibits": ["a crumb"],
                "guiltyVerdict": "Guilty!", "notGuiltyVerdict": "Free!"}})"),
            .full = full,
            .roles = {{"judge", StoryShow::pet(0)}, {"defendant", StoryShow::pet(1)}, {"lawyer", StoryShow::pet(2)},
                      {"witness", StoryShow::pet(3)}},
            .audience = {StoryShow::pet(4)},
            .picks = {0, 0},
            .rolls = std::move(rolls),
            .seed = 5};
}

// The panel's words between the rising of the court and the jury.
std::vector<std::string> hearing(const StoryShow& f) {
    const auto from = std::ranges::find(f.bodies, "All rise!"), to = std::ranges::find(f.bodies, "Guilty, or not guilty?");
    return from < to ? std::vector(from + 1, to) : std::vector<std::string>{};
}

// A short show hears three turns; a full one seven, the exhibit before the witness's second word.
// A party nobody plays has no turn, and without a witness there is no exhibit.
TEST(Courtroom, TheTurnsFollowTheShowsLengthAndWhoIsCast) {
    struct Case { bool full; bool witness; std::vector<std::string> turns; };
    const Case cases[] = {
        {false, true, {"L", "D", "W"}},
        {true, true, {"L", "D", "W", "X", "a crumb", "W", "D", "C"}},
        {true, false, {"L", "D", "X", "D", "C"}},
    };
    for (const auto& [full, witness, turns] : cases) {
        StoryShow f;
        auto plan = court(full, {});
        if (!witness) plan.roles.erase("witness");
        ASSERT_TRUE(f.play(plan));
        f.playToEnd();
        EXPECT_EQ(hearing(f), turns) << full << witness;
        EXPECT_EQ(f.captioned("Exhibit A"), full && witness);
        EXPECT_EQ(f.captions.front(), "The missing sock");
        EXPECT_TRUE(f.ended.at(0).winners.empty()) << "the court names nobody";
    }
}

// The jury's pick decides and counts as answered; without one the first roll does, 1 for guilty.
TEST(Courtroom, TheJurysPickElseTheFirstRollGivesTheVerdict) {
    struct Case { std::vector<int> rolls; std::optional<std::string> pick; std::string verdict; };
    const Case cases[] = {
        {{1}, std::nullopt, "Guilty!"},   {{2}, std::nullopt, "Free!"},      {{}, std::nullopt, "Free!"},
        {{1}, "notGuilty", "Free!"},      {{0}, "guilty", "Guilty!"},
    };
    for (const auto& [rolls, pick, verdict] : cases) {
        StoryShow f;
        ASSERT_TRUE(f.play(court(false, rolls)));
        ASSERT_TRUE(f.playUntil([&] { return f.panel().onPick() != nullptr; }));
        EXPECT_EQ(f.panel().options().size(), 2u);
        if (pick) f.panel().onPick()(*pick);
        f.playToEnd();
        EXPECT_NE(std::ranges::find(f.bodies, verdict), f.bodies.end()) << verdict;
        EXPECT_EQ(f.ended.at(0).youGotIt, pick ? std::optional(true) : std::nullopt);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
