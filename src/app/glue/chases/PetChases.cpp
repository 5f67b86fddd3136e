/*
 * Links the stage's chases to the brain in both directions. The stage asks who is friends and who
 * would chase whom, and gets answers from household state; what then happens there comes back as
 * reports and is passed on as brain inputs. stirThingsUp uses the same chase rule to start some
 * action on request, so the stage's own chases and the requested ones agree on who may chase.
 */
#include "app/glue/chases/PetChases.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/reports/NeighbourReports.hpp"

#include <utility>
#include <vector>

namespace kobble::app {

PetChases::PetChases(const Doors& doors, stage::StageController& stage, stage::StageHooks& hooks, std::optional<UniformDraw> draw)
    : doors_(doors), stage_(stage), hooks_(hooks), draw_(UniformDraw::givenOr(std::move(draw), doors.draws)) {
    auto& reports = stage.reports;
    // The handlers capture `this`, so they must not run once this object is gone; the handles
    // returned for them are kept in hearings_.
    hearings_.push_back(reports.answer<stage::ask::AreFriends>([this](const auto& q) { return stageFriends(q.a, q.b); }));
    hearings_.push_back(reports.answer<stage::ask::WouldChase>(
        [this](const auto& q) { return stageWouldChase(q.chaser, q.target); }));
    hearings_.push_back(reports.on<stage::report::InstinctChase>(
        [this](const auto& r) { stageInstinctChase(r.chaser, r.target, r.caught); }));
    hearings_.push_back(
        reports.on<stage::report::Rescued>([this](const auto& r) { stageRescued(r.hero, r.runner, r.chaser); }));
    hearings_.push_back(reports.on<stage::report::Bonked>([this](const auto& r) { stageBonked(r.flung, r.onto); }));
}

const brain::Household& PetChases::household() const { return doors_.household.brain().household; }

bool PetChases::stageFriends(const core::Uuid& a, const core::Uuid& b) const {
    const auto* relation = household().relationship(a, b);
    // Pets with no recorded relationship aren't friends, whereas wouldChase treats that same case
    // as no obstacle to a chase.
    return relation && relation->affinity >= brain::group::bonkFriends;
}

bool PetChases::stageWouldChase(const core::Uuid& chaser, const core::Uuid& target) const {
    const auto* a = household().pet(chaser);
    const auto* b = household().pet(target);
    // An id the household doesn't hold, such as a guest's, gives false on either side.
    return a && b && wouldChase(*a, *b);
}

// The rule has a direction: the instinct is looked up for this chaser and this target, so A may
// chase B without B chasing A. An affinity of exactly noChaseFrom already prevents the chase.
bool PetChases::wouldChase(const brain::Pet& chaser, const brain::Pet& target) const {
    const auto instinct = doors_.household.brain().instinct(chaser, target);
    if (!instinct || !instinct->chases) return false;
    const auto* relation = household().relationship(chaser.id, target.id);
    return !relation || relation->affinity < noChaseFrom;
}

void PetChases::stageInstinctChase(const core::Uuid& chaser, const core::Uuid& target, bool caught) {
    doors_.changes.act(brain::BrainInput{brain::input::InstinctChase{chaser, target, caught}});
}

void PetChases::stageRescued(const core::Uuid& hero, const core::Uuid& runner,
                             const std::optional<core::Uuid>& chaser) {
    doors_.changes.act(brain::BrainInput{brain::input::Rescued{hero, runner, chaser}});
}

void PetChases::stageBonked(const core::Uuid& flung, const core::Uuid& onto) {
    doors_.changes.act(brain::BrainInput{brain::input::Bonked{flung, onto}});
}

bool PetChases::onStage(const core::Uuid& pet) const {
    const auto* actor = stage_.actor(pet);
    // An actor that exists but is hidden doesn't count as being on the stage.
    return actor && !actor->hidden;
}

bool PetChases::stirThingsUp() {
    std::vector<brain::Pet> here;
    for (auto& pet : household().outZida())
        if (onStage(pet.id)) here.push_back(std::move(pet));
    std::vector<std::pair<core::Uuid, core::Uuid>> pairs;
    // Both orders of each pair are tested because the rule isn't symmetric; three pets give six
    // tests.
    for (const auto& a : here)
        for (const auto& b : here)
            if (a.id != b.id && wouldChase(a, b)) pairs.emplace_back(a.id, b.id);
    if (!pairs.empty()) {
        // The draw happens only with at least one pair, so pick is never asked to choose from
        // zero.
        const auto& [chaser, target] = pairs[draw_.pick(pairs.size())];
        if (hooks_.chases().startChase(chaser, target)) return true;
    }
    // Reached when nobody would chase or when the stage refused the drawn pair; no second pair is
    // tried. The result then tells whether a build started.
    return hooks_.projects().startBuildNow();
}

} // namespace kobble::app
