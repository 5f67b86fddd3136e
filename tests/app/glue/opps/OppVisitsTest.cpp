/*
 * Checks the visitors that turn up to bother the pets: when one may come, what plan the stage
 * receives and what the brain hears afterwards. oppTick() rolls the chance each minute, while
 * sendOpp() builds a plan directly and hands it to the stage. The visit ends through oppEnded(),
 * called by the test or reached through a stage report. Fakes record plans, inputs, spoken lines
 * and roars, and timed jobs wait until a test runs them.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FakeStageFeatureSurroundings.hpp"
#include "app/glue/opps/OppVisits.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/BrainInput.hpp"
#include "stage/reports/SceneReports.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Stores each plan before answering, so a test can inspect what was sent whatever the answer is.
struct VisitorStage final : stage::StageOpps {
    bool accepts = true;
    std::vector<stage::OppPlan> plans;
    bool oppArrives(const stage::OppPlan& plan) override {
        plans.push_back(plan);
        return accepts;
    }
};

// The household's pets out are on the stage, each drawn by its id and name.
struct HouseholdCast final : CastPresence {
    // A reference, so pets added after construction are seen too; the household has to outlive
    // this cast.
    const brain::Household& household;
    explicit HouseholdCast(const brain::Household& household) : household(household) {}
    std::vector<brain::Pet> onStageZida() const override { return household.outZida(); }
    stage::StagePet stagePet(const brain::Pet& pet) const override {
        return {.id = pet.id, .name = pet.name};
    }
    void callEveryoneIn(double /*seconds*/) override {}
    void endCallIn() override {}
};

// Many members are references into doors and around, so a test can change a setting or read a
// result by a short name. The order matters: doors comes before the references to it, and visits
// comes last because it takes most of the others.
struct Visits {
    FakeDoors doors;
    brain::testing::BrainFixture& f = doors.f;
    VisitorStage stage;
    // A fixed seed keeps the plans the same from run to run.
    core::PCG32 rng = core::PCG32::seeded(1, 0);
    bool& oppsOn = doors.settings.opps;
    bool& busy = doors.busy; // the user may not be disturbed
    std::optional<core::Date>& lastOppAt = doors.settings.lastOppAt;
    double draw = 0;
    std::vector<brain::BrainInput>& acted = doors.acted;
    std::vector<std::pair<core::Uuid, std::string>>& spoken = doors.spoken;
    // The drop-ins, the dialogue, the sound gates and the stage's time: every line is its key with
    // "!", and the jobs asked for wait until the test runs them.
    FakeStageFeatureSurroundings around;
    std::vector<std::pair<double, std::function<void()>>>& later = around.jobs;
    int& roars = around.roars;
    stage::StageReports reports;
    HouseholdCast cast{f.brain.household};
    OppVisits visits{doors.doors(), stage,
                     reports,       rng,
                     cast,          UniformDraw([this] { return draw; }),
                     around};

    // On day 1 no visitor may come, so tests start on day 2.
    Visits() { f.brain.household.day = 2; }
};

TEST(OppVisits, TheMinuteJobWaitsForItsConditions) {
    Visits v;
    v.f.add("Miso");
    EXPECT_TRUE(v.visits.mayVisit()) << "with no visitor yet the quiet time is over at once";
    v.oppsOn = false;
    EXPECT_FALSE(v.visits.mayVisit());
    v.oppsOn = true;
    v.f.brain.household.day = 1;
    EXPECT_FALSE(v.visits.mayVisit());
    v.f.brain.household.day = 2;
    v.busy = true;
    EXPECT_FALSE(v.visits.mayVisit());
    v.busy = false;

    // Normal chaos: two quiet hours.
    v.lastOppAt = v.f.clock->now().adding(-(2 * 3600 - 60));
    EXPECT_FALSE(v.visits.mayVisit());
    // Exactly 7200 seconds is enough: the end of the quiet time counts as over.
    v.lastOppAt = v.f.clock->now().adding(-2 * 3600);
    EXPECT_TRUE(v.visits.mayVisit());
}

TEST(OppVisits, NobodyOutMeansNoVisitor) {
    Visits v;
    EXPECT_FALSE(v.visits.mayVisit());
    v.visits.sendOpp();
    EXPECT_TRUE(v.stage.plans.empty());
    // Without this rule a visit that did not happen would start the quiet time and hold back the
    // next one.
    EXPECT_FALSE(v.lastOppAt) << "no pet on the stage writes no time";
}

