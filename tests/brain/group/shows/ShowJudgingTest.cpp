/*
 * Runs ShowPlanner::decide on hand-built plans and checks the picks, rolls, scores, roles and
 * winners it fills in. A test builds a plan from the four pets the fixture adds, passes it through
 * judged and reads the returned copy. Traits, affinities, memories and the day live in the shared
 * household, so they have to be set before judged is called. The seed fixes the random draws, and
 * many tests loop over seeds where a rule must hold whatever the luck. A few checks call leader,
 * contestTraits and troubleCount directly.
 */
#include "brain/group/shows/ShowWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::ShowWorld;

// Judging on plans cast by hand, so each test knows who stands where.
struct ShowJudging : ShowWorld {
    // The base class is built first, so its world already exists when these pets are added.
    // Contestants are taken from the front, which leaves four[3] free as judge, detective or host.
    std::vector<core::Uuid> four = addPets(4);

    // Takes the plan by value and returns the decided copy, so one plan can be judged again with
    // many seeds. The generator is new on each call, and the contest test rebuilds it with the
    // same seed and stream 11 to foretell the luck.
    ShowPlan judged(ShowPlan plan, std::uint64_t seed = 7) {
        core::PCG32 rng = core::PCG32::seeded(seed, 11);
        // The audience joins the cast because awards also go to pets who sit there without a part.
        std::vector<core::Uuid> ids = plan.cast();
        ids.insert(ids.end(), plan.audience.begin(), plan.audience.end());
        ShowPlanner::decide(plan, pets(ids), world.brain.household, rng);
        return plan;
    }
    // Takes the first count pets in order, so count must not exceed 4; beyond that the iterator
    // would run past the end of four.
    ShowPlan withContestants(content::ShowDefinition definition, std::size_t count, bool full = false) {
        return ShowPlan{.show = std::move(definition), .full = full,
                        .contestants = std::vector(four.begin(), four.begin() + static_cast<long>(count))};
    }
    static content::JSONValue question(double level, double right) {
        return content::JSONValue::Object{{"level", level}, {"right", right}};
    }
    // The right answer is 2 throughout, so in the ladder test a roll of 2 is a right answer and
    // another roll is a slip.
    static content::ShowTable questions(const std::vector<double>& levels) {
        content::JSONValue::Array list;
        for (const double level : levels) list.push_back(question(level, 2));
        return {{"questions", list}};
    }
};

TEST_F(ShowJudging, ARaceRunsAboutHalfItsEventsInAShortShowAndAllInAFullOne) {
    struct Case { int events; bool full; std::size_t legs; };
    // A short show of 4 events runs 3 legs and one of 5 runs 4, while a full show of 5 runs them
    // all. With no events a short show still runs one leg, but a full one runs none.
    const Case cases[] = {{4, false, 3}, {1, false, 1}, {5, false, 4}, {0, false, 1}, {5, true, 5}, {0, true, 0}};
    for (const auto& [events, full, legs] : cases) {
        auto race = show("race");
        race.params = content::ShowTable{{"events", content::JSONValue(items("e", events).at("e"))}};
        const ShowPlan plan = judged(withContestants(race, 3, full));
        EXPECT_EQ(plan.picks.size(), legs) << events << full;
        // Each of the three contestants rolls on each leg, so 3 legs leave 9 rolls.
        EXPECT_EQ(plan.rolls.size(), legs * 3) << events << full;
        ASSERT_EQ(plan.winners.size(), 1u);
        // A leg gives its point to one pet, so the scores must add up to the legs run.
        int won = 0;
        for (const auto& [pet, legsWon] : plan.scores) won += legsWon;
        EXPECT_EQ(won, static_cast<int>(legs));
        if (legs > 0) { EXPECT_EQ(plan.scores.at(plan.winners[0]), std::ranges::max(plan.scores | std::views::values)); }
    }
    // No leg: the last of the first order wins, as in a match.
    const ShowPlan still = judged(withContestants(show("race"), 3, true));
    EXPECT_TRUE(still.scores.empty() && still.rolls.empty());
    // Both plans get seed 7 and the same three pets, so with nothing scored the race must name the
    // very winner a match draws.
    EXPECT_EQ(judged(withContestants(show("match"), 3)).winners, still.winners);
}

