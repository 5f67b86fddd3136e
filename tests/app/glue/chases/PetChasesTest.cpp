/*
 * Checks which pets count as friends, which may chase which, and what the stage and the brain are
 * told about it. PetChases reads the affinity between two pets and the species relations from the
 * household, so the fixture sets both. Reports from the stage end up as brain inputs, and stirring
 * things up asks the fake stage hooks for a chase or a build.
 */
#include "app/fixtures/GlueFixture.hpp"
#include "app/glue/chases/PetChases.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Pet 0 a dog, pet 1 a cat: dogs chase cats, cats do not chase dogs.
struct Chases : GlueFixture {
    // A draw fixed at 0 makes each random pick repeatable.
    PetChases chases{model->doors(), *controller, stageHooks, UniformDraw([] { return 0.0; })};
    Chases() : GlueFixture(2) {
        // Copies the bundle so that the single relation goes into this fixture's own content, then
        // swaps the copy in.
        auto species = std::make_shared<content::ContentBundle>(*content);
        species->species.relations = {content::KindRelation{.a = "dog", .b = "cat", .chase = true}};
        change([species](episodes::HouseholdEngine& engine) {
            engine.brain.content = species;
            engine.brain.household.zida[0].kind = core::Kind::dog;
            engine.brain.household.zida[1].kind = core::Kind::cat;
            engine.brain.household.relationships.clear();
        });
    }
    // Adds a feeling in one direction; the reverse stays unset. It appends, so call it once for a
    // pair.
    void affinity(int from, int to, double value) {
        const auto a = id(from), b = id(to);
        change([=](episodes::HouseholdEngine& engine) {
            engine.brain.household.relationships.push_back(brain::Relationship{.from = a, .to = b, .affinity = value});
        });
    }
};

TEST(PetChases, FriendsFromTwentyAndChasesBelowTwentyFiveOneWayOnly) {
    struct Case {
        std::optional<double> affinity;
        bool friends, chases;
    };
    // No affinity at all counts as not friends and does not prevent a chase. From 20 up to just
    // under 25 both hold at once: at 24.9 the dog is a friend and still chases, at 25 it stops.
    for (const auto& c : {Case{std::nullopt, false, true}, Case{19.9, false, true}, Case{20, true, true},
                          Case{24.9, true, true}, Case{25, true, false}}) {
        Chases f;
        if (c.affinity) f.affinity(0, 1, *c.affinity);
        EXPECT_EQ(f.chases.stageFriends(f.id(0), f.id(1)), c.friends) << c.affinity.value_or(-1);
        EXPECT_EQ(f.chases.stageWouldChase(f.id(0), f.id(1)), c.chases) << c.affinity.value_or(-1);
        EXPECT_FALSE(f.chases.stageFriends(f.id(1), f.id(0))) << "b's feeling is not a's";
        EXPECT_FALSE(f.chases.stageWouldChase(f.id(1), f.id(0))) << "cats do not chase dogs";
    }
}

TEST(PetChases, GuestsAreNeverChased) {
    Chases f;
    const auto guest = StageCast::guestID("stray.tabby");
    // A guest's id is not in the household, so the answer is no whether the guest would be chased
    // or do the chasing.
    EXPECT_FALSE(f.chases.stageWouldChase(f.id(0), guest));
    EXPECT_FALSE(f.chases.stageWouldChase(guest, f.id(1)));
}

TEST(PetChases, EachOutcomeIsOneBrainInput) {
    Chases f;
    const auto reports = [&] { return f.stage->handled.size(); };
    auto before = reports();
    f.chases.stageInstinctChase(f.id(0), f.id(1), true);
    f.settle();
    EXPECT_EQ(reports(), before + 1);
    before = reports();
    f.chases.stageRescued(f.id(1), f.id(0), std::nullopt);
    f.settle();
    EXPECT_EQ(reports(), before + 1);
    before = reports();
    f.chases.stageBonked(f.id(0), f.id(1));
    f.settle();
    EXPECT_EQ(reports(), before + 1);
}

TEST(PetChases, StirringChasesAnOutPairOrElseBuilds) {
    Chases f;
    // Puts the pets on the stage first, since stirring picks its pair from there.
    f.cast->refreshStageZida();
    EXPECT_TRUE(f.chases.stirThingsUp());
    ASSERT_EQ(f.hooks.chases.size(), 1u);
    EXPECT_EQ(f.hooks.chases[0], std::make_pair(f.id(0), f.id(1)));
    EXPECT_EQ(f.hooks.builds, 0);

    f.hooks.chaseStarts = false; // the stage refused: a build instead
    EXPECT_TRUE(f.chases.stirThingsUp());
    EXPECT_EQ(f.hooks.builds, 1);

    f.affinity(0, 1, 25); // no pair left
    // Forgets the earlier requests, so an empty list proves that no new chase was asked for.
    f.hooks.chases.clear();
    EXPECT_TRUE(f.chases.stirThingsUp());
    EXPECT_TRUE(f.hooks.chases.empty());
    EXPECT_EQ(f.hooks.builds, 2);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
