/*
 * Casts shows: ShowPlanner turns a show definition, a list of pets and a seeded generator into a
 * ShowPlan with roles, contestants, teams and audience. The tests go through the show and plan
 * helpers of ShowWorld and vary the size of the cast, the seed, the crews and the traits. They
 * hold the planner to giving the same plan for the same state, and to leaving the generator alone
 * when it refuses.
 */
#include "brain/group/shows/ShowWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::ShowWorld;

struct ShowCasting : ShowWorld {};

TEST(ShowPlanCast, RoleHoldersComeFirstByNameThenContestantsThenTeamsEachOnce) {
    const auto a = core::Uuid::random(), b = core::Uuid::random(), c = core::Uuid::random(), d = core::Uuid::random();
    ShowPlan plan;
    plan.contestants = {c, d};
    // d is both a contestant and in a team, and may appear only once in the cast.
    plan.teams = {{d, a}, {b}};
    EXPECT_EQ(plan.cast(), (std::vector<core::Uuid>{c, d, a, b}));
    // Without winners or roles the lookups give nothing back instead of failing.
    EXPECT_FALSE(plan.winner());
    EXPECT_FALSE(plan.role("host"));

    plan.roles = {{"judge", a}, {"host", b}, {"actor", c}};
    plan.winners = {d, a};
    // The roles sort by name: actor c, host b, judge a. Of the contestants and teams only d is
    // then still new.
    EXPECT_EQ(plan.cast(), (std::vector<core::Uuid>{c, b, a, d}));
    // Of several winners the first one is the winner.
    EXPECT_EQ(plan.winner(), d);
    EXPECT_EQ(plan.role("judge"), a);
}

TEST_F(ShowCasting, SmallCastsGetOnlyTheRolesTheirSizeAllows) {
    const auto one = addPets(1);
    const auto giant = plan(show("giant"), one);
    ASSERT_TRUE(giant);
    // The lone pet takes the part that the show cannot do without, and nobody is left to watch.
    EXPECT_EQ(giant->roles, (std::map<std::string, core::Uuid>{{"little", one[0]}}));
    EXPECT_TRUE(giant->audience.empty());
    EXPECT_FALSE(plan(show("quiz"), one)) << "the only pet hosts and nobody answers";

    const std::vector<core::Uuid> two{one[0], add("Second")};
    const auto race = plan(show("race"), two);
    ASSERT_TRUE(race);
    // A host would leave a single runner, so with two pets the role stays empty and both race.
    EXPECT_FALSE(race->role("host"));
    // Compared as sets, because the order of the contestants may come from the draw.
    EXPECT_EQ(std::set(race->contestants.begin(), race->contestants.end()), std::set(two.begin(), two.end()));

    const auto band = plan(show("contest", "band"), two);
    ASSERT_TRUE(band);
    EXPECT_FALSE(band->role("judge"));
    ASSERT_EQ(band->teams.size(), 2u);
    EXPECT_EQ(band->teams[0].size() + band->teams[1].size(), 2u);
    // Two players in all and one in the first band, so the bands are one against one, with no
    // judge.
    EXPECT_EQ(band->teams[0].size(), 1u);

    const auto court = plan(show("mystery", "court"), two);
    ASSERT_TRUE(court);
    // A court needs a judge and a defendant first; the lawyer and the witness wait for a bigger
    // cast.
    EXPECT_TRUE(court->role("judge") && court->role("defendant"));
    EXPECT_FALSE(court->role("lawyer") || court->role("witness"));
}

TEST_F(ShowCasting, ABandOfSixOrMoreForms3TeamsAndACalmShowTakesFourBesideItsLeader) {
    const auto seven = addPets(7);
    const auto calm = plan(show("calm"), seven);
    ASSERT_TRUE(calm);
    EXPECT_TRUE(calm->role("leader"));
    // One leader and four contestants out of seven leave two for the audience.
    EXPECT_EQ(calm->contestants.size(), 4u);
    EXPECT_EQ(calm->audience.size(), 2u);
    // A judge leaves 6 for the bands: three teams of at most two.
    const auto band = plan(show("contest", "band"), seven);
    ASSERT_TRUE(band);
    EXPECT_TRUE(band->role("judge"));
    EXPECT_EQ(band->teams.size(), 3u);
    // The first five pets alone are too few for a third band.
    EXPECT_EQ(plan(show("contest", "band"), std::vector(seven.begin(), seven.begin() + 5))->teams.size(), 2u);
}

TEST_F(ShowCasting, ACrewPullsTogetherOnOneTeamAndALoneMemberDoesNot) {
    const auto five = addPets(5);
    // Only one member of Lone is in the cast, so that crew has nobody to keep together. Pals has
    // three and must end up on one side, which leaves the other two pets for the second team.
    world.brain.household.crews = std::vector<Crew>{Crew{.name = "Lone", .members = {five[4], core::Uuid::random()}},
                                                    Crew{.name = "Pals", .members = {five[0], five[1], five[2]}}};
    // Twenty seeds, since a single draw could put the crew together by chance.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const auto tug = plan(show("tug"), five, seed);
        ASSERT_TRUE(tug);
        ASSERT_EQ(tug->teams.size(), 2u);
        EXPECT_EQ(std::set(tug->teams[0].begin(), tug->teams[0].end()), (std::set{five[0], five[1], five[2]}));
        EXPECT_EQ(std::set(tug->teams[1].begin(), tug->teams[1].end()), (std::set{five[3], five[4]}));
    }
}