TEST_F(ShowJudging, AContestScoreIsTraitsLuckAndTheJudgesFondnessWithinThreeToTen) {
    auto bake = show("contest", "bake");
    ShowPlan plan = withContestants(bake, 1);
    plan.roles["judge"] = four[3];
    world.pet(four[0]).traits = {"foodie", "proud"};
    // The two affinities point opposite ways, so a score that read the contestant's feeling for
    // the judge, not the judge's for the contestant, would miss the expected value.
    world.setAffinity(four[3], four[0], 100);
    world.setAffinity(four[0], four[3], -100);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        // Same seed and stream as in judged, so this first draw equals the one the score uses.
        // Another draw placed before it in decide would break the match.
        core::PCG32 luck = core::PCG32::seeded(seed, 11);
        // The fixed part is 1.6 + 5.5 + 2.5 = 9.6, with 0.8 for each of the two traits. Luck adds
        // from -2 up to 2.5, so the rounded sum runs from 8 to 12 and the clamp cuts it at 10. A
        // draw of 0.5 gives 9.85, which rounds to 10.
        const double expected = std::round(0.8 * 2 + 5.5 + 2.5 + (-2 + 4.5 * luck.unit()));
        const ShowPlan scored = judged(plan, seed);
        EXPECT_EQ(scored.scores.at(four[0]), std::clamp(expected, 3.0, 10.0)) << seed;
        ASSERT_EQ(scored.rolls.size(), 1u);
        EXPECT_TRUE(scored.rolls[0] >= -1 && scored.rolls[0] <= 0);
    }
    // Without a judge two pets never share the top: one keeps it, the other drops by one.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        const ShowPlan two = judged(withContestants(bake, 2), seed);
        ASSERT_EQ(two.winners.size(), 1u);
        const int top = two.scores.at(two.winners[0]);
        for (const auto& [pet, score] : two.scores) {
            EXPECT_TRUE(score >= 3 && score <= 10);
            if (pet != two.winners[0]) { EXPECT_LT(score, top); }
        }
    }
}

TEST_F(ShowJudging, TheBandWithTheTopScoringHeadWinsWhole) {
    ShowPlan band{.show = show("contest", "band", items("bands", 5)), .teams = {{four[0], four[1]}, {four[2], four[3]}}};
    const ShowPlan judgedBand = judged(band);
    // One pick and one score per band, not per player. The score is filed under the band's first
    // member, which is why winners[0] finds it below.
    EXPECT_EQ(judgedBand.picks.size(), 2u);
    EXPECT_EQ(judgedBand.scores.size(), 2u);
    EXPECT_TRUE(judgedBand.winners == band.teams[0] || judgedBand.winners == band.teams[1]);
    EXPECT_EQ(judgedBand.scores.at(judgedBand.winners[0]), std::ranges::max(judgedBand.scores | std::views::values));
}

