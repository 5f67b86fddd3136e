#include "ExtrasFixture.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHeldItems.hpp"

#include <gtest/gtest.h>
#include <map>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using brain::Simmer;
using test::ExtrasFixture;
using test::FakeDesktop;

constexpr double size = 64;

// What the pets hold, and the effects that rise over them.
struct Loads final : StageHeldItems, StageBubbles {
    std::map<core::Uuid, HeldWeight> weights;
    std::vector<std::pair<core::Uuid, brain::StageEffect>> effects;
    std::optional<HeldWeight> heldWeight(const core::Uuid& pet) const override {
        const auto found = weights.find(pet);
        if (found == weights.end()) return std::nullopt;
        return found->second;
    }
    void effect(const core::Uuid& pet, brain::StageEffect effect) override {
        effects.emplace_back(pet, effect);
    }
};

struct Simmering : ExtrasFixture {
    Loads loads;
    explicit Simmering(std::vector<Screen> screens = {FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))})
        : ExtrasFixture(std::move(screens)) {
        stageHooks.install(loads);
    }
    ~Simmering() { stageHooks.remove(loads); }
    // A simmer that began `ago` seconds back and runs `span` seconds in all.
    Simmer simmer(Simmer::Style style, std::optional<core::Uuid> toward, double ago = 0,
                  double span = 100) const {
        return {.style = style,
                .toward = toward,
                .since = clock.now().adding(-ago),
                .until = clock.now().adding(span - ago)};
    }
};

TEST(SimmerSteering, AFreshSimmerAndALoadSlowTheWalk) {
    struct Case {
        const char* name;
        std::optional<double> ago; // none: no simmer
        std::optional<HeldWeight> load;
        double share;
    };
    const Case cases[] = {
        {"calm and empty-handed", std::nullopt, std::nullopt, 1},
        {"just begun, carrying something huge", 0, HeldWeight::huge, 0.7 * 0.55},
        {"half run", 50, std::nullopt, 0.85},
        {"run out", 100, HeldWeight::light, 1},
        {"long over", 500, HeldWeight::heavy, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Simmering f;
        PetActor& pet = f.place(1, "floor-1", 500);
        if (c.ago) pet.pet.simmer = f.simmer(Simmer::Style::sulk, std::nullopt, *c.ago);
        if (c.load) f.loads.weights[pet.pet.id] = *c.load;
        EXPECT_DOUBLE_EQ(*f.extras.calmSpeed(pet), pet.pet.walkSpeed * c.share);
    }
}

TEST(SimmerSteering, RivalsAreFoundBothWaysOnTheSameDisplayAmongThePetsShown) {
    Simmering f({FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080)),
                 FakeDesktop::screen(2, QRectF(1920, 0, 1280, 720))});
    PetActor& calm = f.place(1, "floor-1", 300);
    PetActor& cross = f.place(2, "floor-1", 400);
    PetActor& bystander = f.place(3, "floor-1", 500);
    EXPECT_TRUE(f.extras.rivals(calm).empty()) << "nobody simmers";

    cross.pet.simmer = f.simmer(Simmer::Style::cross, calm.pet.id);
    EXPECT_EQ(f.extras.rivals(calm), std::vector<PetActor*>{&cross}) << "the check runs both ways";
    EXPECT_EQ(f.extras.rivals(cross), std::vector<PetActor*>{&calm});
    EXPECT_TRUE(f.extras.rivals(bystander).empty());
    cross.pet.simmer = f.simmer(Simmer::Style::cross, calm.pet.id, 76); // less than a quarter left
    EXPECT_TRUE(f.extras.rivals(calm).empty());

    PetActor& apart = f.place(4, "floor-1", 600);
    apart.pet.simmer = f.simmer(Simmer::Style::apart, calm.pet.id);
    const auto away = f.extras.rivals(apart);
    EXPECT_EQ(away.size(), 3u) << "apart keeps from every pet, whatever it is aimed at";
    bystander.hidden = true;
    PetActor& elsewhere = f.place(5, "floor-2", 2200);
    EXPECT_EQ(f.extras.rivals(apart).size(), 2u) << "the hidden pet and the other display's are left out";
    EXPECT_TRUE(f.extras.keepsAway(apart, elsewhere, f.clock.now()));
    apart.pet.simmer = f.simmer(Simmer::Style::apart, std::nullopt, 81); // its last fifth
    EXPECT_TRUE(f.extras.rivals(apart).empty());
}

TEST(SimmerSteering, ACrowdedSimmeringPetWalksOffOnlyWhenARivalIsStrictlyClose) {
    struct Case {
        const char* name;
        double ago;
        double gap; // in pet sizes
        bool walksOff;
    };
    const Case cases[] = {
        {"close and hot", 0, 3.49, true},
        {"exactly at the reach", 0, 3.5, false},
        {"cooled to a quarter", 75, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Simmering f;
        PetActor& pet = f.place(1, "floor-1", 800);
        PetActor& rival = f.place(2, "floor-1", 800 + c.gap * size);
        pet.pet.simmer = f.simmer(Simmer::Style::cross, rival.pet.id, c.ago);
        pet.nextBehavior = f.clock.now();
        f.random.fallback = 0;
        EXPECT_EQ(f.extras.retreatIfCrowded(pet), c.walksOff);
        EXPECT_EQ(pet.isMoving(), c.walksOff);
        if (c.walksOff) {
            EXPECT_EQ(pet.nextBehavior, f.clock.now().adding(4));
        }
    }
}

TEST(SimmerSteering, ASulkTurnsItsBackSitsAndSteamsOnlyWhileHot) {
    struct Case {
        const char* name;
        Simmer::Style style;
        double ago;
        bool reduceMotion;
        bool steams;
    };
    const Case cases[] = {
        {"hot and cross", Simmer::Style::cross, 0, false, true},
        {"half cooled", Simmer::Style::cross, 50, false, false},
        {"apart keeps quiet", Simmer::Style::apart, 0, false, false},
        {"still under reduced motion", Simmer::Style::sulk, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Simmering f;
        PetActor& pet = f.place(1, "floor-1", 800);
        PetActor& rival = f.place(2, "floor-1", 900);
        pet.pet.simmer = f.simmer(c.style, rival.pet.id, c.ago);
        pet.facingLeft = false;
        f.stage.reduceMotion = c.reduceMotion;
        f.random.draws = {0, 0.3}; // the shortest sulk, and a steam if it may
        f.extras.sulk(pet, nullptr);
        EXPECT_TRUE(pet.facingLeft) << "its back to the rival on its right";
        EXPECT_EQ(std::get<mode::Sitting>(pet.mode).until, f.clock.now().adding(7));
        EXPECT_EQ(pet.pose(), core::Pose::sit);
        EXPECT_EQ(f.loads.effects.size(), c.steams ? 1u : 0u);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
