#include "scene/graph/Action.hpp"
#include "stage/controller/StageController.hpp"
#include "scene/effects/Effects.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/projects/ProjectWreckArt.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/reports/NeighbourReports.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

constexpr double crowdSeconds = 20;   // the project is busy while its crowd looks
constexpr double haterDelay = 6;      // the hater sneaks up once the admirers stand there
constexpr double reach = 1.2;         // in pet sizes, from the project's middle
constexpr double haterBusySeconds = 40;
constexpr double windUpSeconds = 0.45;
constexpr double wreckedBusySeconds = 30;
constexpr double removalSeconds = 3.2; // the pieces lie there before the project goes
constexpr double faceOffSeconds = 1.2;

// How far from the middle the hater stands, and reaches, in pet sizes.
double haterFactor(std::string_view kind) { return kind == "dominoes" || kind == "ferrisWheel" ? 1.45 : 0.85; }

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
        later(haterDelay, [project, id = *hater, admirers](StageProjectsLive& self) { self.sneakUp(project, id, admirers); });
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

void StageProjectsLive::sneakUp(const core::Uuid& project, const core::Uuid& hater,
                                const std::vector<core::Uuid>& fans) {
    const auto found = projects_.find(project);
    PetActor* pet = controller_.actor(hater);
    if (found == projects_.end() || found->second.wrecked) return;
    ProjectRun& run = found->second;
    const Surface* surface = controller_.surfaceByID(run.surfaceID);
    if (!pet || !surface || !canJoinProject(*pet, now())) {
        run.busyUntil = now();
        return;
    }
    run.busyUntil = now().adding(haterBusySeconds);
    controller_.emote(hater, core::Mood::sus, 4);
    controller_.reports.send(report::Speak{hater, brain::LineRequest{.key = "project.hater.arrive"}});
    // It comes from the side where no fan stands, else from its own side.
    std::vector<double> sides;
    for (const auto& id : fans)
        if (const PetActor* fan = controller_.actor(id)) sides.push_back(run.x > fan->position.x() ? -1 : 1);
    const auto all = [&](double side) { return !sides.empty() && std::ranges::all_of(sides, [&](double d) { return d == side; }); };
    const double side = all(-1) ? 1 : all(1) ? -1 : (run.x > pet->position.x() ? -1 : 1);
    const double factor = haterFactor(run.kind);
    const double speed = std::max(0.6 * pet->pet.walkSpeed, 70.0);
    std::weak_ptr<int> alive = alive_;
    world_.go(*pet, *surface, run.x + side * size() * factor, speed, [this, alive, project, hater, fans] {
        if (!alive.expired()) haterArrives(project, hater, fans);
    });
}

void StageProjectsLive::haterArrives(const core::Uuid& project, const core::Uuid& hater,
                                     const std::vector<core::Uuid>& fans) {
    const auto found = projects_.find(project);
    PetActor* pet = controller_.actor(hater);
    if (found == projects_.end() || found->second.wrecked || !pet) return;
    ProjectRun& run = found->second;
    const double factor = haterFactor(run.kind);
    if (!isAtProject(*pet, run, factor, size())) {
        run.busyUntil = now();
        pet->nextBehavior = now().adding(4);
        return;
    }
    pet->face(run.x);
    std::vector<core::Uuid> watchers{run.builder};
    watchers.insert(watchers.end(), fans.begin(), fans.end());
    for (const auto& id : watchers)
        if (PetActor* watcher = controller_.actor(id); watcher && !watcher->hidden) {
            if (std::abs(watcher->position.x() - pet->position.x()) > 2) watcher->face(pet->position.x());
            controller_.emote(id, core::Mood::sus, 2);
        }
    if (!fans.empty())
        controller_.reports.send(report::Speak{fans.front(), brain::LineRequest{.key = "project.hater.notice"}});
    later(0.8, [project, hater, fans, factor](StageProjectsLive& self) {
        const auto again = self.projects_.find(project);
        PetActor* vandal = self.controller_.actor(hater);
        if (again == self.projects_.end() || !vandal) return;
        if (vandal->hidden || !isAtProject(*vandal, again->second, factor, self.size())) {
            again->second.busyUntil = self.now();
            return;
        }
        self.wreck(project, hater, fans);
    });
}

