/*
 * Follows two stage reports through the bridge: a finished project that draws a crowd, and a pet
 * thrown onto another. The crowd is caught by a recorder installed in the stage's hooks, the
 * memory is read from the household. Feelings are set in the model's brain beforehand.
 */
#include "app/fixtures/BridgeFixture.hpp"
#include "app/glue/projects/WindowProjects.hpp"
#include "brain/mind/Brain.hpp"
#include "stage/hooks/StageProjects.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// The stage's projects, noting the crowds that arrive.
struct ArrivingCrowds final : stage::StageProjects {
    struct Arrival {
        core::Uuid project;
        std::vector<core::Uuid> admirers;
        std::optional<core::Uuid> hater;
    };
    std::vector<Arrival> arrivals;
    void projectCrowdArrives(const core::Uuid& project, const std::vector<core::Uuid>& admirers,
                             const std::optional<core::Uuid>& hater) override {
        arrivals.push_back({project, admirers, hater});
    }
};

struct GroupLifeBridge : BridgeFixture {
    ArrivingCrowds crowds;
    GroupLifeBridge() : BridgeFixture(3) { stageHooks.install(crowds); }
    // Sets how `from` feels about `to` in the model's brain.
    void feel(const core::Uuid& from, const core::Uuid& to, double affinity) {
        model->perform([=](episodes::HouseholdEngine& engine) {
            // Feelings run one way, so only the `from` side changes. A pair without a relationship
            // is passed over silently.
            for (auto& r : engine.brain.household.relationships)
                if (r.from == from && r.to == to) r.affinity = affinity;
            return episodes::EngineEvents{};
        });
        settle();
    }
};

TEST(GroupLifeBridge, AFinishedProjectDrawsTheBuildersFriendsFromTheBrain) {
    GroupLifeBridge f;
    f.feel(f.id(1), f.id(0), 45);
    f.feel(f.id(2), f.id(0), 60);
    const core::Uuid project = core::Uuid::random();
    f.send(stage::report::ProjectFinished{project, f.id(0), "snowman"});
    // Moving to the latest time a crowd may come keeps the test independent of the exact delay.
    f.advance(WindowProjects::crowdLatest);
    ASSERT_EQ(f.crowds.arrivals.size(), 1u);
    EXPECT_EQ(f.crowds.arrivals[0].project, project);
    // Friends both: nobody comes to spoil it, and the warmer friend comes first.
    EXPECT_EQ(f.crowds.arrivals[0].admirers, (std::vector<core::Uuid>{f.id(2), f.id(1)}));
    EXPECT_FALSE(f.crowds.arrivals[0].hater);
}

TEST(GroupLifeBridge, APetThrownOntoAnotherLeavesItAMemory) {
    GroupLifeBridge f;
    f.feel(f.id(1), f.id(0), 0);
    f.send(stage::report::Bonked{f.id(0), f.id(1)});
    f.settle();
    const auto& memories = f.household().memories;
    // The stored text keeps its {b} unfilled, so it can be searched for as it stands. The pet that
    // was hit owns the memory, and `params` says that b is the one thrown.
    const auto bonk = std::ranges::find(memories, std::string("{b} fell out of the sky onto me."), &brain::Memory::templateText);
    ASSERT_NE(bonk, memories.end());
    EXPECT_EQ(bonk->owner, f.id(1));
    EXPECT_EQ(bonk->params.at("b"), brain::Memory::petParam(f.id(0)));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