// A slip in the lower half of the first ladder hands the rest to the second contestant; any later
// slip, or one of the second, ends it without a winner.
TEST_F(ShowJudging, TheLadderClimbsByLevelAndHandsOverOnlyAnEarlySlip) {
    // With no questions to ask, the first contestant wins and no pick or roll is recorded.
    const ShowPlan empty = judged(withContestants(show("quiz", "ladder"), 2));
    EXPECT_EQ(empty.winners, std::vector{four[0]});
    EXPECT_TRUE(empty.picks.empty() && empty.rolls.empty());

    // Questions 0 to 4 are level 1, 5 to 7 level 2, and 8 and 9 level 3. A short climb asks at
    // most six: three of level 1, two of level 2 and one of level 3.
    const auto definition = show("quiz", "ladder", questions({1, 1, 1, 1, 1, 2, 2, 2, 3, 3}));
    int handedOver = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const ShowPlan plan = judged(withContestants(definition, 2), seed);
        ASSERT_EQ(plan.picks.size(), plan.rolls.size());
        // A -1 in picks marks the handover, and rolls holds -1 at the same place, so the two lists
        // stay in step. What stands before it belongs to the first contestant.
        const auto split = std::ranges::find(plan.picks, -1);
        const std::vector<int> first(plan.picks.begin(), split);
        ASSERT_LE(first.size(), 6u);
        for (std::size_t j = 0; j < first.size(); ++j) {
            const int level = first[j] < 5 ? 1 : first[j] < 8 ? 2 : 3;
            EXPECT_EQ(level, j < 3 ? 1 : j < 5 ? 2 : 3) << seed;
            // The climb goes on only after a right answer, so each roll before the last must be 2.
            if (j + 1 < first.size()) { EXPECT_EQ(plan.rolls[j], 2) << seed; }
        }
        if (split == plan.picks.end()) {
            // Without a handover the last roll decides: a 2 finishes the climb, anything else is a
            // slip that came too late to hand over.
            EXPECT_EQ(plan.winners.empty(), plan.rolls.back() != 2) << seed;
            if (!plan.winners.empty()) { EXPECT_EQ(plan.winners[0], four[0]); }
            continue;
        }
        ++handedOver;
        // first includes the question that was missed, so slips at places 0, 1 and 2 give sizes 1,
        // 2 and 3.
        EXPECT_LT(first.size(), 4u) << "only a slip at 0, 1 or 2 hands over";
        EXPECT_EQ(plan.rolls[first.size()], -1);
        const std::vector<int> second(split + 1, plan.picks.end());
        // The count runs over the picks of both contestants, so the second must not get a question
        // the first has already had.
        for (const int q : second) EXPECT_EQ(std::ranges::count(plan.picks, q), 1) << "asked twice";
        EXPECT_EQ(plan.winners.empty(), plan.rolls.back() != 2);
        if (!plan.winners.empty()) { EXPECT_EQ(plan.winners[0], four[1]); }
    }
    // Without this the handover checks above could pass by never running.
    EXPECT_GT(handedOver, 0);

    // With level 1 questions alone the climb cannot go past its level 1 rungs, at most three in a
    // short show and four in a full one, though six questions are there.
    const auto easy = show("quiz", "ladder", questions({1, 1, 1, 1, 1, 1}));
    for (const bool full : {false, true}) {
        const ShowPlan plan = judged(withContestants(easy, 1, full), 3);
        EXPECT_LE(plan.picks.size(), full ? 4u : 3u);
    }
}

TEST_F(ShowJudging, CardsStopAtTheThirdWrongGuessAndOnlyACleanRunWins) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        for (const bool full : {false, true}) {
            const ShowPlan plan = judged(withContestants(show("quiz", "cards"), 1, full), seed);
            // The number of cards is fixed even when the run ends early: one to start from and one
            // per possible guess, 1 + 10 in a short show and 1 + 18 in a full one.
            EXPECT_EQ(plan.rolls.size(), full ? 19u : 11u);
            EXPECT_TRUE(std::ranges::all_of(plan.rolls, [](int card) { return card >= 1 && card <= 13; }));
            const auto wrong = std::ranges::count(plan.picks, 0);
            EXPECT_LE(plan.picks.size(), full ? 18u : 10u);
            EXPECT_LE(wrong, 3);
            // A 0 in picks is a wrong guess. The third ends the run at once, so it must be the
            // last pick.
            if (wrong == 3) { EXPECT_EQ(plan.picks.back(), 0); }
            // One or two wrong guesses still win; the run is lost at the third.
            EXPECT_EQ(plan.winners.empty(), wrong == 3);
        }
    }
}

TEST_F(ShowJudging, SurveyTiesGoToTheEarlierTeam) {
    const ShowPlan survey{.show = show("quiz", "survey"), .teams = {{four[0]}, {four[1]}}};
    bool tied = false;
    for (std::uint64_t seed = 1; seed <= 2000 && !tied; ++seed) {
        const ShowPlan plan = judged(survey, seed);
        ASSERT_EQ(plan.rolls.size(), 2u);
        tied = plan.rolls[0] == plan.rolls[1];
        // The tied seed still reaches this line before the loop ends, and the strict comparison
        // leaves equal rolls with teams[0].
        EXPECT_EQ(plan.winners, plan.rolls[1] > plan.rolls[0] ? survey.teams[1] : survey.teams[0]);
    }
    EXPECT_TRUE(tied);
}

