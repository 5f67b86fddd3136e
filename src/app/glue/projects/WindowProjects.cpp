#include "app/glue/projects/WindowProjects.hpp"

#include "stage/hooks/StageProjects.hpp"

#include <utility>

namespace kobble::app {

WindowProjects::WindowProjects(AppModel& model, stage::StageHooks& hooks, stage::StageClock& clock, StageCast& cast,
                               DropIns& dropIns, brain::PCG32& behaviorRNG, UniformDraw draw)
    : model_(model), hooks_(hooks), clock_(clock), cast_(cast), dropIns_(dropIns), behaviorRNG_(behaviorRNG),
      draw_(std::move(draw)) {}

std::string WindowProjects::projectName(const std::string& kind) const {
    return hooks_.projects().projectKindName(kind).value_or(kind);
}

void WindowProjects::stageProjectFinished(const core::Uuid& project, const core::Uuid& builder, const std::string&) {
    if (model_.blocked(model_.services().hub->snapshot())) return;
    std::vector<core::Uuid> among;
    for (const auto& pet : cast_.onStageZida())
        if (pet.id != builder) among.push_back(pet.id);
    double delay = draw_.between(crowdSoonest, crowdLatest);
    if (among.empty() && model_.settings().dropIns != AppSettings::DropInRate::off && cast_.dropIns.empty()) {
        std::vector<brain::Pet> home;
        for (const auto& pet : household().zida)
            if (pet.status.is<brain::PetStatus::Home>() && !pet.isStray && pet.id != builder) home.push_back(pet);
        if (!home.empty()) {
            const brain::Pet fetched = home[draw_.pick(home.size())];
            dropIns_.startDropIn(fetched, false);
            among = {fetched.id};
            delay = fetchedCrowdDelay;
        }
    }
    sendProjectCrowd(project, builder, among, delay);
}

void WindowProjects::sendProjectCrowd(const core::Uuid& project, const core::Uuid& builder,
                                      const std::vector<core::Uuid>& among, double delay) {
    auto crowd = model_.services().groupLife->projectCrowd(household(), builder, among, behaviorRNG_);
    if (!crowd) return;
    std::weak_ptr<int> alive = alive_;
    clock_.after(delay, [this, alive, project, crowd = *std::move(crowd)] {
        if (!alive.expired()) hooks_.projects().projectCrowdArrives(project, crowd.admirers, crowd.hater);
    });
}

void WindowProjects::stageProjectVisited(const core::Uuid& builder, const core::Uuid& visitor,
                                         const std::string& kind, bool wrecked) {
    const std::string project = projectName(kind);
    if (wrecked)
        model_.act(brain::BrainInput{brain::input::ProjectWrecked{builder, visitor, project}});
    else
        model_.act(brain::BrainInput{brain::input::ProjectAdmired{builder, visitor, project}});
}

void WindowProjects::stageProjectDefended(const core::Uuid& builder, const std::vector<core::Uuid>& defenders,
                                          const core::Uuid& vandal, const std::string& kind) {
    model_.act(brain::BrainInput{brain::input::ProjectDefended{builder, defenders, vandal, projectName(kind)}});
}

void WindowProjects::stageWindowDefended(const core::Uuid& owner, const core::Uuid& intruder) {
    model_.act(brain::BrainInput{brain::input::WindowDefended{owner, intruder}});
}

brain::WindowWelcome WindowProjects::stageWindowWelcome(const core::Uuid& owner, const core::Uuid& visitor) const {
    return GroupLife::windowWelcome(household(), owner, visitor);
}

void WindowProjects::stageProjectsChanged(int count) {
    buildCount_ = count;
}

} // namespace kobble::app
