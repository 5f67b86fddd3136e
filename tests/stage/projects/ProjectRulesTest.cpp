/*
 * Checks the rules that projects rest on: how a number from 0 to 1 picks a kind, when a pet counts
 * as being at a project, and which pets may join one. The picks need no stage, while the other two
 * place a real pet and change one thing at a time around the limit.
 */
#include "stage/projects/ProjectKinds.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/projects/ProjectsFixture.hpp"

#include <gtest/gtest.h>
#include <map>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

TEST(ProjectKinds, PicksLivelyKindsTwiceAsOftenInIdOrder) {
    // 19 shares over the sorted kinds: blockHouse 1, dominoes 2, ferrisWheel 2, fort 2, ...
    EXPECT_EQ(projectKinds::pick(0.0), "blockHouse");
    // Just below and just above a boundary of 1/19, so a share that is off by one shows at once.
    EXPECT_EQ(projectKinds::pick(0.999 / 19), "blockHouse");
    EXPECT_EQ(projectKinds::pick(1.001 / 19), "dominoes");
    EXPECT_EQ(projectKinds::pick(2.999 / 19), "dominoes");
    EXPECT_EQ(projectKinds::pick(3.001 / 19), "ferrisWheel");
    // The top of the range would lie past the last share, and has to give the last kind and not
    // run off the end.
    EXPECT_EQ(projectKinds::pick(1.0), "trophy");
    std::map<std::string, int> shares;
    // Samples the middle of each share, away from rounding at the edges. Twelve kinds with seven
    // counted twice make the 19.
    for (int i = 0; i < 19; ++i) ++shares[projectKinds::pick((i + 0.5) / 19)];
    EXPECT_EQ(shares.size(), 12u);
    EXPECT_EQ(shares["robot"], 2);
    EXPECT_EQ(shares["snowman"], 1);
    EXPECT_EQ(projectKinds::name("ferrisWheel"), "Ferris wheel");
    EXPECT_EQ(projectKinds::name("castle"), std::nullopt);
}

TEST(ProjectRules, ReachCountsFromTheMiddleOnTheSameSurfaceOnly) {
    ProjectsFixture f;
    PetActor& duck = f.place(1, "floor-1", 500);
    // The limit is the reach plus 0.6 sizes, 128 points at a size of 64, and it is inclusive: 628
    // is still at the project and 628.01 is not.
    ProjectRun run{.surfaceID = "floor-1", .x = 500 + (1.4 + 0.6) * f.s(), .display = duck.display};
    EXPECT_TRUE(isAtProject(duck, run, 1.4, f.s()));
    run.x += 0.01;
    EXPECT_FALSE(isAtProject(duck, run, 1.4, f.s()));
    // Exactly at the middle, so only the other surface can make the answer false.
    run.x = 500;
    run.surfaceID = "win-5-0";
    EXPECT_FALSE(isAtProject(duck, run, 1.4, f.s()));
}

TEST(ProjectRules, OnlyACalmEmptyHandedPetIsFreeToJoin) {
    ProjectsFixture f;
    PetActor& duck = f.place(1, "floor-1", 500);
    const core::Date now = f.clock.now();
    struct Case {
        const char* what;
        std::function<void(PetActor&)> change;
        bool free;
    };
    const std::vector<Case> cases{
        {"idle", [](PetActor&) {}, true},
        {"sitting till later", [&](PetActor& p) { p.mode = mode::Sitting{now.adding(60)}; }, true},
        {"walking", [](PetActor& p) { p.mode = mode::Walking{900, 80}; }, true},
        {"scripted", [](PetActor& p) { p.mode = mode::Scripted{}; }, false},
        {"offscreen", [&](PetActor& p) { p.mode = mode::Offscreen{now.adding(5)}; }, false},
        {"holding", [](PetActor& p) { p.isHolding = true; }, false},
        {"stationed", [](PetActor& p) { p.isStationed = true; }, false},
        {"hidden", [](PetActor& p) { p.hidden = true; }, false},
        {"nowhere", [](PetActor& p) { p.surfaceID.reset(); }, false},
    };
    for (const auto& c : cases) {
        PetActor& pet = f.place(1, "floor-1", 500);
        // Clears what earlier cases set. Otherwise "stationed" would be refused because the pet
        // was still holding something, and prove nothing.
        pet.isHolding = pet.isStationed = pet.hidden = false;
        c.change(pet);
        EXPECT_EQ(canJoinProject(pet, now), c.free) << c.what;
    }
    (void)duck;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
