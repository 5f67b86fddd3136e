#include "app/fixtures/FakeDoors.hpp"
#include "app/glue/bystanders/Bystanders.hpp"
#include "brain/mind/BrainInput.hpp"
#include "stage/trouble/TroubleReports.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Plans one glance per candidate and names the first as caller, drawing once each time.
Bystanders::Planners drawingPlanners() {
    return {.plans = [](const brain::Brain&, const brain::Trouble&, const std::vector<core::Uuid>& among,
                        core::PCG32& rng) {
                // Drawn before the candidates are looked at, so even an empty list would move the
                // generator.
                rng.next();
                std::vector<brain::BystanderPlan> plans;
                for (const auto& pet : among)
                    plans.push_back({.pet = pet});
                return plans;
            },
            .caller = [](const brain::Brain&, const brain::Trouble&, const std::vector<core::Uuid>& among,
                         core::PCG32& rng) {
                rng.next();
                // front() needs a candidate; an empty list names no caller.
                return among.empty() ? std::nullopt : std::optional(among.front());
            }};
}

// The order of members matters: f, acted and spoken refer into doors, and bystanders is built from
// doors, reports and rng, so it comes last. It draws from this very rng, which lets a test see its
// draws. The fixed seed gives each test the same sequence.
struct Onlookers {
    FakeDoors doors;
    brain::testing::BrainFixture& f = doors.f;
    core::PCG32 rng = core::PCG32::seeded(7, 0);
    std::vector<brain::BrainInput>& acted = doors.acted;
    std::vector<std::tuple<core::Uuid, std::string, double>>& spoken = doors.loudLines;
    stage::StageReports reports;
    Bystanders bystanders{doors.doors(), reports, rng, drawingPlanners()};
};

TEST(Bystanders, AHouseholdWithoutPetsPlansNothingAndDrawsNothing) {
    Onlookers o;
    // A copy of the generator's state, compared later to see whether anything was drawn.
    const auto before = o.rng;
    // The list does hold a candidate, so the empty answers come from the empty household. The
    // planners are not even called, or the generator would have moved.
    const std::vector<core::Uuid> among{core::Uuid::random()};
    EXPECT_TRUE(o.bystanders.stageBystanderPlans({}, among).empty());
    EXPECT_EQ(o.bystanders.stageBystanderCaller({}, among), std::nullopt);
    EXPECT_EQ(o.rng, before);

    const auto miso = o.f.add("Miso");
    EXPECT_EQ(o.bystanders.stageBystanderPlans({}, {miso}).size(), 1u);
    EXPECT_EQ(o.bystanders.stageBystanderCaller({}, {miso}), miso);
    EXPECT_NE(o.rng, before) << "each question advances the behaviour generator";
}

TEST(Bystanders, ReportsGoToTheBrainAndCallOutsAreLoud) {
    Onlookers o;
    const auto miso = o.f.add("Miso");
    const brain::Trouble trouble{.kind = brain::TroubleKind::fight, .culprit = miso, .victim = core::Uuid::random()};
    const std::vector<brain::BystanderAct> acts{{.pet = miso, .move = brain::BystanderMove::film}};
    o.bystanders.stageBystandersActed(trouble, acts);
    o.bystanders.stageBystanderCall(trouble, miso);
    EXPECT_EQ(o.acted, (std::vector<brain::BrainInput>{brain::BrainInput{brain::input::BystandersActed{trouble, acts}},
                                                        brain::BrainInput{brain::input::BystanderCall{trouble, miso}}}));
    // A call-out is spoken through the door for loud lines at 0.65.
    o.bystanders.stageCallOut(miso, {"bystander.callout", {}});
    EXPECT_EQ(o.spoken, (std::vector<std::tuple<core::Uuid, std::string, double>>{{miso, "bystander.callout", 0.65}}));
}

TEST(Bystanders, TheStageAsksAndTellsThroughItsReports) {
    Onlookers o;
    const auto miso = o.f.add("Miso"), pip = o.f.add("Pip");
    const brain::Trouble trouble{.kind = brain::TroubleKind::chase, .culprit = pip, .victim = core::Uuid::random()};
    // Nothing here connects the two sides: giving reports to the constructor of Bystanders is
    // enough for questions and reports to reach it.
    const auto plans = o.reports.ask(stage::ask::BystanderPlans{trouble, {miso}});
    EXPECT_EQ(plans, std::vector<brain::BystanderPlan>{{.pet = miso}});
    EXPECT_EQ(o.reports.ask(stage::ask::BystanderCaller{trouble, {miso, pip}}), miso);
    const std::vector<brain::BystanderAct> acts{{.pet = miso, .move = brain::BystanderMove::duck}};
    o.reports.send(stage::report::BystandersActed{trouble, acts});
    o.reports.send(stage::report::BystanderCall{trouble, miso});
    EXPECT_EQ(o.acted, (std::vector<brain::BrainInput>{brain::BrainInput{brain::input::BystandersActed{trouble, acts}},
                                                        brain::BrainInput{brain::input::BystanderCall{trouble, miso}}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
