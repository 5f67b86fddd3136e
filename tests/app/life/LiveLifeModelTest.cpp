/*
 * Runs a real LiveLife inside a running AppModel and checks that its actions arrive in the
 * engine's household, the settings and the brain's context. Each test acts through life or the
 * model, calls settle() so the work gets through, and only then reads the state.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/life/LiveLife.hpp"

#include "brain/fixtures/BrainFixture.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// A running model on its second pet day with Momo as its comfort pet, and the life glue on it.
struct LivingModel : ModelFixture {
    stage::StageReports reports;
    std::shared_ptr<LiveLife> life;

    LivingModel() {
        // The household is stored before make(), so the model starts with Momo already in it and
        // on day 2.
        store([](brain::testing::BrainFixture& b) {
            const core::Uuid momo = b.add("Momo");
            b.brain.household.comfortPetID = momo;
            b.brain.household.day = 2;
            b.pet(momo).outfit = {"mystery"};
        });
        AppModel& made = make();
        // The life is built from the doors and services of the finished model, so the model has to
        // come first; setLife() then closes the circle.
        life = std::make_shared<LiveLife>(made.doors(), std::make_unique<ModelLifeSurroundings>(made.services()), content, reports);
        made.setLife(life);
    }
    // Asks the engine again on each call, so a test sees the state as it is after the latest
    // settle(). Momo is the only pet stored, hence front().
    const brain::Pet& momo() const { return model->engine()->brain.household.zida.front(); }
};

TEST(LiveLifeInTheModel, AHandPickedOutfitReachesTheHouseholdAndTheCheckInComesFromTheLoop) {
    LivingModel f;
    f.life->setOutfit(f.momo().id, "hat", "head");
    f.settle();
    EXPECT_EQ(f.momo().outfit, (std::vector<std::string>{"mystery", "hat"}));
    EXPECT_EQ(f.momo().dressesThemselves, false) << "picked by hand, the pet stops dressing itself";
    f.life->clearOutfit(f.momo().id);
    f.settle();
    EXPECT_TRUE(f.momo().outfit.empty());

    // Each round is one tick and one second on the clock, settled before the next. The asked day
    // becomes 2 because the fixture stored the household on its second day.
    for (int second = 0; second < 90; ++second) {
        f.model->secondTick();
        f.clock->advance(1);
        f.settle();
    }
    EXPECT_EQ(f.model->settings().comfortAskedDay, 2) << "the ninetieth free second asked";
}

TEST(LiveLifeInTheModel, TheStarterRewardUnlocksThePartyHatByItsCatalogueName) {
    LivingModel f;
    for (const StarterTask task : {StarterTask::pet, StarterTask::toss, StarterTask::surprise, StarterTask::remind,
                                   StarterTask::checkin, StarterTask::hold, StarterTask::open, StarterTask::later})
        f.life->completeStarter(task);
    f.settle();
    const auto& claimed = f.model->engine()->brain.household.checkIn.claimedItems;
    EXPECT_EQ(claimed, std::vector<std::string>{"Party hat"});
    EXPECT_TRUE(f.model->settings().starterRewarded);
}

TEST(LiveLifeInTheModel, AGentleDayAndAnErrandReachTheBrainsPictureOfTheDesktop) {
    LivingModel f;
    f.life->startGentleDay();
    f.settle();
    // The explicit return type makes the lambda hand out a reference to the engine's context
    // instead of a copy, and calling it anew reads the current one.
    const auto& context = [&]() -> const brain::BrainContext& { return f.model->engine()->brain.context; };
    EXPECT_TRUE(context().gentleDay);
    EXPECT_TRUE(context().blocked) << "as quiet as during a call";
    EXPECT_FALSE(context().available);
    f.life->endGentleDay();
    f.settle();
    EXPECT_FALSE(context().gentleDay);

    const auto carrier = f.life->startErrand(ErrandKind::note, std::nullopt);
    // An empty carrier fails here and ends the test before it is dereferenced below.
    ASSERT_EQ(carrier, f.momo().id);
    // The errand is looked for only after this explicit refresh, whereas the gentle day above was
    // visible after settle() alone.
    f.model->presence().updateBrainContext(f.hub->now);
    f.settle();
    EXPECT_TRUE(context().occupied.contains(*carrier)) << "a pet on an errand is busy";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
