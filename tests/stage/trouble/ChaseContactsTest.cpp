/*
 * Checks what happens when pets in a chase meet on the floor: a pounce, a hop, a block or a
 * calming. Pets are put in place by hand with walk, then contacts makes one pass at the current
 * clock time. Crossing tests need two passes, one with the runner ahead and one with it behind.
 * The chase starts on the hooks alone; the peacemaker test adds a scene and links the two itself.
 */
#include "TroubleFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Pet 1 chases pet 2 along the floor; pet 3 may follow, pet 4 may block or rest in the way.
struct Contacts : test::TroubleFixture {
    test::HeldChase chases;
    PetActor& follower = place(3, "floor-1", 500);
    PetActor& other = place(4, "floor-1", 1400);
    ChaseRun* chase = nullptr;

    Contacts() {
        stageHooks.install(chases);
        chase = &chases.start(culprit, victim, clock.now());
    }
    ~Contacts() { stageHooks.remove(chases); }
    // Sets position, mode, speed and facing together so that they agree: walk(pet, 880, true)
    // heads for 0 facing left at 200. The far targets leave the pet mid-walk when contacts looks
    // at it.
    static void walk(PetActor& pet, double x, bool left, double speed = 200) {
        pet.position.setX(x);
        pet.mode = mode::Walking{.targetX = left ? 0.0 : 1900.0, .speed = speed};
        pet.speed = speed;
        pet.facingLeft = left;
    }
    void contacts() { trouble.chaseContacts(clock.now()); }
    double s() const { return stage.pointSize(); }
};

TEST(ChaseContacts, APursuerThatCrossesItsRunnerPouncesOnceAndADeterminedOneIsHoppedOver) {
    Contacts f;
    Contacts::walk(f.culprit, 900, false);
    Contacts::walk(f.victim, 950, false);
    f.contacts();
    EXPECT_TRUE(f.chases.pounced.empty()) << "behind it, same way: no contact";
    Contacts::walk(f.victim, 880, true); // the runner doubled back past its chaser
    f.contacts();
    EXPECT_EQ(f.chases.pounced.size(), 1u);
    // The runner crosses twice more, 880 to 920 and back, but contacts does not advance the clock,
    // so the pause cannot have run out.
    Contacts::walk(f.victim, 920, false);
    f.contacts();
    Contacts::walk(f.victim, 880, true);
    f.contacts();
    EXPECT_EQ(f.chases.pounced.size(), 1u) << "within the pause";

    Contacts d;
    d.chase->determined = true;
    Contacts::walk(d.culprit, 900, false);
    Contacts::walk(d.victim, 950, false);
    d.contacts();
    Contacts::walk(d.victim, 880, true);
    d.contacts();
    EXPECT_TRUE(d.chases.pounced.empty());
    EXPECT_TRUE(std::holds_alternative<mode::Hopping>(d.victim.mode)) << "over the chaser, to its far side";
}

TEST(ChaseContacts, ABlockerStopsThePursuersInTurnAndStepsAsideAfterwards) {
    Contacts f;
    f.chase->followers = {f.follower.pet.id};
    f.chase->blockers = {f.other.pet.id};
    f.other.mode = mode::Scripted{};
    // Both pursuers are within reach in the same pass, the chaser nearer at 0.5 sizes and the
    // follower at 0.7. The stalls are 0.15 s apart, 1.5 s and 1.65 s.
    Contacts::walk(f.culprit, f.other.position.x() - 0.5 * f.s(), false);
    Contacts::walk(f.follower, f.other.position.x() - 0.7 * f.s(), false);
    f.contacts();
    EXPECT_NEAR(f.culprit.stalledUntil.since(f.clock.now()), 1.5, 1e-6);
    EXPECT_NEAR(f.follower.stalledUntil.since(f.clock.now()), 1.65, 1e-6);
    EXPECT_EQ(f.culprit.pose(), core::Pose::standoff);
    EXPECT_TRUE(f.said("bystander.blocked"));
    EXPECT_EQ(f.props.count(f.other.pet.id, brain::StageEffect::exclaim), 1);
    // 1.55 s outlasts the chaser's stall but not the follower's, so the blocker leaves without
    // waiting for the second one.
    f.run(1.55);
    EXPECT_TRUE(f.chase->blockers.empty());
    EXPECT_EQ(f.other.pose(), core::Pose::clap);
}

TEST(ChaseContacts, AChaserReachingAPeacemakerHearsIt) {
    Contacts f;
    f.plans = {{.pet = f.follower.pet.id, .move = brain::BystanderMove::glance}};
    ASSERT_TRUE(f.begin(brain::TroubleKind::fight));
    // Pet 4 stepped in and stands in the chaser's way.
    f.trouble.scene()->chase = f.chase->token;
    // This entry makes pet 4 a peacemaker as well as a blocker, so the chaser hears the step-in
    // line instead of the blocked one.
    f.trouble.scene()->peace[f.other.pet.id] = {.pet = f.other.pet.id, .move = brain::BystanderMove::stepIn,
                                                .calms = true};
    f.chase->blockers = {f.other.pet.id};
    Contacts::walk(f.culprit, f.other.position.x() + 0.5 * f.s(), true);
    f.contacts();
    EXPECT_TRUE(f.said("bystander.stepin"));
    EXPECT_FALSE(f.said("bystander.blocked"));
    f.run(1.5);
    EXPECT_TRUE(f.said("bystander.calmed"));
    EXPECT_TRUE(f.chase->calmed) << "its next leg ends it quietly";
    f.trouble.endTrouble();
    // Pet 4 had no plan, so its act comes from the peace entry; the check also guards the
    // dereference below.
    ASSERT_NE(f.actOf(f.other.pet.id), nullptr);
    EXPECT_TRUE(f.actOf(f.other.pet.id)->calmed);
}

TEST(ChaseContacts, AMoverHopsOverARestingPetInItsWayButNotOverABlocker) {
    Contacts f;
    Contacts::walk(f.victim, f.other.position.x() - 0.4 * f.s(), false);
    f.contacts();
    EXPECT_TRUE(std::holds_alternative<mode::Hopping>(f.victim.mode));

    Contacts b;
    // Same distance and direction as above; being listed as a blocker is what keeps the runner
    // walking instead of hopping.
    b.chase->blockers = {b.other.pet.id};
    Contacts::walk(b.victim, b.other.position.x() - 0.4 * b.s(), false);
    b.contacts();
    EXPECT_TRUE(std::holds_alternative<mode::Walking>(b.victim.mode));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
