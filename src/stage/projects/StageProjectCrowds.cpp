#include "scene/graph/Action.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/reports/NeighbourReports.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <numbers>

namespace kobble::stage {

namespace {

constexpr double crowdSeconds = 20;   // the project is busy while its crowd looks
constexpr double haterDelay = 6;      // the hater sneaks up once the admirers stand there
constexpr double wreckedSeconds = 3;  // the pieces lie there before the project goes
constexpr double reach = 1.2;         // in pet sizes, from the project's middle
constexpr double chaseReach = 2.5;    // fans this close to the wreck join the chase
constexpr double faceOffSeconds = 1;

} // namespace

void StageProjectsLive::projectCrowdArrives(const core::Uuid& project, const std::vector<core::Uuid>& admirers,
                                            const std::optional<core::Uuid>& hater) {
    const auto found = projects_.find(project);
    if (found == projects_.end() || found->second.wrecked || found->second.visited) return;
    ProjectRun& run = found->second;
    const Surface* surface = controller_.surfaceByID(run.surfaceID);
    if (!surface) return;
    run.visited = true;
    run.busyUntil = now().adding(crowdSeconds);
    const double s = size();
    int placed = 0;
    for (const auto& id : admirers) {
        PetActor* admirer = controller_.actor(id);
        if (!admirer || id == run.builder || !canJoinProject(*admirer, now())) continue;
        const double side = placed % 2 == 0 ? -1 : 1;
        const double x = surface->clamp(run.x + side * (0.9 + 0.5 * (placed / 2)) * s, 0.4 * s);
        ++placed;
        std::weak_ptr<int> alive = alive_;
        world_.go(*admirer, *surface, x, std::nullopt, [this, alive, project, id] {
            if (!alive.expired()) admire(project, id);
        });
    }
    if (hater && *hater != run.builder)
        later(haterDelay, [project, id = *hater](StageProjectsLive& self) { self.sneakUp(project, id); });
}

void StageProjectsLive::admire(const core::Uuid& project, const core::Uuid& admirer) {
    const auto found = projects_.find(project);
    PetActor* pet = controller_.actor(admirer);
    if (found == projects_.end() || found->second.wrecked || !pet ||
        !isAtProject(*pet, found->second, reach, size()))
        return;
    pet->face(found->second.x);
    pet->setPose(core::Pose::clap, now());
    controller_.emote(admirer, core::Mood::love, 3);
    pet->mode = mode::Sitting{now().adding(6)};
    controller_.reports.send(report::ProjectVisited{found->second.builder, admirer, found->second.kind, false});
}

void StageProjectsLive::sneakUp(const core::Uuid& project, const core::Uuid& hater) {
    const auto found = projects_.find(project);
    PetActor* pet = controller_.actor(hater);
    if (found == projects_.end() || found->second.wrecked || !pet || !canJoinProject(*pet, now())) return;
    const Surface* surface = controller_.surfaceByID(found->second.surfaceID);
    if (!surface) return;
    found->second.busyUntil = std::max(found->second.busyUntil, now().adding(crowdSeconds));
    controller_.reports.send(report::Speak{hater, brain::LineRequest{.key = "project.hater.arrive"}});
    const double x = surface->clamp(found->second.x + 0.9 * size(), 0.4 * size());
    std::weak_ptr<int> alive = alive_;
    world_.go(*pet, *surface, x, std::nullopt, [this, alive, project, hater] {
        if (!alive.expired()) wreck(project, hater);
    });
}

void StageProjectsLive::wreck(const core::Uuid& project, const core::Uuid& hater) {
    const auto found = projects_.find(project);
    PetActor* pet = controller_.actor(hater);
    if (found == projects_.end() || found->second.wrecked || !pet ||
        !isAtProject(*pet, found->second, reach, size()))
        return;
    ProjectRun& run = found->second;
    run.wrecked = true;
    run.hovered = false;
    const double s = size();
    // The pieces fly apart and tumble; the last of them fades as the project goes.
    for (const auto& piece : run.node->children()) {
        piece->removeAllActions();
        const double dx = random_.uniform(-0.8, 0.8) * s;
        const double spin = random_.uniform(-1.0, 1.0) * std::numbers::pi;
        piece->run(scene::Action::group({scene::Action::moveBy(dx, 0.1 * s, 0.35),
                                         scene::Action::rotateBy(spin, 0.35)}));
    }
    pet->face(run.x);
    pet->setPose(core::Pose::fight, now());
    pet->mode = mode::Sitting{now().adding(4)};
    controller_.reports.send(report::Sound{audio::SoundEffect::thump});
    controller_.reports.send(report::Speak{hater, brain::LineRequest{.key = "project.wreck"}});
    if (PetActor* builder = controller_.actor(run.builder); builder && !builder->hidden) {
        controller_.emote(run.builder, core::Mood::sad, 5);
        controller_.reports.send(report::Speak{run.builder, brain::LineRequest{.key = "project.wrecked"}});
    }
    controller_.reports.send(report::ProjectVisited{run.builder, hater, run.kind, true});
    run.busyUntil = now().adding(wreckedSeconds);
    later(wreckedSeconds, [project](StageProjectsLive& self) { self.removeProject(project); });

    // The builder and the fans still standing there go after the vandal once they have faced it.
    std::vector<core::Uuid> chasers;
    PetActor* builder = controller_.actor(run.builder);
    if (builder && canJoinProject(*builder, now())) chasers.push_back(run.builder);
    for (const auto& [id, actor] : controller_.actors())
        if (id != hater && id != run.builder && canJoinProject(*actor, now()) &&
            isAtProject(*actor, run, chaseReach, s))
            chasers.push_back(id);
    later(faceOffSeconds, [hater, chasers, wreck = Wreck{run.id, run.builder, run.kind, run.x}](StageProjectsLive& self) {
        self.startWreckChase(hater, chasers, wreck);
    });
}

} // namespace kobble::stage
