/*
 * Checks how a beat's roles are filled with pets. Casting goes through the orders of the present
 * pets in household order, keeps those in which each role's requirement holds, and stops at a
 * limit. The tests cover what a role asks of its own pet, what it asks about another role, the
 * beats the comfort pet avoids, and the effects that would break a truce. Household order decides
 * which cast comes first, so many expectations depend on the order in which the pets were added.
 */
#include "episodes/fixtures/StoryFixture.hpp"
#include "episodes/generator/BeatCasting.hpp"

#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using testing::beat;
using Cast = EpisodeGenerator::Cast;

struct Casting : ::testing::Test {
    // Must stay declared before the ids below, since their initialisers add pets to it.
    testing::StoryFixture f;
    core::Uuid bo = f.add("Bo", {"calm"});
    core::Uuid mo = f.add("Mo", {"fiery"}, brain::Kind::dog);

    // Puts a requirement on one role and leaves the others free, so a changed result comes from
    // that requirement.
    content::BeatTemplate withRole(std::string role, content::RoleRequirement requirement,
                                   std::vector<std::string> order = {"a", "b"}) {
        content::BeatTemplate made = beat("x", std::move(order));
        made.roles[std::move(role)] = std::move(requirement);
        return made;
    }
    // Builds a new casting on each call, so a test may change the household between two calls.
    std::vector<Cast> casts(const content::BeatTemplate& made) {
        return BeatCasting(f.brain).casts(made);
    }
};

TEST_F(Casting, EveryOrderOfPresentPetsInHouseholdOrder) {
    EXPECT_EQ(casts(beat("x")), (std::vector<Cast>{{{"a", bo}, {"b", mo}}, {{"a", mo}, {"b", bo}}}));
    // A pet can't fill two roles, so three roles and two pets give no cast. The beat without roles
    // below gives one empty cast, which is not the same as none.
    EXPECT_TRUE(casts(beat("x", {"a", "b", "c"})).empty());
    EXPECT_EQ(casts(beat("x", {})), std::vector<Cast>{Cast{}});

    f.pet(mo).status = brain::petstatus::Visiting{"friend", f.clock->now().adding(3600)};
    EXPECT_TRUE(casts(beat("x")).empty());
}

TEST_F(Casting, StopsAtSixtyCastsInSearchOrder) {
    for (const char* name : {"Cy", "Di", "Ed", "Fi"}) f.add(name);
    const std::vector<Cast> found = casts(beat("x", {"a", "b", "c"}));
    ASSERT_EQ(found.size(), EpisodeGenerator::castLimit); // of 6 × 5 × 4 = 120
    EXPECT_EQ(found.front(), (Cast{{"a", bo}, {"b", mo}, {"c", f.brain.household.zida[2].id}}));
    // Bo leads casts 1 to 20, Mo 21 to 40 and Cy 41 to 60, where the limit ends the search. The
    // other three pets never reach role "a".
    EXPECT_EQ(found.back().at("a"), f.brain.household.zida[2].id); // 20 casts per pet in role "a"
}

