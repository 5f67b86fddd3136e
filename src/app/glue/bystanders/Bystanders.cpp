/*
 * Links trouble on the stage with the household's brain. The stage's questions, who plans what and
 * who calls, are answered at once from a read of the brain, through the planners. Reports of what
 * was done go back as brain inputs through the changes door, and call-outs go to the voice door.
 */
#include "app/glue/bystanders/Bystanders.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/opps/Opps.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/trouble/TroubleReports.hpp"

namespace kobble::app {

Bystanders::Planners Bystanders::Planners::household() {
    return {.plans = &brain::opps::bystanderPlans, .caller = &brain::opps::policeCaller};
}

Bystanders::Bystanders(const Doors& doors, stage::StageReports& reports, core::PCG32& behaviorRNG, Planners planners)
    : doors_(doors), behaviorRNG_(behaviorRNG), planners_(planners) {
    // The callbacks hold this, so the object must stay at one address while hearings_ lives;
    // StageFeatures keeps it on the heap behind a pointer.
    hearings_.push_back(reports.on<stage::report::CallOut>([this](const auto& r) { stageCallOut(r.pet, r.line); }));
    hearings_.push_back(reports.answer<stage::ask::BystanderPlans>(
        [this](const auto& q) { return stageBystanderPlans(q.trouble, q.among); }));
    hearings_.push_back(reports.answer<stage::ask::BystanderCaller>(
        [this](const auto& q) { return stageBystanderCaller(q.trouble, q.among); }));
    hearings_.push_back(reports.on<stage::report::BystandersActed>(
        [this](const auto& r) { stageBystandersActed(r.trouble, r.acts); }));
    hearings_.push_back(
        reports.on<stage::report::BystanderCall>([this](const auto& r) { stageBystanderCall(r.trouble, r.reporter); }));
}

std::vector<brain::BystanderPlan> Bystanders::stageBystanderPlans(const brain::Trouble& trouble,
                                                           const std::vector<core::Uuid>& among) {
    const auto& brain = doors_.household.brain();
    // An empty household answers before the planner runs, so the question takes no draw and the
    // shared random sequence stays where it was.
    if (brain.household.zida.empty()) return {};
    return planners_.plans(brain, trouble, among, behaviorRNG_);
}

std::optional<core::Uuid> Bystanders::stageBystanderCaller(const brain::Trouble& trouble,
                                                           const std::vector<core::Uuid>& among) {
    const auto& brain = doors_.household.brain();
    // The same guard as for the plans; nullopt tells the stage that nobody calls.
    if (brain.household.zida.empty()) return std::nullopt;
    return planners_.caller(brain, trouble, among, behaviorRNG_);
}

void Bystanders::stageBystandersActed(const brain::Trouble& trouble, const std::vector<brain::BystanderAct>& acts) {
    doors_.changes.act(brain::BrainInput{brain::input::BystandersActed{trouble, acts}});
}

void Bystanders::stageBystanderCall(const brain::Trouble& trouble, const core::Uuid& reporter) {
    doors_.changes.act(brain::BrainInput{brain::input::BystanderCall{trouble, reporter}});
}

// The stage passes a request, not finished text; the voice door gets it with the pet and a fixed
// loudness of 0.65.
void Bystanders::stageCallOut(const core::Uuid& pet, const brain::LineRequest& line) {
    doors_.voice.speakLine(pet, line, callOutLoudness);
}

} // namespace kobble::app