TEST(OppVisits, TheChancePerMinuteFollowsTheChaosLevel) {
    Visits v;
    v.f.add("Miso");
    v.f.brain.household.chaos = brain::ChaosLevel::unhinged; // 1 in 80
    // The draw must lie below the chance, so a draw of exactly 1/80 = 0.0125 brings nobody and one
    // just under it does. The failed roll also leaves the quiet time unstarted, or the second tick
    // at the same moment would be refused.
    v.draw = 1.0 / 80;
    v.visits.oppTick();
    EXPECT_TRUE(v.stage.plans.empty());
    v.draw = 1.0 / 80 - 1e-9;
    v.visits.oppTick();
    EXPECT_EQ(v.stage.plans.size(), 1u);
}

TEST(OppVisits, APlanNamesTargetBraveAndTimidAndArrivesWithARoar) {
    Visits v;
    const auto miso = v.f.add("Miso");
    // Has a brave and a timid trait at once, to show that a pet lands in one of the two sets and
    // not in both.
    const auto rex = v.f.add("Rex", {"proud", "shy"});
    const auto pip = v.f.add("Pip", {"anxious"});
    v.visits.sendOpp(content::OppKind::fox, stage::OppTrick::snack);
    ASSERT_EQ(v.stage.plans.size(), 1u);
    const auto& plan = v.stage.plans[0];
    EXPECT_EQ(plan.target, miso);
    EXPECT_EQ(plan.brave, std::set<core::Uuid>{rex}) << "brave wins over timid";
    EXPECT_EQ(plan.timid, std::set<core::Uuid>{pip});
    // The plan carries finished lines, not keys; the "!" is added by the fake dialogue.
    EXPECT_EQ(plan.arriveLine, "opp.arrive.fox!");
    EXPECT_EQ(plan.shooedLine, "opp.shooed!");
    EXPECT_FALSE(plan.disguise);
    // Without a disguise the visitor counts as here, and roars, as soon as it is sent.
    EXPECT_EQ(v.visits.oppHere(), content::OppKind::fox);
    EXPECT_EQ(v.roars, 1);
    EXPECT_EQ(v.lastOppAt, v.f.clock->now());
}

TEST(OppVisits, AnImposterArrivesSilentlyUntilRevealed) {
    Visits v;
    v.f.add("Miso");
    v.visits.sendOpp(content::OppKind::lion, stage::OppTrick::imposter);
    const auto& plan = v.stage.plans.at(0);
    ASSERT_TRUE(plan.disguise);
    // No pet is at home for the visitor to pose as, so it gets a stranger's name.
    EXPECT_EQ(plan.disguise->name, "Biscuit") << "every pet is out: a stranger comes";
    EXPECT_EQ(plan.disguise->mood, core::Mood::happy);
    EXPECT_EQ(plan.arriveLine, "imposter.hello!");
    EXPECT_EQ(plan.revealLine, "imposter.reveal!");
    // While the disguise holds, neither the visitor's presence nor its roar may give it away; both
    // wait for the reveal.
    EXPECT_FALSE(v.visits.oppHere());
    EXPECT_EQ(v.roars, 0);
    v.visits.stageOppRevealed(content::OppKind::lion);
    EXPECT_EQ(v.visits.oppHere(), content::OppKind::lion);
    EXPECT_EQ(v.roars, 1);
}

TEST(OppVisits, AVisitorThatLeftSendsNothingToTheBrain) {
    Visits v;
    const auto miso = v.f.add("Miso");
    // Puts a visitor in place without a plan, so there is something for the end to clear.
    v.visits.stageOppRevealed(content::OppKind::bull);
    // The outcome "left" clears the visitor but is not news for the brain and brings no line.
    v.visits.oppEnded({.kind = content::OppKind::bull, .outcome = "left"});
    EXPECT_FALSE(v.visits.oppHere());
    EXPECT_TRUE(v.acted.empty());
    EXPECT_TRUE(v.later.empty());

    v.visits.oppEnded({.kind = content::OppKind::bull, .trick = stage::OppTrick::paws, .outcome = "shooed"});
    ASSERT_EQ(v.later.size(), 1u);
    EXPECT_EQ(v.later[0].first, 0.8);
    // Runs the waiting job by hand. The line is spoken 0.8 seconds after the end by a pet on the
    // stage, here the one there is.
    v.later[0].second();
    EXPECT_EQ(v.spoken, (std::vector<std::pair<core::Uuid, std::string>>{{miso, "opp.gone"}}));
    ASSERT_EQ(v.acted.size(), 1u);
    const auto* visit = v.acted[0].as<brain::input::OppVisit>();
    ASSERT_TRUE(visit);
    // The trick reaches the brain as text, not as the stage's enum value.
    EXPECT_EQ(visit->visit.trick, "paws");

    // With a scare summary the brain gets an OppScare input in place of an OppVisit, and the
    // outcome "bored" adds no second job.
    v.visits.oppEnded({.outcome = "bored", .scare = stage::OppScareSummary{}});
    EXPECT_EQ(v.later.size(), 1u) << "only an answered visitor brings the line";
    EXPECT_TRUE(v.acted.back().as<brain::input::OppScare>()) << "a scare is reported as one";
}

