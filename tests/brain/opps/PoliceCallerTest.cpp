#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "brain/opps/Opps.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

struct PoliceCaller : ::testing::Test {
    testing::JusticeWorld world;
    core::Uuid culprit = world.miso;
    core::Uuid victim = world.pip;
    core::Uuid caller = world.add("Cora", {"dramatic", "loud"});
    core::Uuid plain = world.add("Pat");

    Trouble trouble(TroubleKind kind = TroubleKind::wreck) { return {.kind = kind, .culprit = culprit, .victim = victim}; }
    std::vector<core::Uuid> among() const { return {culprit, victim, caller, plain}; }
};

TEST_F(PoliceCaller, NobodyIsNamedAndNothingDrawnWhenACallWouldTrampleSomething) {
    struct Case {
        const char* what;
        TroubleKind kind;
        std::function<void(testing::JusticeWorld&)> set;
    };
    const core::Uuid c = culprit, v = victim, cora = caller, pat = plain;
    const Case cases[] = {
        {"a fight", TroubleKind::fight, [](auto&) {}},
        {"a heist", TroubleKind::heist, [](auto&) {}},
        {"a game", TroubleKind::chase, [=](auto& w) { w.setAffinity(v, c, 20); }},
        {"a surprise", TroubleKind::wreck,
         [](auto& w) {
             const core::Uuid id = core::Uuid::random();
             w.brain.activeSurprises[id] = SurpriseInstance{.id = id, .type = "chat.giggles"};
         }},
        {"a fight going on", TroubleKind::wreck,
         [=](auto& w) { w.brain.household.fight = ActiveFight{.id = core::Uuid::random(), .a = cora, .b = pat}; }},
        {"a pet on the stool", TroubleKind::wreck, [=](auto& w) { w.sitting(pat); }},
        {"focus", TroubleKind::wreck, [](auto& w) { w.brain.context.focusActive = true; }},
        {"everyone apart", TroubleKind::wreck,
         [=](auto& w) {
             for (const core::Uuid& pet : {cora, pat})
                 w.pet(pet).simmer = Simmer{.style = Simmer::Style::apart, .since = w.brain.now(),
                                            .until = w.brain.now().adding(600)};
         }},
    };
    for (const Case& k : cases) {
        testing::JusticeWorld fresh = world;
        k.set(fresh);
        const core::PCG32 seed = core::PCG32::seeded(11, 2);
        core::PCG32 rng = seed;
        EXPECT_EQ(opps::policeCaller(fresh.brain, trouble(k.kind), among(), rng), std::nullopt) << k.what;
        EXPECT_EQ(rng.state, seed.state) << k.what;
    }
}

TEST_F(PoliceCaller, TheChanceRisesWithTheKindTheHouseholdAndTheHeat) {
    const auto chance = [&](const core::Uuid& pet, TroubleKind kind) {
        return opps::callChance(world.brain, world.pet(pet), trouble(kind));
    };
    EXPECT_DOUBLE_EQ(chance(plain, TroubleKind::chase), 0.35);
    EXPECT_DOUBLE_EQ(chance(plain, TroubleKind::wreck), 0.55);
    world.brain.household.chaos = ChaosLevel::chill;
    EXPECT_DOUBLE_EQ(chance(plain, TroubleKind::wreck), 0.6 * 0.55);
    world.brain.household.chaos = ChaosLevel::unhinged;
    EXPECT_DOUBLE_EQ(chance(caller, TroubleKind::wreck), 0.85);
    world.brain.household.chaos = ChaosLevel::normal;
    (void)world.brain.debugChaos(2);
    EXPECT_DOUBLE_EQ(chance(plain, TroubleKind::chase), 0.35);
    (void)world.brain.debugChaos(5);
    EXPECT_DOUBLE_EQ(chance(plain, TroubleKind::chase), 0.35 * 1.3);
}

TEST_F(PoliceCaller, TheNamedCallerIsAnOnlookerWhoMayFileAndTheDrawsAreTwo) {
    int named = 0;
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        core::PCG32 rng = core::PCG32::seeded(seed, 4), replay = rng;
        const auto picked = opps::policeCaller(world.brain, trouble(), among(), rng);
        (void)replay.next32();
        (void)replay.next32();
        EXPECT_EQ(rng.state, replay.state);
        if (!picked) continue;
        ++named;
        EXPECT_TRUE(*picked == caller || *picked == plain);
    }
    // With chances between 0.55 and 0.85 most wrecks get a caller, never all of them.
    EXPECT_GT(named, 40);
    EXPECT_LT(named, 95);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
