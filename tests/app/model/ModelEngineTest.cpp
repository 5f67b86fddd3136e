#include "app/model/ModelEngine.hpp"

#include "brain/fixtures/BrainFixture.hpp"
#include "core/executors/MainQueue.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

// An engine over the brain fixture's household, its results on a queue the test runs by hand.
struct ModelEngineTest : ::testing::Test {
    brain::testing::BrainFixture f;
    core::ManualMainQueue main;
    std::optional<ModelEngine> engine{std::in_place, main};

    ModelEngineTest() { engine->start(episodes::HouseholdEngine(f.brain, std::nullopt)); }

    // A change that moves the household to the next day; `done` keeps the copy it gives back.
    void nextDay(std::vector<ModelEngine::Snapshot>& copies) {
        engine->run([](episodes::HouseholdEngine& working) {
            ++working.brain.household.day;
            return episodes::EngineEvents{};
        }, [&copies](episodes::EngineEvents, ModelEngine::Snapshot copy) { copies.push_back(std::move(copy)); });
    }
};

// The changes run one after another on the brain's own copy; each gives back a copy of its own,
// and the views keep theirs until one is put in, which tells the watchers.
TEST_F(ModelEngineTest, ChangesWorkOnTheBrainsCopyAndTheViewsReadWhatIsPutIn) {
    const ModelEngine::Snapshot first = engine->snapshot();
    int told = 0;
    const core::Watch watcher = std::make_shared<const std::function<void()>>([&told] { ++told; });
    engine->watch(watcher);
    std::vector<ModelEngine::Snapshot> copies;
    nextDay(copies);
    nextDay(copies);
    engine->drain();
    main.runPending();

    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->brain.household.day, 2);
    EXPECT_EQ(copies[1]->brain.household.day, 3);
    EXPECT_EQ(engine->snapshot(), first);
    EXPECT_EQ(first->brain.household.day, 1);
    EXPECT_EQ(told, 0);

    engine->replace(copies[1]);
    EXPECT_EQ(engine->snapshot()->brain.household.day, 3);
    EXPECT_EQ(told, 1);
}

// What the brain thread hands back after the engine stopped, or went, never runs: it would reach
// a model that is gone.
TEST_F(ModelEngineTest, NoResultComesBackAfterTheEngineStopsOrGoes) {
    std::vector<ModelEngine::Snapshot> copies;
    nextDay(copies);
    engine->stop();
    nextDay(copies);
    main.runPending();
    EXPECT_TRUE(copies.empty());

    engine.emplace(main);
    engine->start(episodes::HouseholdEngine(f.brain, std::nullopt));
    nextDay(copies);
    engine->drain();
    engine.reset();
    main.runPending();
    EXPECT_TRUE(copies.empty());
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
