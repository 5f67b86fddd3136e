/*
 * Checks what happens to a pet's sprite and to lookups by point while it carries something.
 * Setting a prop hangs one node on the sprite and marks the pet as holding; clearing it undoes
 * both. From then on `tickCarry` rocks the pet as it walks and keeps the name tag within the
 * display, and the prop's frames decide which pet a point on the item belongs to.
 */
#include "stage/held/HeldStage.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/fixtures/TestTheme.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

HeldProp note(std::string tag) {
    return HeldProp{.kind = HeldProp::Kind::note, .title = "Call the dentist", .tag = std::move(tag)};
}

// The fixture is declared first because the held items are built from its parts. The hook is
// installed before the stage starts and gets its pets.
struct Holding {
    test::StageFixture f;
    HeldStage held{f.parts()};
    Holding() {
        test::ensureGui();
        f.stageHooks.install(held);
        f.start();
        f.stage.setZida({test::samplePet(1), test::samplePet(2)});
    }
};

TEST(HeldStage, PutsThePropOnThePetAndTakesItAway) {
    Holding h;
    PetActor& pet = h.f.actor(1);
    h.held.setHeld(pet.pet.id, note("A note"));
    EXPECT_TRUE(pet.isHolding);
    EXPECT_TRUE(h.held.isHolding(pet.pet.id));
    EXPECT_EQ(h.held.heldTag(pet.pet.id), "A note");
    ASSERT_NE(pet.sprite->childNamed("heldItem"), nullptr);

    h.held.setHeld(pet.pet.id, note("A note"));
    int nodes = 0;
    // Counted by hand because looking a child up by name would not reveal a second one with the
    // same name.
    for (const auto& child : pet.sprite->children()) nodes += child->name() == "heldItem";
    EXPECT_EQ(nodes, 1) << "setting it again replaces the node";

    h.held.setHeld(pet.pet.id, std::nullopt);
    EXPECT_FALSE(pet.isHolding);
    EXPECT_EQ(pet.sprite->childNamed("heldItem"), nullptr);
    EXPECT_EQ(h.held.heldTag(pet.pet.id), "");
    EXPECT_EQ(h.f.actor(2).sprite->childNamed("heldItem"), nullptr);
}

TEST(HeldStage, ClampsTheStrainOfAHeldPropOnly) {
    Holding h;
    const auto id = h.f.actor(1).pet.id;
    // A strain for a pet with empty hands is dropped: it neither creates a prop nor waits for the
    // next one.
    h.held.setHeldStrain(id, 0.5);
    EXPECT_EQ(h.held.prop(id), nullptr);
    h.held.setHeld(id, note("A note"));
    for (const auto& [given, kept] : std::vector<std::pair<double, double>>{{1.7, 1}, {-0.2, 0}, {0.4, 0.4}}) {
        h.held.setHeldStrain(id, given);
        EXPECT_EQ(h.held.prop(id)->strain, kept) << given;
    }
}

TEST(HeldStage, RocksAWalkingPetSlowerUnderAHeavyLoad) {
    Holding h;
    PetActor& pet = h.f.actor(1);
    auto heavy = note("A note");
    heavy.weight = HeldWeight::huge;
    h.held.setHeld(pet.pet.id, heavy);
    pet.mode = mode::Walking{};
    pet.position.rx() += 3; // 3 points in a second is standing still
    h.held.tickCarry(pet, 1);
    EXPECT_EQ(pet.sprite->rotation(), 0);
    // One point in 0.1 seconds is 10 points a second, fast enough to count as walking. The
    // expected angle uses these 0.1 seconds alone, about 0.032, so the still second before has not
    // moved the rocking along.
    pet.position.rx() += 1;
    h.held.tickCarry(pet, 0.1);
    EXPECT_NEAR(pet.sprite->rotation(), 0.055 * std::sin(0.1 * 2 * M_PI * 1.8 * 0.55), 1e-9);
    pet.mode = mode::Idle{};
    h.held.tickCarry(pet, 0.1);
    EXPECT_EQ(pet.sprite->rotation(), 0) << "upright again once it stops";
    // A frame of no length has no speed to work out from the distance moved; the call just has to
    // come through it.
    h.held.tickCarry(pet, 0);
}

TEST(HeldStage, HangsARigOnThePetAndTakesItsGripsAsTheItemsArea) {
    Holding h;
    PetActor& pet = h.f.actor(1);
    h.held.setHeld(pet.pet.id, note("A note"));
    const auto root = pet.sprite->childNamed("heldItem");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(h.held.rig(pet.pet.id), nullptr);
    EXPECT_EQ(h.f.hooks.keptOutOfReplays, std::vector{root->id()}) << "never in a shared replay";
    const auto frames = h.held.heldPropFrames(pet);
    EXPECT_EQ(frames.size(), 2u) << "the item's layer and the mount's";
    const QRectF hit = pet.sprite->hitRect();
    EXPECT_GT(frames.front().bottom(), hit.center().y()) << "held up high";
    const QPointF on = frames.front().center();
    EXPECT_EQ(h.held.heldActor(on, false), &pet);
    // Ten points past the item's right edge: outside the item proper, yet close enough when the
    // halo is allowed.
    EXPECT_EQ(h.held.heldActor(on + QPointF(frames.front().width() / 2 + 10, 0), false), nullptr);
    EXPECT_EQ(h.held.heldActor(on + QPointF(frames.front().width() / 2 + 10, 0), true), &pet) << "within the halo";
    // The giver's item is hidden at its root in this same way during a toss, so it has no area to
    // point at while its picture flies.
    root->setHidden(true);
    EXPECT_TRUE(h.held.heldPropFrames(pet).empty());
}

TEST(HeldStage, KeepsTheTagOnTheDisplay) {
    Holding h;
    PetActor& pet = h.f.actor(1);
    h.held.setHeld(pet.pet.id, note("A note"));
    h.held.tickCarry(pet, 1.0 / 30);
    const auto area = h.held.rig(pet.pet.id)->tagArea;
    ASSERT_TRUE(area);
    const QPointF at = pet.sprite->position();
    // The area is given relative to the sprite, so the display is shifted back by the pet's
    // position. It leaves 4 points free at the left, the right and the top, and none at the
    // bottom, y running upward.
    EXPECT_EQ(*area, QRectF(4 - at.x(), -at.y(), 1920 - 8, 1080 - 4));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