TEST_F(Casting, OwnRequirements) {
    brain::Pet& pet = f.pet(bo);
    pet.trust = 6;
    pet.energy = 40;
    pet.mood = brain::Mood::happy;
    struct Case {
        content::RoleRequirement requirement;
        bool holds;
    };
    // Bounds include their own value: trust 6 meets both a minimum and a maximum of 6. A field
    // left out asks for nothing, but an empty anyTrait list is a demand that no trait can meet.
    // Fields set together must hold together, so a calm cat fails calm and dog.
    const Case cases[] = {
        {{}, true},
        {{.trait = "calm"}, true},
        {{.trait = "fiery"}, false},
        {{.anyTrait = std::vector<std::string>{"fiery", "calm"}}, true},
        {{.anyTrait = std::vector<std::string>{}}, false},
        {{.kind = "cat"}, true},
        {{.kind = "dog"}, false},
        {{.minTrust = 6.0}, true},
        {{.minTrust = 6.5}, false},
        {{.maxTrust = 6.0}, true},
        {{.maxTrust = 5.5}, false},
        {{.mood = "happy"}, true},
        {{.mood = "sus"}, false},
        {{.minEnergy = 40.0}, true},
        {{.minEnergy = 41.0}, false},
        {{.trait = "calm", .kind = "dog"}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(BeatCasting::satisfiesSelf(cases[i].requirement, pet), cases[i].holds) << "case " << i;
}

TEST_F(Casting, AffinityBoundsCountAMissingBondAsZero) {
    f.setAffinity(bo, mo, -20);
    const Cast boFirst{{"a", bo}, {"b", mo}};
    const auto holds = [&](const content::RoleRequirement& r) {
        return BeatCasting::satisfies(r, "a", boFirst, f.brain);
    };
    EXPECT_TRUE(holds({.affinityMax = content::RoleAffinity{"b", -10}}));
    EXPECT_FALSE(holds({.affinityMin = content::RoleAffinity{"b", -10}}));
    // A maximum of 100 would let a pet through easily; the test fails because the role it refers
    // to has nobody in it.
    EXPECT_FALSE(holds({.affinityMax = content::RoleAffinity{"c", 100}})); // no role "c" in the cast

    // With Bo's records gone his feeling reads as 0, which meets a minimum of 0 but not a maximum
    // of -10.
    std::erase_if(f.brain.household.relationships, [&](const brain::Relationship& r) { return r.from == bo; });
    EXPECT_TRUE(holds({.affinityMin = content::RoleAffinity{"b", 0}}));
    EXPECT_FALSE(holds({.affinityMax = content::RoleAffinity{"b", -10}}));
    EXPECT_FALSE(holds({.crushOn = "b"}));
    // Even a requirement that asks for nothing fails when its own role isn't in the cast.
    EXPECT_FALSE(BeatCasting::satisfies({}, "c", boFirst, f.brain));
}

// One casting serves a whole pick: every beat asked of it is cast by the same bonds, the first
// of a pair written twice, as the household's own lookup reads them.
TEST_F(Casting, OneCastingCastsEveryBeatByTheFirstBondOfAPair) {
    f.setAffinity(bo, mo, -20);
    // Adds a second record for a pair that already has one at -20. If this one were read, Bo would
    // pass the minimum of 40 and the crush test below.
    f.brain.household.relationships.push_back({.from = bo, .to = mo, .affinity = 50, .crush = true});
    const BeatCasting casting(f.brain);
    const auto aOf = [&](content::RoleRequirement requirement) {
        std::vector<core::Uuid> found;
        for (const Cast& cast : casting.casts(withRole("a", std::move(requirement)))) found.push_back(cast.at("a"));
        return found;
    };
    EXPECT_EQ(aOf({.affinityMax = content::RoleAffinity{"b", -10}}), std::vector<core::Uuid>{bo});
    EXPECT_EQ(aOf({.affinityMin = content::RoleAffinity{"b", 40}}), std::vector<core::Uuid>{});
    EXPECT_EQ(aOf({.crushOn = "b"}), std::vector<core::Uuid>{});
    const Cast boFirst{{"a", bo}, {"b", mo}};
    // The static check must agree with the casting object about which of the two records counts.
    EXPECT_TRUE(BeatCasting::satisfies({.affinityMax = content::RoleAffinity{"b", -10}}, "a", boFirst, f.brain));
}

TEST_F(Casting, CrewsCrushesAndTheUnbuiltTestsBetweenPets) {
    const core::Uuid cy = f.add("Cy");
    f.brain.household.crews = std::vector<brain::Crew>{{f.brain.newID(), "Nappers", {mo, cy}, 1}};
    // Sets the crush one way, from Bo to Cy; the crush case below depends on that direction.
    for (brain::Relationship& r : f.brain.household.relationships)
        if (r.from == bo && r.to == cy) r.crush = true;
    const content::BeatTemplate three = beat("x", {"a", "b", "c"});
    const auto first = [&](content::BeatTemplate made) {
        const std::vector<Cast> found = casts(made);
        return found.empty() ? Cast{} : found.front();
    };

    content::BeatTemplate crewWith = three;
    crewWith.roles["a"] = {.crewWith = "b"};
    // Bo is in no crew, so the casts he leads fail. Mo comes next: Bo fails as "b", Cy shares the
    // crew, and Bo is left for "c".
    EXPECT_EQ(first(crewWith), (Cast{{"a", mo}, {"b", cy}, {"c", bo}}));

    content::BeatTemplate outside = three;
    outside.roles["a"] = {.outsideCrewOf = "b"};
    // Bo belongs to no crew, so he is outside Mo's and the very first order already passes.
    EXPECT_EQ(first(outside), (Cast{{"a", bo}, {"b", mo}, {"c", cy}}));

    content::BeatTemplate crush = three;
    crush.roles["a"] = {.crushOn = "b"};
    // Bo with Mo in "b" fails for want of a crush, so the search moves on to Cy.
    EXPECT_EQ(first(crush), (Cast{{"a", bo}, {"b", cy}, {"c", mo}}));

    // Mediation, gossip and cases are not built yet and answer no; a broker of other than two
    // roles and a rumour with one side only ask for nothing.
    content::BeatTemplate broker = three;
    broker.roles["a"] = {.broker = std::vector<std::string>{"b", "c"}};
    EXPECT_TRUE(casts(broker).empty());
    broker.roles["a"] = {.broker = std::vector<std::string>{"b", "c", "a"}};
    // Six is 3 × 2 × 1, every order of the three pets, so the requirement has ruled nothing out.
    EXPECT_EQ(casts(broker).size(), 6u);
    content::BeatTemplate rumor = three;
    rumor.roles["a"] = {.rumorBy = "b"};
    EXPECT_EQ(casts(rumor).size(), 6u);
    rumor.roles["a"] = {.rumorBy = "b", .rumorTo = "c"};
    EXPECT_TRUE(casts(rumor).empty());
    content::BeatTemplate reports = three;
    reports.roles["a"] = {.reports = "b"};
    EXPECT_TRUE(casts(reports).empty());
}

TEST_F(Casting, TheComfortPetStaysOutOfTheBeatsItAvoids) {
    f.brain.household.comfortPetID = bo;
    struct Case {
        const char* id;
        std::optional<brain::ComfortDrama> drama;
        std::size_t casts;
    };
    // Both roles need both pets here, so avoiding a beat leaves no cast at all. The heist is
    // avoided under light and out but not heavy, the jealous look even under heavy, and the glare
    // under out but not light. No stored drama gives the same result as light.
    const Case cases[] = {
        {"heist.snacks", brain::ComfortDrama::heavy, 2}, {"heist.snacks", brain::ComfortDrama::light, 0},
        {"heist.snacks", std::nullopt, 0},                {"heist.snacks", brain::ComfortDrama::out, 0},
        {"jealous.look", brain::ComfortDrama::heavy, 0},  {"beef.glare", brain::ComfortDrama::light, 2},
        {"beef.glare", brain::ComfortDrama::out, 0},      {"nap.pile", brain::ComfortDrama::out, 2},
    };
    for (const Case& c : cases) {
        f.brain.household.comfortDrama = c.drama;
        EXPECT_EQ(casts(beat(c.id)).size(), c.casts) << c.id;
    }
    f.brain.household.comfortDrama = brain::ComfortDrama::light;
    // With one role to fill Mo can take it alone: the beat stays possible, and just the casts with
    // Bo go.
    EXPECT_EQ(casts(beat("heist.snacks", {"a"})), (std::vector<Cast>{{{"a", mo}}}));
}

TEST_F(Casting, ATruceRulesOutLoweringAffinityAndCapersAcrossIt) {
    const core::Uuid cy = f.add("Cy");
    // The truce lists Mo before Bo, while the cast has Bo in "a", so either order must match.
    f.brain.household.truces = std::vector<brain::Truce>{{f.brain.newID(), mo, bo, 1, 3, std::nullopt}};
    const Cast cast{{"a", bo}, {"b", mo}, {"c", cy}};
    struct Case {
        content::StoryEffect effect;
        bool hurts;
    };
    // An affinity change hurts when its amount reads as a number below 0 and both roles are
    // parties to the truce, so "x", "5" and the uncast role "d" do no harm. A list with a fourth
    // entry is ignored. In a caper the last role is the target: Bo and Mo on opposite sides break
    // the truce, while both acting against Cy do not.
    const Case cases[] = {
        {{.affinity = std::vector<std::string>{"a", "b", "-5"}}, true},
        {{.affinity = std::vector<std::string>{"a", "b", "5"}}, false},
        {{.affinity = std::vector<std::string>{"a", "b", "x"}}, false},
        {{.affinity = std::vector<std::string>{"a", "c", "-5"}}, false},
        {{.affinity = std::vector<std::string>{"a", "d", "-5"}}, false},
        {{.affinityBoth = std::vector<std::string>{"b", "a", "-0.5"}}, true},
        {{.affinityBoth = std::vector<std::string>{"b", "a", "-5", "x"}}, false},
        {{.caper = std::vector<std::string>{"c", "a", "b"}}, true},
        {{.caper = std::vector<std::string>{"a", "c", "b"}}, true},
        {{.caper = std::vector<std::string>{"a", "b", "c"}}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        content::BeatTemplate made = beat("x");
        // A harmless effect comes first, so the check has to look past it to find the one under
        // test.
        made.effects = std::vector<content::StoryEffect>{{.trust = std::vector<std::string>{"a", "1"}}, cases[i].effect};
        EXPECT_EQ(EpisodeGenerator::hurtsATruce(made, cast, f.brain), cases[i].hurts) << "case " << i;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