void StageProjectsLive::wreck(const core::Uuid& project, const core::Uuid& hater, const std::vector<core::Uuid>& fans) {
    PetActor* pet = controller_.actor(hater);
    if (!pet) return;
    pet->mode = mode::Scripted{};
    pet->setPose(core::Pose::fight, now());
    later(windUpSeconds, [project, hater, fans](StageProjectsLive& self) { self.knockOver(project, hater, fans); });
}

void StageProjectsLive::knockOver(const core::Uuid& project, const core::Uuid& hater,
                                  const std::vector<core::Uuid>& fans) {
    const auto found = projects_.find(project);
    if (found == projects_.end() || found->second.wrecked) return;
    ProjectRun& run = found->second;
    const double s = size();
    run.wrecked = true;
    run.hovered = false;
    run.busyUntil = now().adding(wreckedBusySeconds);
    controller_.reports.send(report::Sound{audio::SoundEffect::thump});
    const auto scene = controller_.scene(run.display);
    if (scene) scene::Effects::puff(run.node->position() + QPointF(0, 0.4 * s), scene->effects(), 1.3 * s, "#C9C3D3");
    PetActor* pet = controller_.actor(hater);
    const double vandalX = pet ? pet->position.x() : run.x - 1;
    ProjectWreckArt{.size = s,
                    .reduceMotion = controller_.reduceMotion,
                    .vandalOnLeft = run.x > vandalX,
                    .uniform = [this](double lo, double hi) { return random_.uniform(lo, hi); },
                    .rocketOff = [this] { controller_.reports.send(report::Sound{audio::SoundEffect::whoosh}); }}
        .breakApart(run);
    later(removalSeconds, [project](StageProjectsLive& self) { self.removeProject(project); });
    if (pet) {
        pet->setPose(core::Pose::clap, now());
        controller_.reports.send(report::Speak{hater, brain::LineRequest{.key = "project.wreck"}});
    }
    controller_.reports.send(report::ProjectVisited{run.builder, hater, run.kind, true});

    std::vector<core::Uuid> chasers;
    PetActor* builder = controller_.actor(run.builder);
    if (builder && !builder->hidden &&
        (canJoinProject(*builder, now()) || std::holds_alternative<mode::Scripted>(builder->mode))) {
        builder->mode = mode::Scripted{};
        builder->setPose(core::Pose::standoff, now());
        controller_.emote(run.builder, core::Mood::angry, 8);
        controller_.reports.send(report::Speak{run.builder, brain::LineRequest{.key = "project.wrecked"}});
        chasers.push_back(run.builder);
    }
    for (const auto& id : fans)
        if (PetActor* fan = controller_.actor(id); fan && canJoinProject(*fan, now())) {
            controller_.emote(id, core::Mood::angry, 6);
            chasers.push_back(id);
        }
    const std::optional<core::Uuid> shout = chasers.size() >= 2 ? std::optional(chasers[1])
                                            : chasers.size() == 1 && chasers[0] != run.builder ? std::optional(chasers[0])
                                                                                               : std::nullopt;
    if (shout)
        later(0.6, [id = *shout](StageProjectsLive& self) {
            self.controller_.reports.send(report::Speak{id, brain::LineRequest{.key = "project.chase"}});
        });
    if (chasers.empty() || !controller_.surfaceByID(run.surfaceID)) {
        if (pet) pet->mode = mode::Idle{};
        run.busyUntil = now();
        for (const auto& id : fans)
            if (PetActor* fan = controller_.actor(id)) fan->nextBehavior = now().adding(4);
        return;
    }
    // The lead faces the vandal down before they run.
    later(0.5 + faceOffSeconds, [hater, chasers, wreck = Wreck{run.id, run.builder, run.kind, run.x}](StageProjectsLive& self) {
        self.startWreckChase(hater, chasers, wreck);
    });
}

} // namespace kobble::stage
