/*
 * Checks how a pet picks its next action and when it may start a build. The planner scores the
 * actions open to a pet from its state, the brain and the situation, then draws one with the
 * better scores favoured. The pacer keeps a time before which no build may start and the list of
 * past starts, and both must allow a build. Tests set a value on either side of a limit to show
 * which side belongs to it.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/behavior/BehaviorPlanner.hpp"
#include "brain/mind/behavior/BuildPacer.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

// Gives the tag of whichever action is held, so the tests can compare plain names.
std::string name(const BehaviorAction& action) {
    return std::visit([](const auto& a) { return std::string(std::decay_t<decltype(a)>::tag); }, action.asVariant());
}

TEST(BehaviorPlanner, ALonePetAtHalfEnergy) {
    BrainFixture f;
    const auto a = f.add("Ash");
    f.pet(a).energy = 50;
    const BehaviorPlanner planner;
    const BehaviorPlanner::Situation alone{.outZida = {a}, .activity = ActivityLevel::normal};
    const auto scores = planner.scores(f.pet(a), f.brain, alone);
    ASSERT_EQ(scores.size(), 4u);
    // The order matters as well: the scores come back with the highest first.
    const std::vector<std::pair<std::string, double>> expected{{"wander", 0.75}, {"nap", 0.65}, {"sit", 0.55}, {"groom", 0.4}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(name(scores[i].first), expected[i].first);
        EXPECT_NEAR(scores[i].second, expected[i].second, 1e-12);
    }

    // The shares fit weights of exp(score / 0.3). Wander beats nap by 0.1, which gives a ratio of
    // about 1.40, the same as 0.394 to 0.282. The fixed seed makes the counts repeat.
    core::PCG32 random = core::PCG32::seeded(7, 11);
    std::map<std::string, int> picks;
    constexpr int draws = 40000;
    for (int i = 0; i < draws; ++i) ++picks[name(planner.choose(f.pet(a), f.brain, alone, random))];
    EXPECT_NEAR(picks["wander"] / double(draws), 0.394, 0.01);
    EXPECT_NEAR(picks["nap"] / double(draws), 0.282, 0.01);
    EXPECT_NEAR(picks["sit"] / double(draws), 0.202, 0.01);
    EXPECT_NEAR(picks["groom"] / double(draws), 0.122, 0.01);

    EXPECT_EQ(BehaviorPlanner::streamName(a), "behavior." + a.text().substr(0, 8));
    // Without a generator passed in, the choice draws from the pet's own stream and saves its
    // state in the household under the day.
    planner.choose(f.pet(a), f.brain, alone);
    EXPECT_TRUE(f.brain.household.rngStates.contains(BehaviorPlanner::streamName(a) + "#1"));
}

TEST(BehaviorPlanner, TypingFocusAndBounds) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea", {}, Kind::dog);
    // Turns chasing on for the first relation between kinds; the list must not be empty.
    f.editContent([](content::ContentBundle& c) { c.species.relations->front().chase = true; });
    f.pet(a).energy = 40;
    const BehaviorPlanner planner;
    const BehaviorPlanner::Situation s{.outZida = {a, b}, .windowCount = 2, .builds = BuildRate::often, .buildDue = true};
    // Captures by reference and scores afresh on each call, so it sees the changes made between
    // the checks.
    const auto offered = [&] {
        std::vector<std::string> names;
        for (const auto& [action, score] : planner.scores(f.pet(a), f.brain, s)) names.push_back(name(action));
        return names;
    };
    const auto has = [](const std::vector<std::string>& names, std::string_view n) {
        return std::ranges::find(names, n) != names.end();
    };
    f.setAffinity(a, b, 24.9);
    auto names = offered();
    EXPECT_FALSE(has(names, "build")) << "energy 40 is not above 0.4";
    EXPECT_TRUE(has(names, "instinctChase"));
    EXPECT_TRUE(has(names, "claimWindow"));
    // The chase is offered at 24.9 and gone at 25, so the limit itself already counts as friendly.
    f.setAffinity(a, b, 25);
    EXPECT_FALSE(has(offered(), "instinctChase"));
    f.pet(a).energy = 41;
    EXPECT_TRUE(has(offered(), "build"));
    // Energy is now enough and a build is due, so it is the focus that removes build and
    // claimWindow.
    f.brain.context.focusActive = true;
    names = offered();
    EXPECT_FALSE(has(names, "build"));
    EXPECT_FALSE(has(names, "claimWindow"));
}

TEST(BehaviorPlanner, SpendingEnergyStaysInRange) {
    BrainFixture f;
    const auto a = f.add("Ash");
    f.pet(a).energy = 97;
    BehaviorPlanner::spendEnergy(f.brain.household, a, action::Nap{});
    EXPECT_EQ(f.pet(a).energy, 100);
    f.pet(a).energy = 3;
    BehaviorPlanner::spendEnergy(f.brain.household, a, action::ChasePointer{});
    EXPECT_EQ(f.pet(a).energy, 0);
    // An id that belongs to no pet in the household must be ignored; the test only needs the call
    // to return.
    BehaviorPlanner::spendEnergy(f.brain.household, core::Uuid{}, action::Nap{});
}

TEST(BuildPacer, StartsWithinAThirdToAHalfOfTheGap) {
    std::mt19937 random(3);
    const core::Date t = core::Date::fromSeconds(1000000);
    for (int i = 0; i < 50; ++i) {
        const BuildPacer pacer(t, BuildRate::rarely, ActivityLevel::normal, random);
        // The bounds are 0.33 and 0.5 of a gap of 14400 seconds.
        EXPECT_GE(pacer.notBefore.since(t), 4752);
        EXPECT_LE(pacer.notBefore.since(t), 7200);
    }
}

TEST(BuildPacer, QuietDesktopPushesTheNextBuildOnlyAfterFiveMinutes) {
    std::mt19937 random(3);
    const core::Date t = core::Date::fromSeconds(1000000);
    BuildPacer pacer(t, BuildRate::often, ActivityLevel::normal, random);
    // Replaces the random start, so that the times below can be checked exactly.
    pacer.notBefore = t;
    pacer.noteActive(t);
    EXPECT_EQ(pacer.notBefore, t) << "the first report only records the time";
    // A pause of exactly 300 seconds is not yet long enough to count as quiet.
    pacer.noteActive(t.adding(300));
    EXPECT_EQ(pacer.notBefore, t);
    // This report comes 301 seconds after the one before, so the next build moves to 600 seconds
    // from now: 601 + 600 = 1201.
    pacer.noteActive(t.adding(601));
    EXPECT_EQ(pacer.notBefore, t.adding(1201));
    EXPECT_FALSE(pacer.mayBuild(t.adding(1200), BuildRate::often));
    EXPECT_TRUE(pacer.mayBuild(t.adding(1201), BuildRate::often)) << "exactly at notBefore";
}

TEST(BuildPacer, DailyCapAndOff) {
    std::mt19937 random(5);
    const core::Date t = core::Date::fromSeconds(1000000);
    BuildPacer pacer(t, BuildRate::rarely, ActivityLevel::normal, random);
    for (int i = 0; i < 3; ++i) pacer.didBuild(t.adding(i * 20000.0), BuildRate::rarely, ActivityLevel::normal, random);
    // Makes sure the gap after the last build is long past, so the refusal at 86399 can come only
    // from the cap on starts.
    ASSERT_LE(pacer.notBefore, t.adding(70000));
    EXPECT_FALSE(pacer.mayBuild(t.adding(86399), BuildRate::rarely)) << "three in 24 hours";
    EXPECT_TRUE(pacer.mayBuild(t.adding(86400), BuildRate::rarely)) << "a start exactly a day ago no longer counts";

    pacer.settle(t, BuildRate::off, ActivityLevel::normal, random);
    EXPECT_EQ(pacer.notBefore, BuildPacer::never);
    // The time has reached notBefore here, so the rate being off must refuse the build by itself.
    EXPECT_FALSE(pacer.mayBuild(BuildPacer::never, BuildRate::off));
    EXPECT_FALSE(BuildPacer::gap(BuildRate::off, ActivityLevel::calm));
    pacer.starts.clear();
    // Switching from off to a real rate has to draw a new time, or notBefore would stay at never.
    pacer.settle(t, BuildRate::sometimes, ActivityLevel::lively, random);
    EXPECT_LE(pacer.notBefore.since(t), 2250) << "back to a finite time";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
