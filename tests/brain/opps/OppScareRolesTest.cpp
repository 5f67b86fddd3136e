/*
 * Checks what gets drawn when an opp turns up: the parts the other pets take, the police crew that
 * comes, and the size of a group scare with its victims. Three fixtures wrap one opps call each
 * and build a generator from the seed, so a seed repeats its result as long as the world is
 * unchanged. Tests then vary chaos, phones, traits, bonds or context flags. Where it matters that
 * nothing was drawn, the generator itself is compared with an untouched copy.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/opps/Opps.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;
using content::PoliceVehicle;

// Pets join in the order everyone() lists them, with the victim first. The limits test leans on
// that when it matches role i with entry i + 1.
struct ScareRoles : ::testing::Test {
    testing::BrainFixture world;
    core::Uuid victim = world.add("Vic");
    core::Uuid hero = world.add("Hero", {"loyal"});
    core::Uuid shy = world.add("Shy", {"shy"});
    core::Uuid plain = world.add("Plain");
    core::Uuid kind = world.add("Kind", {"peacemaker", "friendly"});
    core::Uuid loud = world.add("Loud", {"loud", "dramatic"});

    std::vector<core::Uuid> everyone() const { return {victim, hero, shy, plain, kind, loud}; }
    // An empty list stands for the whole household, so a test that wants no helpers passes the
    // victim alone.
    OppScarePlan plan(std::uint64_t seed, std::vector<core::Uuid> among = {}) {
        auto rng = core::PCG32::seeded(seed, 3);
        return opps::oppScarePlan(world.brain, OppKind::lion, victim, among.empty() ? everyone() : among, rng);
    }
};

TEST_F(ScareRoles, AQuietDesktopOrAVictimGoneGetsABarePlanWithoutADraw) {
    // Compares the generator as well as the plan. The plan must equal one with nothing but opp and
    // victim set, so a single role, crew or companion would fail it.
    const auto bare = [&](core::Uuid chased) {
        auto rng = core::PCG32::seeded(1, 1);
        const auto untouched = rng;
        const auto drawn = opps::oppScarePlan(world.brain, OppKind::tiger, chased, everyone(), rng);
        EXPECT_EQ(rng, untouched);
        return drawn == OppScarePlan{.opp = OppKind::tiger, .victim = chased};
    };
    world.brain.context.blocked = true;
    EXPECT_TRUE(bare(victim));
    // Resets the whole context, so the next flag is tested without the previous one.
    world.brain.context = {};
    world.brain.context.zidaHidden = true;
    EXPECT_TRUE(bare(victim));
    world.brain.context = {};
    // A random id belongs to no pet in this household, which stands in for a victim who is gone.
    EXPECT_TRUE(bare(core::Uuid::random()));
    EXPECT_TRUE(plan(1, {victim}).roles.empty()) << "nobody else to take a part";
}

TEST_F(ScareRoles, EveryHelperHoldsOnePartWithinTheLimitsAndThePoliceMatchTheCall) {
    world.brain.household.chaos = ChaosLevel::unhinged;
    world.brain.household.petPhones = true;
    std::set<OppRole> seen;
    std::set<PoliceResponse> outcomes;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // Planning has to leave the household as it was; applying a scare is a separate step.
        const Household before = world.brain.household;
        const OppScarePlan drawn = plan(seed);
        EXPECT_EQ(world.brain.household, before);
        // Six pets minus the victim. A pet without a real part still gets an entry, as a glance or
        // a freezer.
        ASSERT_EQ(drawn.roles.size(), 5u) << seed;
        for (std::size_t i = 0; i < drawn.roles.size(); ++i)
            EXPECT_EQ(drawn.roles[i].pet, everyone()[i + 1]) << "household order";
        EXPECT_LE(drawn.zida(OppRole::shield).size(), opps::mostShields);
        EXPECT_LE(drawn.zida(OppRole::comforter).size(), opps::mostComforters);
        EXPECT_LE(drawn.zida(OppRole::filmer).size(), opps::mostScareFilmers);
        EXPECT_LE(drawn.zida(OppRole::rallier).size(), 1u);
        // Together these two lines fix the three outcomes: no caller means not called, a caller
        // without a crew means nobody answered, and a caller with a crew means they help.
        EXPECT_EQ(drawn.caller().has_value(), drawn.police != PoliceResponse::notCalled) << seed;
        EXPECT_EQ(drawn.crew.has_value(), drawn.police == PoliceResponse::helps) << seed;
        // Neither brave nor in the victim's crew: 0.3 and a jitter never reach a shield's score.
        EXPECT_NE(drawn.role(plain), OppRole::shield);
        EXPECT_NE(drawn.role(kind), OppRole::shield);
        // A timid pet never shields or rallies; left over, it freezes.
        EXPECT_NE(drawn.role(shy), OppRole::shield);
        EXPECT_NE(drawn.role(shy), OppRole::glance);
        // The counterpart of the shy pet: left over, this one glances and does not freeze.
        EXPECT_NE(drawn.role(plain), OppRole::freezer);
        for (const auto& role : drawn.roles) {
            seen.insert(role.role);
            // Fails when a pet other than a filmer carries a film style.
            EXPECT_EQ(role.film.has_value() && role.role != OppRole::filmer, false);
        }
        outcomes.insert(drawn.police);
    }
    // The seven are shield, caller, filmer, comforter, rallier, freezer and glance. Without this
    // count the limits above could pass on parts that never get drawn.
    EXPECT_EQ(seen.size(), 7u) << "every part comes up";
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(ScareRoles, TheBestRallierLeavesTheShieldsOneShort) {
    // Two brave pets that like the victim always reach a shield's score; the louder one rallies.
    world.setAffinity(hero, victim, 80);
    // The bond runs from helper to victim; that direction feeds the shield's score.
    world.setAffinity(loud, victim, 80);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const auto drawn = plan(seed);
        EXPECT_EQ(drawn.role(loud), OppRole::rallier) << seed;
        EXPECT_EQ(drawn.role(hero), OppRole::shield) << seed;
        // The exact list shows that nobody else moves up into the place the rallier left.
        EXPECT_EQ(drawn.zida(OppRole::shield), std::vector{hero});
    }
}

TEST_F(ScareRoles, WithThePetsPhonesOffNobodyFilms) {
    world.brain.household.petPhones = false;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) EXPECT_TRUE(plan(seed).zida(OppRole::filmer).empty()) << seed;
}

struct ScareCrew : ::testing::Test {
    testing::BrainFixture world;
    // The group holds the companions without the lead, so {fox} next to a lion means two opps.
    content::PoliceCrew crew(OppKind lead, std::vector<OppKind> group, std::uint64_t seed = 5) {
        auto rng = core::PCG32::seeded(seed, 9);
        return opps::oppCrew(world.brain, lead, group, rng);
    }
};

TEST_F(ScareCrew, BigOrCrowdedScaresGetATruckOfThreeAndTheRestACarOfTwo) {
    struct Case {
        OppKind lead;
        std::vector<OppKind> group;
        PoliceVehicle vehicle;
    };
    // A truck comes for a trex or a bull, whether the bull leads or tags along, and for two
    // companions of lesser kinds. One fox beside the lion is still a car.
    const Case cases[] = {
        {OppKind::lion, {}, PoliceVehicle::car},
        {OppKind::trex, {}, PoliceVehicle::truck},
        {OppKind::bull, {}, PoliceVehicle::truck},
        {OppKind::lion, {OppKind::fox}, PoliceVehicle::car},
        {OppKind::lion, {OppKind::bull}, PoliceVehicle::truck},
        {OppKind::lion, {OppKind::fox, OppKind::croc}, PoliceVehicle::truck},
    };
    for (const Case& k : cases) {
        const auto drawn = crew(k.lead, k.group);
        EXPECT_EQ(drawn.vehicle, k.vehicle) << core::enumId(k.lead) << " +" << k.group.size();
        // Asserted, not just expected, because front() on the next line needs at least one
        // officer.
        ASSERT_EQ(drawn.officers.size(), k.vehicle == PoliceVehicle::truck ? 3u : 2u);
        EXPECT_EQ(drawn.officers.front().temper, content::OfficerTemper::strict);
        for (std::size_t i = 1; i < drawn.officers.size(); ++i)
            EXPECT_EQ(drawn.officers[i].temper, content::OfficerTemper::soft);
        for (const auto& officer : drawn.officers) EXPECT_EQ(officer.rank, content::OfficerRank::officer);
        EXPECT_FALSE(drawn.sergeant || drawn.judge || drawn.slow);
    }
}

TEST_F(ScareCrew, OfficersDifferFromTheHouseholdWhileTheCatalogAllows) {
    world.editContent([](content::ContentBundle& bundle) {
        // Three of the five names belong to pets in another letter case, which leaves Moss and
        // Hazel. Of the kinds, cat and dog live here, owl is free, and unicorn must not turn up
        // ahead of the owl.
        bundle.cases.police.names = {"Maple", "Dot", "Zo\u00EB", "Moss", "Hazel"};
        bundle.cases.police.kinds = {"cat", "dog", "owl", "unicorn"};
    });
    world.add("MAPLE", {}, Kind::cat);
    world.add("dot", {}, Kind::dog);
    world.add("ZO\u00CB", {}, Kind::cat); // case folds beyond ASCII too
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        // A trex brings a truck, so three officers have to share two free names and one free kind.
        const auto drawn = crew(OppKind::trex, {}, seed);
        ASSERT_EQ(drawn.officers.size(), 3u);
        EXPECT_EQ(drawn.officers[0].kind, Kind::owl) << "the one kind no pet has comes first";
        EXPECT_NE(drawn.officers[1].kind, drawn.officers[2].kind) << "then the home kinds, each once";
        // Pip is not in the list above: it is the name used once the free ones run out, in
        // preference to a pet's name.
        EXPECT_EQ(drawn.officers[2].name, "Pip") << "two names left for three officers";
        for (const auto& officer : drawn.officers)
            EXPECT_TRUE(officer.name != "Maple" && officer.name != "Dot" && officer.name != "Zo\u00EB")
                << officer.name;
    }
    // With no kinds to pick from, officers fall back to foxes.
    world.editContent([](content::ContentBundle& bundle) { bundle.cases.police.kinds = {}; });
    for (const auto& officer : crew(OppKind::lion, {}).officers) EXPECT_EQ(officer.kind, Kind::fox);
}

struct GroupScare : ::testing::Test {
    testing::BrainFixture world;
    // Braced initializers run from left to right, so the vector follows the household order. It
    // also needs world to be declared before it.
    std::vector<core::Uuid> pets{world.add("A"), world.add("B"), world.add("C"), world.add("D"), world.add("E")};
    // An empty count leaves the number to the draw; a given one is a wish that gets clamped. The
    // group count includes the lead opp, and the answer is empty when there is nobody to chase.
    std::optional<OppScarePlan> scare(std::optional<int> group, std::optional<int> victims, std::uint64_t seed = 2) {
        auto rng = core::PCG32::seeded(seed, 4);
        return opps::oppGroupScare(world.brain, OppKind::lion, pets, group, victims, rng);
    }
};

TEST_F(GroupScare, WantedCountsAreHeldToWhatTheDesktopAllows) {
    struct Case {
        std::optional<int> group, victims;
        std::size_t opps, chased;
    };
    // Opps are held to 1 to 4 and victims to 1 to 3. So 0 and -3 rise to 1, a wish for 6 and 5
    // comes out as 4 and 3, and 3 and 2 pass unchanged.
    const Case cases[] = {
        {0, 0, 1, 1}, {1, -3, 1, 1}, {6, 5, 4, 3}, {3, 2, 3, 2}, {2, 1, 2, 1},
    };
    for (const Case& k : cases) {
        const auto plan = scare(k.group, k.victims);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->group().size(), k.opps) << *k.group;
        EXPECT_EQ(plan->victims().size(), k.chased) << *k.victims;
        const auto opps = plan->group();
        // A set drops repeats, so equal sizes mean no kind comes twice, the lead included.
        EXPECT_EQ(std::set(opps.begin(), opps.end()).size(), opps.size()) << "companions are distinct";
        EXPECT_FALSE(plan->role(plan->victim));
    }
}

TEST_F(GroupScare, FewPetsOutMeanFewVictimsAndALoneOpp) {
    // Sends three of the five home. Two can still be chased, so a wish for three victims gives
    // two.
    for (std::size_t i = 2; i < pets.size(); ++i) world.pet(pets[i]).status = petstatus::Home{};
    EXPECT_EQ(scare(std::nullopt, 3)->victims().size(), 2u);
    world.pet(pets[1]).status = petstatus::Home{};
    // With one pet left out, even a wish for six opps yields the lead alone, whatever the seed.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) EXPECT_EQ(scare(6, std::nullopt, seed)->group().size(), 1u);
}

TEST_F(GroupScare, NobodyToChaseAnswersNoneAfterOnlyTheVictimCountDraws) {
    for (const auto& pet : pets) world.brain.context.occupied.insert(pet);
    auto rng = core::PCG32::seeded(2, 4);
    auto replay = rng;
    EXPECT_EQ(opps::oppGroupScare(world.brain, OppKind::lion, pets, 2, std::nullopt, rng), std::nullopt);
    // Replays by hand the draws the call should have made. The group size is given, so victims are
    // the one count left to draw.
    const bool more = replay.chance(0.6); // normal chaos: the first victim-count chance
    // A hit on the first chance leads to a second draw. Its value does not matter here, but it
    // moves the generator on.
    if (more) replay.unit();
    EXPECT_EQ(rng, replay);
    auto fixed = core::PCG32::seeded(2, 4);
    const auto untouched = fixed;
    // With both counts given there is nothing to draw before the call finds nobody to chase.
    EXPECT_EQ(opps::oppGroupScare(world.brain, OppKind::lion, pets, 2, 2, fixed), std::nullopt);
    EXPECT_EQ(fixed, untouched);
}

TEST_F(GroupScare, AQuietDesktopStillGetsItsGroupAndVictimsButNoParts) {
    world.brain.context.blocked = true;
    const Household before = world.brain.household;
    const auto plan = scare(3, 2);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->group().size(), 3u);
    EXPECT_EQ(plan->victims().size(), 2u);
    // A blocked desktop takes away the parts and the police call, but not the wanted group of
    // three or the two victims.
    EXPECT_TRUE(plan->roles.empty());
    EXPECT_EQ(plan->police, PoliceResponse::notCalled);
    EXPECT_EQ(world.brain.household, before);
}

TEST_F(GroupScare, AGroupTheyHelpGetsTheGroupsCrewAndTheSameDrawsGiveTheSamePlan) {
    world.brain.household.chaos = ChaosLevel::unhinged;
    for (const auto& pet : pets) world.pet(pet).traits = {"loud"}; // eager callers
    bool helped = false;
    // Stops at the first seed that brings help. The seeds before it still check that two calls in
    // the same world agree.
    for (std::uint64_t seed = 1; seed <= 200 && !helped; ++seed) {
        const auto plan = scare(3, 1, seed);
        EXPECT_EQ(plan, scare(3, 1, seed));
        if (plan->police != PoliceResponse::helps) continue;
        helped = true;
        ASSERT_TRUE(plan->crew);
        EXPECT_EQ(plan->crew->vehicle, PoliceVehicle::truck) << "two companions, though a lion alone gets a car";
    }
    // Guards against a loop that ends without reaching the crew check.
    EXPECT_TRUE(helped);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