TEST_F(ShowJudging, BuzzerAndCharadesRoundsCountTowardTheLeader) {
    world.pet(four[2]).traits = {"curious", "competitive"};
    const std::pair<content::ShowDefinition, std::size_t> cases[] = {
        {show("quiz", std::nullopt, items("sounds", 20)), 7}, {show("quiz", "spelling", items("words", 20)), 6},
        {show("charades", std::nullopt, items("words", 20)), 4}};
    for (const auto& [definition, rounds] : cases) {
        const ShowPlan plan = judged(withContestants(definition, 3));
        ASSERT_EQ(plan.picks.size(), rounds);
        ASSERT_EQ(plan.rolls.size(), rounds);
        std::map<core::Uuid, int> tally;
        // A roll here is the index of the contestant who took the round, so rolls of 0, 2, 2 give
        // four[0] one point and four[2] two.
        for (const int r : plan.rolls) ++tally[four[static_cast<std::size_t>(r)]];
        // The maps are compared whole, so a contestant who took no round must be missing from
        // scores, not listed with 0.
        EXPECT_EQ(plan.scores, tally);
        ASSERT_EQ(plan.winners.size(), 1u);
        EXPECT_EQ(tally[plan.winners[0]], std::ranges::max(tally | std::views::values));
    }
}

TEST_F(ShowJudging, StoriesPickAboutSixInTenOfTheirItems) {
    // Six tenths of the count, rounded: 4 gives 2.4 and so 2, 3 gives 1.8 and so 2, 2 gives 1.2
    // and so 1, and 1 gives 0.6 and so 1.
    const std::pair<int, std::size_t> cases[] = {{4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}};
    for (const auto& [count, picked] : cases) {
        const ShowPlan plan = judged(ShowPlan{.show = show("journey", std::nullopt, items("stops", count)),
                                              .roles = {{"captain", four[0]}}});
        EXPECT_EQ(plan.picks.size(), picked) << count;
        // A set drops repeats, so the same size means that no item was picked twice.
        EXPECT_EQ(std::set(plan.picks.begin(), plan.picks.end()).size(), picked);
        EXPECT_EQ(plan.rolls.size(), 8u);
        EXPECT_TRUE(std::ranges::all_of(plan.rolls, [](int r) { return r >= 0 && r < 100; }));
        EXPECT_TRUE(plan.winners.empty());
    }
    const ShowPlan full = judged(ShowPlan{.show = show("giant", std::nullopt, items("riddles", 4)), .full = true,
                                          .roles = {{"little", four[1]}}});
    EXPECT_EQ(full.picks.size(), 4u);
    EXPECT_EQ(full.winners, std::vector{four[1]});
}

TEST_F(ShowJudging, AMysteryNamesACulpritAndACourtFindsGuiltAboutThreeTimesInTen) {
    auto mystery = withContestants(show("mystery", std::nullopt, items("alibiSays", 5)), 2);
    mystery.roles["detective"] = four[3];
    bool caughtHimself = false;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const ShowPlan plan = judged(mystery, seed);
        // The plan handed in names no culprit; decide adds the role, and it may fall on the
        // detective, who then wins nothing.
        const auto culprit = plan.role("culprit");
        ASSERT_TRUE(culprit);
        EXPECT_EQ(plan.rolls.size(), 2u);
        if (*culprit == four[3]) {
            caughtHimself = true;
            EXPECT_TRUE(plan.winners.empty());
        } else {
            EXPECT_EQ(plan.winners, std::vector{four[3]});
        }
    }
    EXPECT_TRUE(caughtHimself);

    int guilty = 0;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        const ShowPlan plan = judged(ShowPlan{.show = show("mystery", "court"), .roles = {{"judge", four[0]}}}, seed);
        ASSERT_EQ(plan.rolls.size(), 1u);
        // A roll of 1 is a guilty verdict and 0 is not, so the sum counts the verdicts.
        guilty += plan.rolls[0];
    }
    // Three in ten of 1000 is 300, with a standard deviation of about 14.5, so 45 leaves roughly
    // three of them on either side.
    EXPECT_NEAR(guilty, 300, 45);
}