TEST(OppVisits, AChaseAmongSeveralPetsBringsTheBrainsScareAndItsFirstVictimIsTheTarget) {
    Visits v;
    const std::vector<core::Uuid> pets{v.f.add("Miso"), v.f.add("Rex", {"loyal"}), v.f.add("Pip", {"shy"})};
    // The two numbers ask for two victims and a group of two.
    v.visits.sendOpp(content::OppKind::tiger, stage::OppTrick::chase, std::nullopt, 2, 2);
    // Refers into the plans vector, which may move when another plan is added, so it is read
    // before the next sendOpp().
    const auto& plan = v.stage.plans.at(0);
    ASSERT_TRUE(plan.scare);
    EXPECT_EQ(plan.scare->opp, content::OppKind::tiger);
    EXPECT_EQ(plan.target, plan.scare->victim);
    EXPECT_EQ(plan.scare->victims().size(), 2u);
    EXPECT_EQ(plan.scare->group().size(), 2u);
    // Three pets less the first victim make two roles, so the second victim holds one as well.
    EXPECT_EQ(plan.scare->roles.size(), 2u) << "everyone but the first victim takes a part";

    // A lone pet is chased without a scare, and every pet chased yesterday is left alone.
    Visits lone;
    lone.f.add("Miso");
    lone.visits.sendOpp(content::OppKind::tiger, stage::OppTrick::chase);
    EXPECT_FALSE(lone.stage.plans.at(0).scare);
    auto& record = v.f.brain.household.lastOpp.emplace();
    record.victimDays.emplace();
    // Days are stored as a list under the pet's id as text. The household is on day 2, so day 1
    // marks each pet as chased yesterday.
    for (const auto& pet : pets) (*record.victimDays)[pet.text()] = {v.f.brain.household.day - 1};
    // Comes straight after the first visit with the clock unmoved: sendOpp() does not wait for the
    // quiet time. The visitor still comes, just without a scare.
    v.visits.sendOpp(content::OppKind::tiger, stage::OppTrick::chase);
    EXPECT_FALSE(v.stage.plans.at(1).scare);
}

TEST(OppVisits, TheStageAskingForAScareAmongPetsGetsTheBrainsPlanOrNoneForALonePet) {
    Visits v;
    const std::vector<core::Uuid> pets{v.f.add("Miso"), v.f.add("Rex"), v.f.add("Pip")};
    // The question is answered by OppVisits through the reports object it was built with. The
    // victim must be one of the pets named in the question, and a single pet gives no plan.
    const auto plan = v.reports.ask(stage::ask::ScarePlan{.kind = content::OppKind::lion, .pets = pets});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->opp, content::OppKind::lion);
    EXPECT_TRUE(std::ranges::count(pets, plan->victim));
    EXPECT_FALSE(v.reports.ask(stage::ask::ScarePlan{.kind = content::OppKind::lion, .pets = {pets.front()}}));
}

TEST(OppVisits, ShooedWithNobodyOutStillTellsTheBrain) {
    Visits v;
    v.visits.oppEnded({.outcome = "sprayed"});
    // There is no pet to speak the line, so no job is queued, but the brain still hears about the
    // visit.
    EXPECT_TRUE(v.later.empty());
    EXPECT_EQ(v.acted.size(), 1u);
}

TEST(OppVisits, TheStageReportsTheEndOfAVisitToTheBrain) {
    Visits v;
    const auto miso = v.f.add("Miso");
    v.visits.stageOppRevealed(content::OppKind::trex);
    // Sent as a report, so this covers the path from the stage to oppEnded() as well as its
    // result.
    v.reports.send(stage::report::OppEnded{{.kind = content::OppKind::trex,
                                            .trick = stage::OppTrick::spot,
                                            .victim = miso,
                                            .outcome = "bored",
                                            .disguise = "Bo"}});
    EXPECT_FALSE(v.visits.oppHere());
    ASSERT_EQ(v.acted.size(), 1u);
    const auto* visit = v.acted[0].as<brain::input::OppVisit>();
    ASSERT_TRUE(visit);
    // Compares the whole record, so a field lost on the way to the brain would show. The trick is
    // again turned into its text, "spot".
    EXPECT_EQ(visit->visit, (brain::OppVisit{.opp = content::OppKind::trex, .trick = "spot", .victim = miso,
                                             .outcome = "bored", .disguise = "Bo"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