TEST_F(ShowCasting, WhatCannotBeCastDrawsNothing) {
    const auto two = addPets(2);
    auto big = show("race");
    big.minCast = 3;
    // Three ways to fail: a piece the planner does not know, two pets where three are needed, and
    // no pets at all.
    const std::pair<content::ShowDefinition, std::vector<core::Uuid>> cases[] = {
        {show("juggling"), two}, {big, two}, {show("race"), {}}};
    for (const auto& [definition, cast] : cases) {
        core::PCG32 rng = core::PCG32::seeded(3, 4);
        // A refused show must be noticed before the first draw; otherwise it would shift all later
        // draws from the same generator.
        const core::PCG32 before = rng;
        EXPECT_FALSE(ShowPlanner::plan(definition, pets(cast), world.brain.household, false, {}, rng)) << definition.piece;
        EXPECT_EQ(rng, before) << definition.piece;
    }
}

// Before judging adds its own, every pet of the cast stands in exactly one place.
TEST_F(ShowCasting, EveryPieceSeatsEachPetOnceAndRepeatsFromTheSameState) {
    const auto six = addPets(6);
    const std::pair<std::string, std::optional<std::string>> pieces[] = {
        {"quiz", "survey"}, {"quiz", "ladder"}, {"quiz", "cards"}, {"quiz", std::nullopt}, {"charades", {}},
        {"match", {}},      {"chairs", {}},     {"tug", {}},       {"race", {}},           {"contest", "band"},
        {"contest", "bake"}, {"conductor", {}}, {"launch", {}},    {"giant", {}},          {"journey", {}},
        {"heist", {}},      {"mystery", "court"}, {"mystery", {}}, {"silent", {}},         {"science", {}},
        {"news", {}},       {"highlights", {}}, {"documentary", {}}, {"awards", {}},       {"calm", {}},
        {"hideSeek", {}},   {"dominoes", {}}};
    for (const auto& [piece, variant] : pieces) {
        const auto made = plan(show(piece, variant), six);
        ASSERT_TRUE(made) << piece;
        // A multiset, so that a pet seated twice shows up as well as one left out.
        std::multiset<core::Uuid> placed(made->contestants.begin(), made->contestants.end());
        placed.insert(made->audience.begin(), made->audience.end());
        for (const auto& team : made->teams) placed.insert(team.begin(), team.end());
        // The culprit and the award holders are pets that already have a seat elsewhere, so
        // counting these roles would count them twice.
        for (const auto& [name, pet] : made->roles)
            if (name != "culprit" && !name.starts_with("award.")) placed.insert(pet);
        EXPECT_EQ(placed, std::multiset(six.begin(), six.end())) << piece;

        // Same cast and same state, so every part of the plan has to repeat, its seed included.
        const auto again = plan(show(piece, variant), six);
        EXPECT_EQ(again->roles, made->roles) << piece;
        EXPECT_EQ(again->contestants, made->contestants) << piece;
        EXPECT_EQ(again->teams, made->teams) << piece;
        EXPECT_EQ(again->audience, made->audience) << piece;
        EXPECT_EQ(again->seed, made->seed) << piece;
        // Only the id is new each time, so two equal plans can still be told apart.
        EXPECT_NE(again->id, made->id) << piece;
    }
}

TEST_F(ShowCasting, TraitsAndSizeTiltTheDraw) {
    // Three traits that speak for a host, against two pets that have none.
    const core::Uuid loud = add("Loud", {"loud", "friendly", "dramatic"});
    const core::Uuid plain = add("Plain");
    const core::Uuid other = add("Other");
    const core::Uuid hamster = world.add("Tiny", {}, Kind::hamster);
    const core::Uuid capybara = world.add("Huge", {}, Kind::capybara);
    int hosted = 0, tiny = 0;
    // The seeds are fixed, so both counts are the same in every run.
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        // A lead of 3 is worth about 148 to 1. Against two plain pets that is 148 of 150, or close
        // to 99 in 100.
        hosted += plan(show("quiz"), {plain, loud, other}, seed)->role("host") == loud ? 1 : 0;
        tiny += plan(show("giant"), {capybara, hamster}, seed)->role("little") == hamster ? 1 : 0;
    }
    // e^(3/0.6) and e^(3.5/0.6) to one.
    EXPECT_GE(hosted, 95);
    // The hamster's lead over the capybara is worth about 340 to 1, so the bound of 95 leaves
    // ample room.
    EXPECT_GE(tiny, 95);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
