/*
 * Checks which pets cheer for which followed team, on a rig with a household of pets. A team's
 * zida lists its cheerers as pet ids in text form. Lists are first filled or repaired, so that a
 * team has someone to cheer for it, and can then be changed by toggling one pet within the limits
 * of one and three. fanSide weighs these lists against the pet's own side to place it in a match.
 */
#include "app/fixtures/ScoresRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Side = ScoresModel::Side;
using helpers::FollowedTeam;

// The id doubles as the name, and without a second argument the team has no list of cheerers at
// all.
FollowedTeam team(const std::string& id, std::optional<std::vector<std::string>> zida = std::nullopt) {
    return {.id = id, .tla = "T", .name = id, .league = "PL", .zida = std::move(zida)};
}

const brain::PetStatus inBox{brain::petstatus::InBox{}};
const brain::PetStatus onVacation{brain::petstatus::Vacation{}};

TEST(TeamFans, GivesEveryTeamACheererOfItsOwnWhileThereAreEnough) {
    test::ScoresRig rig;
    const auto a = rig.addPet("A").text();
    const auto b = rig.addPet("B").text();
    rig.addPet("C");
    rig.follow({team("t1"), team("t2")});
    rig.scores.ensureCheerers();
    const auto teams = rig.scores.allFollowedTeams();
    // Each team gets one pet, taken in the order the pets were added, so C is left over.
    EXPECT_EQ(teams[0].zida, std::vector{a});
    EXPECT_EQ(teams[1].zida, std::vector{b});

    test::ScoresRig one;
    const auto only = one.addPet("A").text();
    one.follow({team("t1"), team("t2")});
    one.scores.ensureCheerers();
    // With a single pet the second team shares it rather than going without.
    EXPECT_EQ(one.scores.allFollowedTeams()[1].zida, std::vector{only});
}

TEST(TeamFans, KeepsTheFirstThreeWhoCanCheerAndReplacesAnEmptyList) {
    test::ScoresRig rig;
    const auto a = rig.addPet("A").text();
    const auto boxed = rig.addPet("Boxed", inBox).text();
    const auto away = rig.addPet("Away", onVacation).text();
    const auto d = rig.addPet("D").text();
    const auto e = rig.addPet("E").text();
    // For t1, boxed is in its box and gone matches no pet, so both drop out. A vacation does not
    // stop a pet from cheering, and the list is full with a, away and d before e is reached. For
    // t2 nothing is left, so it gets e, the one able pet that t1 did not take.
    const auto cleaned = rig.scores.withCheerers({team("t1", std::vector<std::string>{boxed, a, "gone", away, d, e}), team("t2", std::vector{boxed})});
    EXPECT_EQ(cleaned[0].zida, (std::vector{a, away, d}));
    EXPECT_EQ(cleaned[1].zida, std::vector{e}) << "the first cheering pet not yet taken";
}

TEST(TeamFans, TogglesACheererBetweenOneAndThree) {
    test::ScoresRig rig;
    const auto a = rig.addPet("A");
    const auto b = rig.addPet("B");
    const auto c = rig.addPet("C");
    const auto d = rig.addPet("D");
    rig.follow({team("t1", std::vector{a.text()})});
    // The search result is dereferenced at once, so the id must belong to a pet of the household.
    const auto pet = [&rig](const core::Uuid& id) { return *std::ranges::find(rig.household.zida, id, &brain::Pet::id); };
    EXPECT_FALSE(rig.scores.toggleCheerer(pet(a), "t1")) << "the last cheerer stays";
    EXPECT_TRUE(rig.scores.toggleCheerer(pet(b), "t1"));
    EXPECT_TRUE(rig.scores.toggleCheerer(pet(c), "t1"));
    EXPECT_FALSE(rig.scores.toggleCheerer(pet(d), "t1")) << "three at most";
    // The same pet that was refused at first can leave now, since b and c remain and keep their
    // order.
    EXPECT_TRUE(rig.scores.toggleCheerer(pet(a), "t1"));
    EXPECT_EQ(rig.scores.allFollowedTeams()[0].zida, (std::vector{b.text(), c.text()}));
    EXPECT_FALSE(rig.scores.toggleCheerer(pet(a), "nobody"));
}

TEST(TeamFans, TellsAPetsSideInAMatch) {
    test::ScoresRig rig;
    const auto listed = rig.addPet("Listed", brain::PetStatus{brain::petstatus::Home{}}, "rival");
    const auto rivalFan = rig.addPet("RivalFan");
    const auto ownYours = rig.addPet("OwnYours", brain::PetStatus{brain::petstatus::Home{}}, "yours");
    const auto ownRival = rig.addPet("OwnRival", brain::PetStatus{brain::petstatus::Home{}}, "rival");
    const auto noSide = rig.addPet("NoSide");
    rig.follow({team("cheered", std::vector{listed.text()}), team("theirs", std::vector{rivalFan.text()}), team("plain")});
    const auto pet = [&rig](const core::Uuid& id) { return *std::ranges::find(rig.household.zida, id, &brain::Pet::id); };
    // A pet's place in a list outweighs its own side: listed is for cheered although its own side
    // is rival. A team with cheerers leaves an unlisted pet at none unless the pet is for the
    // rival. plain has no list, so a pet without a side counts as yours there, as it does when no
    // team of yours is given.
    const struct {
        core::Uuid pet;
        std::optional<std::string> yours;
        Side side;
    } cases[] = {{listed, "cheered", Side::yours},   {rivalFan, "cheered", Side::rival}, {ownYours, "cheered", Side::none},
                 {ownRival, "cheered", Side::rival}, {noSide, "cheered", Side::none},    {ownYours, "plain", Side::yours},
                 {noSide, "plain", Side::yours},     {ownRival, "plain", Side::rival},   {noSide, std::nullopt, Side::yours}};
    for (const auto& c : cases)
        EXPECT_EQ(rig.scores.fanSide(pet(c.pet), c.yours, "theirs"), c.side) << pet(c.pet).name << " for " << c.yours.value_or("none");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
