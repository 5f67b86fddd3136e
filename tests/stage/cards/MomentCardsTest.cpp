#include "stage/cards/MomentCards.hpp"
#include "stage/fixtures/CardsFixture.hpp"
#include "stage/fixtures/SpeechFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;

struct MomentFixture : test::CardsFixture {
    test::FakeOverlayViews bubbles;
    StageSpeech speech{stage, stageHooks, clock, bubbles, 1};
    MomentCards moments{stage, world, speech, stageHooks, clock, random, views};

    void ask(int n) {
        const brain::MemoryMoment moment{brain::moment::ColdShoulder{samplePet(n).id, std::nullopt}};
        moments.showMoment(moment, samplePet(n).id, "Mochi turned away",
                           {{brain::MemoryMomentChoice::treat, "Give a treat"},
                            {brain::MemoryMomentChoice::space, "Give space"}});
    }
};

TEST(MomentCards, AnAnswerIsReportedOnceAndAnOldTimerSparesANewerCard) {
    MomentFixture f;
    f.place(1, "floor-1", 400);
    f.ask(1);
    ASSERT_NE(f.moments.momentCardItem(), nullptr);
    EXPECT_EQ(f.views.choices.size(), 2u);
    EXPECT_EQ(f.views.choices[0].id, "treat");
    const auto first = f.moments.momentCardItem()->hosting;
    f.clock.advance(10);
    f.ask(1);
    EXPECT_EQ(first->parent(), nullptr);
    f.clock.advance(25); // the first card's 30 s are up
    ASSERT_NE(f.moments.momentCardItem(), nullptr);
    f.views.chosen("bribe"); // not an answer: the card stays
    ASSERT_NE(f.moments.momentCardItem(), nullptr);
    f.views.chosen("space");
    EXPECT_EQ(f.moments.momentCardItem(), nullptr);
    EXPECT_EQ(f.app.momentChoices, std::vector{brain::MemoryMomentChoice::space});
    f.clock.advance(10);
    EXPECT_EQ(f.app.momentChoices.size(), 1u);

    f.ask(2); // not on the stage
    EXPECT_EQ(f.moments.momentCardItem(), nullptr);
}

TEST(MomentCards, ABoxedPetSitsOutItsTimeAtTheLeftAndClapsOut) {
    MomentFixture f;
    f.moments.removeBox(f.place(1, "floor-1", 600).pet.id); // not boxed: nothing
    EXPECT_TRUE(std::holds_alternative<mode::Idle>(f.stage.actor(samplePet(1).id)->mode));

    f.moments.showBox(samplePet(2)); // added first
    PetActor* pet = f.stage.actor(samplePet(2).id);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->boxName, samplePet(2).name);
    f.clock.advance(60);
    EXPECT_TRUE(std::holds_alternative<mode::Boxed>(pet->mode));
    EXPECT_NEAR(pet->position.x(), 90, 1);
    f.moments.removeBox(pet->pet.id);
    EXPECT_FALSE(pet->boxName);
    EXPECT_EQ(pet->mode, ActorMode(mode::Sitting{f.clock.now().adding(3)}));
}

// At the start the stage knows its displays before the desktop's windows are read, and with them
// the floors: a box shown then waits for the floor, and its pet moves in once the floor is there.
TEST(MomentCards, ABoxShownBeforeTheFloorIsKnownIsPlacedOnceItIs) {
    MomentFixture f;
    const std::vector<Surface> known = f.stage.surfaces();
    f.stage.applySurfaces({}, std::nullopt, std::nullopt);
    f.moments.showBox(samplePet(2));
    PetActor* pet = f.stage.actor(samplePet(2).id);
    ASSERT_NE(pet, nullptr);
    f.moments.placeWaitingBox(); // still no floor: it waits on
    f.clock.advance(60);
    EXPECT_FALSE(std::holds_alternative<mode::Boxed>(pet->mode));

    f.stage.applySurfaces(known, std::nullopt, std::nullopt);
    f.moments.placeWaitingBox();
    f.clock.advance(60);
    EXPECT_TRUE(std::holds_alternative<mode::Boxed>(pet->mode));
    EXPECT_NEAR(pet->position.x(), 90, 1);
    EXPECT_EQ(pet->boxName, samplePet(2).name);

    // A box that goes before its floor came is not placed later.
    f.stage.applySurfaces({}, std::nullopt, std::nullopt);
    f.moments.showBox(samplePet(3));
    f.moments.removeBox(samplePet(3).id);
    f.stage.applySurfaces(known, std::nullopt, std::nullopt);
    f.moments.placeWaitingBox();
    f.clock.advance(60);
    EXPECT_FALSE(std::holds_alternative<mode::Boxed>(f.stage.actor(samplePet(3).id)->mode));
    EXPECT_FALSE(f.stage.actor(samplePet(3).id)->boxName);
}

TEST(MomentCards, WelcomeHomeGathersTheVisiblePetsAroundTheReturningOne) {
    MomentFixture f;
    PetActor& home = f.place(1, "floor-1", 800);
    PetActor& near = f.place(2, "floor-1", 200);
    PetActor& far = f.place(3, "floor-1", 1300);
    PetActor& hidden = f.place(4, "floor-1", 100);
    hidden.hidden = true;
    f.random.draws = {0.0, 1.0};
    f.moments.welcomeHome(home.pet.id);
    f.clock.advance(30);
    // Each to a free spot at most 140 points from the returning pet.
    EXPECT_LE(std::abs(near.position.x() - 800), 141);
    EXPECT_LE(std::abs(far.position.x() - 800), 141);
    EXPECT_EQ(near.pose(), core::Pose::clap);
    EXPECT_EQ(hidden.position.x(), 100);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
