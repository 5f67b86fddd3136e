#include "app/fixtures/ModelFixture.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

TEST(AppModelStart, WithPetsTheLivePartsStartOnce) {
    ModelFixture f;
    f.store(2);
    auto& model = f.make();
    model.start();
    EXPECT_TRUE(model.started());
    EXPECT_EQ(f.desktop->timersStarted, 1);
    model.startLive();
    EXPECT_EQ(f.desktop->timersStarted, 1);
    EXPECT_EQ(f.views->onboardingShown, 0);
    f.settle();
    EXPECT_EQ(model.saveRevision(), 2u); // the step-in choices and the first engine tick
}

TEST(AppModelStart, OnboardingDoneWithoutPetsGoesThroughOnboardingAgain) {
    ModelFixture f;
    f.store(0);
    auto& model = f.make();
    model.start();
    EXPECT_EQ(f.views->onboardingShown, 1);
    EXPECT_FALSE(model.started());
    EXPECT_EQ(f.desktop->timersStarted, 0);
}

TEST(AppModelStart, SuppressedSavesKeepTheLivePartsOff) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    model.setSuppressSaves(true);
    model.startLive();
    EXPECT_FALSE(model.started());
}

TEST(AppModelStart, StopWritesEvenACleanHousehold) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    ASSERT_TRUE(f.db->eraseEverything());
    model.stopLive();
    EXPECT_TRUE(f.db->household().load().value());
}

} // namespace kobble::app::KOBBLE_TEST_UNIT

namespace kobble::app::KOBBLE_TEST_UNIT {

TEST(AppModelStart, WithoutAnOnboardingWindowAFirstRunAdoptsTheStartingPets) {
    ModelFixture f;
    auto content = std::make_shared<content::ContentBundle>(*f.content);
    content->zida.zida = {{.id = "momo", .name = "Momo", .kind = "cat", .coat = "", .traits = {"calm"}, .line = ""},
                          {.id = "rex", .name = "Rex", .kind = "dog", .coat = "", .traits = {}, .line = ""}};
    f.content = content;
    f.views->hasOnboarding = false;
    auto& model = f.make();
    model.start();
    f.settle();
    const auto& pets = model.engine()->brain.household.zida;
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0].name, "Momo");
    EXPECT_TRUE(model.settings().onboardingDone);
    EXPECT_TRUE(model.started());
    const auto stored = f.db->household().load().value();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->zida.size(), 2u);
    EXPECT_TRUE(AppSettings::readStored(**f.db->values().get("settings")).onboardingDone);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
