/*
 * Carries the stage's reports about projects and windows to the brain, and sends crowds back to
 * the stage. The constructor registers the handlers; visits and defences become brain inputs at
 * once, while a finished project can lead to a crowd that arrives some seconds later. Such a
 * delayed call captures a weak pointer to alive_ and checks it before using `this`, because the
 * clock may fire after this object is gone.
 */
#include "app/glue/projects/WindowProjects.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/life/visits/ProjectCrowd.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/reports/NeighbourReports.hpp"

#include <utility>

namespace kobble::app {

WindowProjects::WindowProjects(const Doors& doors, std::shared_ptr<GroupLife> groupLife,
                               stage::StageReports& reports, stage::StageHooks& hooks,
                               stage::StageClock& clock, StageCast& cast, DropIns& dropIns,
                               core::PCG32& behaviorRNG, std::optional<UniformDraw> draw)
    : doors_(doors), groupLife_(std::move(groupLife)), hooks_(hooks),
      clock_(clock), cast_(cast), dropIns_(dropIns), behaviorRNG_(behaviorRNG), draw_(UniformDraw::givenOr(std::move(draw), doors.draws)) {
    hearings_.push_back(reports.on<stage::report::ProjectFinished>(
        [this](const auto& r) { stageProjectFinished(r.project, r.builder, r.kind); }));
    hearings_.push_back(reports.on<stage::report::ProjectVisited>(
        [this](const auto& r) { stageProjectVisited(r.builder, r.visitor, r.kind, r.wrecked); }));
    hearings_.push_back(reports.on<stage::report::ProjectDefended>(
        [this](const auto& r) { stageProjectDefended(r.builder, r.defenders, r.vandal, r.kind); }));
    hearings_.push_back(
        reports.on<stage::report::ProjectsChanged>([this](const auto& r) { stageProjectsChanged(r.remaining); }));
    hearings_.push_back(
        reports.on<stage::report::WindowDefended>([this](const auto& r) { stageWindowDefended(r.owner, r.intruder); }));
    hearings_.push_back(reports.answer<stage::ask::WindowWelcome>(
        [this](const auto& q) { return stageWindowWelcome(q.owner, q.visitor); }));
}

const brain::Household& WindowProjects::household() const { return doors_.household.brain().household; }

std::string WindowProjects::projectName(const std::string& kind) const {
    return hooks_.projects().projectKindName(kind).value_or(kind);
}

void WindowProjects::stageProjectFinished(const core::Uuid& project, const core::Uuid& builder, const std::string&) {
    // Reading the request also clears it, so it serves one project only. It comes before the
    // blocked check, so a requested crowd arrives even at times when an ordinary one is held back.
    if (const auto asked = std::exchange(debugCrowd_, std::nullopt)) {
        std::weak_ptr<int> alive = alive_;
        clock_.after(debugCrowdDelay, [this, alive, crowd = *asked] {
            if (!alive.expired()) hooks_.projects().debugCrowd(crowd.admirers, crowd.hater);
        });
        return;
    }
    // While the desktop is blocked the project gets no crowd at all; it is not kept for later.
    if (doors_.desktop.blocked(doors_.desktop.snapshot())) return;
    std::vector<core::Uuid> among;
    for (const auto& pet : cast_.onStageZida())
        if (pet.id != builder) among.push_back(pet.id);
    // Drawn before it is known whether a pet must be fetched, so the draw is used up even when
    // fetchedCrowdDelay replaces it. Moving it would shift the results of later draws.
    double delay = draw_.between(crowdSoonest, crowdLatest);
    const bool dropInsOn = doors_.household.settings().dropIns != AppSettings::DropInRate::off;
    // A pet is fetched only when nobody but the builder is on stage, the setting allows drop-ins
    // and none is under way.
    if (among.empty() && dropInsOn && cast_.dropIns.empty()) {
        std::vector<brain::Pet> home;
        for (const auto& pet : household().zida)
            if (pet.status.is<brain::PetStatus::Home>() && !pet.isStray && pet.id != builder) home.push_back(pet);
        if (!home.empty()) {
            // The pick needs a list that is not empty, which the test above ensures. With three
            // pets at home it chooses index 0, 1 or 2.
            const brain::Pet fetched = home[draw_.pick(home.size())];
            dropIns_.startDropIn(fetched, false);
            among = {fetched.id};
            // The fetched pet gets 6 seconds, more than the longest ordinary wait of 5, as it has
            // yet to come out.
            delay = fetchedCrowdDelay;
        }
    }
    // Reached with an empty `among` too, when nobody could be fetched; whether a crowd forms is
    // for groupLife_ to say.
    sendProjectCrowd(project, builder, among, delay);
}

void WindowProjects::sendProjectCrowd(const core::Uuid& project, const core::Uuid& builder,
                                      const std::vector<core::Uuid>& among, double delay) {
    // The crowd is chosen now, from the household as it stands, and only its arrival waits for
    // `delay`. No value means nobody comes, and nothing is scheduled.
    auto crowd = groupLife_->projectCrowd(doors_.household.brain(), builder, among, behaviorRNG_);
    if (!crowd) return;
    std::weak_ptr<int> alive = alive_;
    clock_.after(delay, [this, alive, project, crowd = *std::move(crowd)] {
        if (!alive.expired()) hooks_.projects().projectCrowdArrives(project, crowd.admirers, crowd.hater);
    });
}

void WindowProjects::stageProjectVisited(const core::Uuid& builder, const core::Uuid& visitor,
                                         const std::string& kind, bool wrecked) {
    // The brain is given the project's name, not the stage's id for its kind.
    const std::string project = projectName(kind);
    if (wrecked)
        doors_.changes.act(brain::BrainInput{brain::input::ProjectWrecked{builder, visitor, project}});
    else
        doors_.changes.act(brain::BrainInput{brain::input::ProjectAdmired{builder, visitor, project}});
}

void WindowProjects::stageProjectDefended(const core::Uuid& builder, const std::vector<core::Uuid>& defenders,
                                          const core::Uuid& vandal, const std::string& kind) {
    doors_.changes.act(brain::BrainInput{brain::input::ProjectDefended{builder, defenders, vandal, projectName(kind)}});
}

void WindowProjects::stageWindowDefended(const core::Uuid& owner, const core::Uuid& intruder) {
    doors_.changes.act(brain::BrainInput{brain::input::WindowDefended{owner, intruder}});
}

brain::WindowWelcome WindowProjects::stageWindowWelcome(const core::Uuid& owner, const core::Uuid& visitor) const {
    return GroupLife::windowWelcome(household(), owner, visitor);
}

void WindowProjects::stageProjectsChanged(int count) {
    // The report carries the number that remain, so it replaces the old count and is not added to
    // it.
    buildCount_ = count;
}

} // namespace kobble::app