TEST_F(ShowJudging, AwardsGoToTraitsTroubleAndFondnessEachWinnerOnce) {
    world.pet(four[0]).traits = {"sleepy", "dramatic", "playful"};
    world.pet(four[1]).traits = {"curious"};
    // Dates the memory back from the household's current day, so the day must be set before this
    // is called.
    const auto recentHeist = [&](const core::Uuid& by, int daysAgo) {
        Memory m = Memory::make(core::Uuid::random(), by, world.brain.household.day - daysAgo, testing::BrainFixture::start,
                                MemoryKind::heist, {by}, "", {}, 0.3, false, false);
        world.brain.household.memories.push_back(m);
    };
    world.brain.household.day = 20;
    recentHeist(four[2], 8);
    const ShowPlan plain = judged(ShowPlan{.show = show("awards"), .roles = {{"host", four[3]}}, .audience = {four[0], four[1], four[2]}});
    EXPECT_FALSE(plain.role("award.troublemaker")) << "eight days ago no longer counts";
    // An award that nobody earns gets no role at all.
    EXPECT_FALSE(plain.role("award.snacker"));
    EXPECT_EQ(plain.role("award.napper"), four[0]);
    EXPECT_EQ(plain.role("award.dancer"), four[0]);
    EXPECT_EQ(plain.role("award.explorer"), four[1]);
    // This pet takes both napper and dancer but stands once among the winners.
    EXPECT_EQ(std::ranges::count(plain.winners, four[0]), 1);
    EXPECT_TRUE(std::ranges::is_sorted(plain.winners, {}, &core::Uuid::text));

    // Day 13 seen from day 20 is the oldest that still counts; the heist above, from day 12, is
    // one day too old.
    recentHeist(four[2], 7);
    const ShowPlan trouble = judged(ShowPlan{.show = show("awards"), .roles = {{"host", four[3]}}, .audience = {four[0], four[1], four[2]}});
    EXPECT_EQ(trouble.role("award.troublemaker"), four[2]);
    // Both heists are still stored, but the older one lies outside the window, so the count is 1
    // and not 2.
    EXPECT_EQ(ShowPlanner::troubleCount(four[2], world.brain.household), 1);
}

TEST_F(ShowJudging, TheLeaderDrawsOnlyAmongTheListedScored) {
    core::PCG32 rng = core::PCG32::seeded(1, 2);
    const core::PCG32 before = rng;
    // None of the listed pets has a score, so there is no leader and the generator must not move.
    // A needless draw would shift what later draws give for the same seed.
    EXPECT_FALSE(ShowPlanner::leader({{four[0], 3}}, {four[1], four[2]}, rng));
    EXPECT_EQ(rng, before);
    // four[2] has the top score of 9 but is not listed, so the tie at 3 is what has to be drawn,
    // and that draw moves the generator.
    const auto tied = ShowPlanner::leader({{four[0], 3}, {four[1], 3}, {four[2], 9}}, {four[0], four[1]}, rng);
    EXPECT_TRUE(tied == four[0] || tied == four[1]);
    EXPECT_NE(rng, before);

    const std::pair<std::string, std::vector<std::string>> traits[] = {
        {"flip", {"foodie", "competitive", "proud"}}, {"beatbox", {"loud", "dramatic"}},
        {"runway", {"playful", "proud", "dramatic"}}, {"stack", {"curious", "competitive", "oddball"}},
        {"", {"competitive", "playful"}}, {"juggle", {"competitive", "playful"}}};
    for (const auto& [variant, wanted] : traits) EXPECT_EQ(ShowPlanner::contestTraits(variant), wanted) << variant;
}

TEST_F(ShowJudging, ATugPullsSixWaysAndTheStrongerTeamWins) {
    // The stronger team stands second, so a rule that simply favoured the first team would show.
    const ShowPlan tug = judged(ShowPlan{.show = show("tug"), .teams = {{four[3]}, {four[0], four[1], four[2]}}});
    ASSERT_EQ(tug.rolls.size(), 6u);
    EXPECT_TRUE(std::ranges::all_of(tug.rolls, [](int r) { return r >= -1 && r <= 1; }));
    // Three pulling beat one, whatever the one's luck (at most 1.5).
    EXPECT_EQ(tug.winners.size(), 3u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
