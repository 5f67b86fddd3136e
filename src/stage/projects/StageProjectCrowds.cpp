/*
 * Plays a crowd's visit to a finished project, from admirers walking up to an optional hater who
 * knocks it down. projectCrowdArrives sends each admirer on to admire, and the hater through
 * sneakUp, haterArrives, wreck and knockOver, which leads to a chase or, without chasers, to a
 * quiet end. The steps are joined by delayed or guarded callbacks that carry ids and look things
 * up again, because a pet or the project may be gone by then. `visited` and `wrecked` on the run
 * keep the visit and the fall from happening twice, and `busyUntil` holds the project between
 * steps.
 */
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageTrouble.hpp"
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

constexpr double heldWithHater = 45;   // the project is busy while its crowd looks
constexpr double heldWithoutHater = 12;
constexpr double haterBusySeconds = 40;
// Time the vandal spends in the fight pose before the project falls.
constexpr double windUpSeconds = 0.45;
constexpr double wreckedBusySeconds = 30;
constexpr double removalSeconds = 3.2; // the pieces lie there before the project goes
constexpr double faceOffSeconds = 1.2;
constexpr double quietTroubleSeconds = 4; // with nobody to chase the vandal

// How far from the middle admirers stand, in pet sizes; the wide kinds push them further out. An
// admirer counts as there within this and the reach margin.
double spreadFactor(std::string_view kind) { return kind == "dominoes" || kind == "ferrisWheel" ? 1.6 : 0.95; }

// How far from the middle the hater stands, and reaches, in pet sizes.
double haterFactor(std::string_view kind) { return kind == "dominoes" || kind == "ferrisWheel" ? 1.45 : 0.85; }

} // namespace

// Takes only a finished project that is neither wrecked nor visited. The builder is never part of
// its own crowd, as admirer or as hater.
void StageProjectsLive::projectCrowdArrives(const core::Uuid& project, const std::vector<core::Uuid>& admirers,
                                            const std::optional<core::Uuid>& hater) {
    const auto found = projects_.find(project);
    if (found == projects_.end() || found->second.wrecked || found->second.visited || !found->second.finished) return;
    ProjectRun& run = found->second;
    const Surface* surface = parts_.controller.surfaceByID(run.surfaceID);
    if (!surface) return;
    const auto at = now();
    std::vector<core::Uuid> crowd;
    // The hater is filtered out of the admirers too. When there is no hater the comparison with
    // the empty optional matches nobody, so no admirer is lost.
    for (const auto& id : admirers)
        if (const PetActor* pet = parts_.controller.actor(id);
            pet && id != run.builder && id != hater && canJoinProject(*pet, at))
            crowd.push_back(id);
    std::optional<core::Uuid> vandal;
    if (const PetActor* pet = hater ? parts_.controller.actor(*hater) : nullptr;
        pet && *hater != run.builder && canJoinProject(*pet, at))
        vandal = hater;
    if (crowd.empty() && !vandal) return;

    // Set only once somebody can really come; a crowd in which nobody is free leaves the project
    // open for another visit.
    run.visited = true;
    const double hold = vandal ? heldWithHater : heldWithoutHater;
    run.busyUntil = at.adding(hold);
    if (PetActor* builder = parts_.controller.actor(run.builder)) builder->nextBehavior = at.adding(hold);
    const double s = size();
    const double spread = spreadFactor(run.kind);
    // The first admirer stops on the side it already stands on, so it need not cross the project.
    // `crowd` holds only pets that were just found, which is why the lookup is not checked.
    const double firstSide =
        crowd.empty() || run.x > parts_.controller.actor(crowd.front())->position.x() ? -1 : 1;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        parts_.controller.actor(crowd[i])->nextBehavior = at.adding(hold);
        // Sides alternate: with the project at 500, size 100, a spread of 0.95 and the first pet
        // on the left, the targets are 405, 595, 405 and so on.
        const double x = run.x + (i % 2 == 0 ? firstSide : -firstSide) * s * spread;
        // Admirers set off 1.3 seconds apart. By then the project may be wrecked or the pet busy,
        // so both are checked again.
        later(1.3 * static_cast<double>(i), [project, id = crowd[i], target = *surface, x, i](StageProjectsLive& self) {
            const auto still = self.projects_.find(project);
            PetActor* pet = self.parts_.controller.actor(id);
            if (still == self.projects_.end() || still->second.wrecked || !pet || !canJoinProject(*pet, self.now()))
                return;
            self.parts_.world.go(*pet, target, x, std::nullopt, self.later_.guarded([&self, project, id, i] {
                self.admire(project, id, i == 0);
            }));
        });
    }
    if (vandal) {
        parts_.controller.actor(*vandal)->nextBehavior = at.adding(heldWithHater);
        // The hater sets out 5 seconds after the last admirer: with three of them, the last leaves
        // at 2.6 seconds and the hater at 7.6.
        const double delay = crowd.empty() ? 0.8 : 5 + 1.3 * static_cast<double>(crowd.size() - 1);
        later(delay, [project, id = *vandal, crowd](StageProjectsLive& self) { self.sneakUp(project, id, crowd); });
    }
}

void StageProjectsLive::admire(const core::Uuid& project, const core::Uuid& admirer, bool first) {
    const auto found = projects_.find(project);
    PetActor* pet = parts_.controller.actor(admirer);
    if (found == projects_.end() || found->second.wrecked || !pet) return;
    const ProjectRun& run = found->second;
    const double s = size();
    // A pet that ended up elsewhere gives no applause and is not reported as a visitor.
    if (!isAtProject(*pet, run, spreadFactor(run.kind), s)) return;
    pet->face(run.x);
    pet->setPose(core::Pose::clap, now());
    pet->mode = mode::Sitting{now().adding(6)};
    parts_.controller.emote(admirer, core::Mood::love, 4);
    if (const auto scene = parts_.controller.scene(run.display)) {
        const QPointF at = run.node->position();
        scene::Effects::hearts(at + QPointF(0, 1.3 * s), scene->effects(), s, parts_.controller.reduceMotion);
        // `first` is the first in the crowd's order, not the first to arrive, so a crowd causes at
        // most one flash. The ding belongs to the flash and is left out with it under reduced
        // motion.
        if (first && !parts_.controller.reduceMotion) {
            auto flash = scene::ShapeNode::circle(0.5 * s, {.fill = QColor(Qt::white)});
            // Starts invisible, jumps to 0.85 in 0.05 seconds, fades over 0.35 and then removes
            // itself.
            flash->setAlpha(0);
            flash->setPosition(at + QPointF(0, 0.6 * s));
            scene->effects().addChild(flash);
            flash->run(scene::Action::sequence({scene::Action::fadeAlphaTo(0.85, 0.05), scene::Action::fadeOut(0.35),
                                                scene::Action::removeFromParent()}));
            parts_.controller.reports.send(report::Sound{audio::SoundEffect::ding});
        }
    }
    parts_.controller.reports.send(report::Speak{admirer, brain::LineRequest{.key = "project.admire"}});
    if (parts_.controller.actor(run.builder)) parts_.controller.emote(run.builder, core::Mood::happy, 4);
    // The last value tells an admiring visit, false, from a wrecking one, for which knockOver
    // sends true.
    parts_.controller.reports.send(report::ProjectVisited{run.builder, admirer, run.kind, false});
}

void StageProjectsLive::sneakUp(const core::Uuid& project, const core::Uuid& hater,
                                const std::vector<core::Uuid>& fans) {
    const auto found = projects_.find(project);
    PetActor* pet = parts_.controller.actor(hater);
    if (found == projects_.end() || found->second.wrecked) return;
    ProjectRun& run = found->second;
    const Surface* surface = parts_.controller.surfaceByID(run.surfaceID);
    // If the hater can no longer come, the project is released at once instead of staying busy for
    // the rest of the hold.
    if (!pet || !surface || !canJoinProject(*pet, now())) {
        run.busyUntil = now();
        return;
    }
    // Counts anew from here, replacing what is left of the hold set when the crowd was called.
    run.busyUntil = now().adding(haterBusySeconds);
    parts_.controller.emote(hater, core::Mood::sus, 4);
    parts_.controller.reports.send(report::Speak{hater, brain::LineRequest{.key = "project.hater.arrive"}});
    // It comes from the side where no fan stands, else from its own side.
    std::vector<double> sides;
    for (const auto& id : fans)
        if (const PetActor* fan = parts_.controller.actor(id))
            sides.push_back(run.x > fan->position.x() ? -1 : 1);
    // The check for an empty list matters: all_of is true for no elements, which would always send
    // a hater without fans to the right.
    const auto all = [&](double side) { return !sides.empty() && std::ranges::all_of(sides, [&](double d) { return d == side; }); };
    // -1 is left and 1 is right. With the project at 500 and fans at 405 and 450 both sides are
    // -1, so the hater comes from the right; with fans on both sides it stays on its own.
    const double side = all(-1) ? 1 : all(1) ? -1 : (run.x > pet->position.x() ? -1 : 1);
    const double factor = haterFactor(run.kind);
    // Six tenths of the walking speed, but at least 70: a speed of 150 gives 90, while 100 would
    // give 60 and is raised to 70.
    const double speed = std::max(0.6 * pet->pet.walkSpeed, 70.0);
    parts_.world.go(*pet, *surface, run.x + side * size() * factor, speed,
                    later_.guarded([this, project, hater, fans] { haterArrives(project, hater, fans); }));
}

void StageProjectsLive::haterArrives(const core::Uuid& project, const core::Uuid& hater,
                                     const std::vector<core::Uuid>& fans) {
    const auto found = projects_.find(project);
    PetActor* pet = parts_.controller.actor(hater);
    if (found == projects_.end() || found->second.wrecked || !pet) return;
    ProjectRun& run = found->second;
    const double factor = haterFactor(run.kind);
    // A hater that did not make it frees the project and waits 4 seconds before its next
    // behaviour.
    if (!isAtProject(*pet, run, factor, size())) {
        run.busyUntil = now();
        pet->nextBehavior = now().adding(4);
        return;
    }
    pet->face(run.x);
    std::vector<core::Uuid> watchers{run.builder};
    watchers.insert(watchers.end(), fans.begin(), fans.end());
    for (const auto& id : watchers)
        if (PetActor* watcher = parts_.controller.actor(id); watcher && !watcher->hidden) {
            // A watcher within 2 points of the vandal keeps its facing, since left or right hardly
            // applies there.
            if (std::abs(watcher->position.x() - pet->position.x()) > 2) watcher->face(pet->position.x());
            parts_.controller.emote(id, core::Mood::sus, 2);
        }
    if (!fans.empty())
        parts_.controller.reports.send(
            report::Speak{fans.front(), brain::LineRequest{.key = "project.hater.notice"}});
    // Leaves the watchers 0.8 seconds to react. The vandal may move or hide meanwhile, so its
    // place is tested again with the same factor.
    later(0.8, [project, hater, fans, factor](StageProjectsLive& self) {
        const auto again = self.projects_.find(project);
        PetActor* vandal = self.parts_.controller.actor(hater);
        if (again == self.projects_.end() || !vandal) return;
        if (vandal->hidden || !isAtProject(*vandal, again->second, factor, self.size())) {
            again->second.busyUntil = self.now();
            return;
        }
        self.wreck(project, hater, fans);
    });
}

void StageProjectsLive::wreck(const core::Uuid& project, const core::Uuid& hater, const std::vector<core::Uuid>& fans) {
    PetActor* pet = parts_.controller.actor(hater);
    if (!pet) return;
    // The scripted mode goes with the pose for the wind-up. From here the fall no longer depends
    // on the vandal: knockOver goes on even if that pet has left.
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
    // Set first, so that admirers still on their way find it in their own checks and give up.
    run.wrecked = true;
    run.hovered = false;
    run.busyUntil = now().adding(wreckedBusySeconds);
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::thump});
    const auto scene = parts_.controller.scene(run.display);
    if (scene) scene::Effects::puff(run.node->position() + QPointF(0, 0.4 * s), scene->effects(), 1.3 * s, "#C9C3D3");
    PetActor* pet = parts_.controller.actor(hater);
    // Without the vandal a point just left of the middle stands in, which makes `vandalOnLeft`
    // true.
    const double vandalX = pet ? pet->position.x() : run.x - 1;
    Around around(*this, project);
    ProjectWreckArt{.size = s, .reduceMotion = parts_.controller.reduceMotion, .vandalOnLeft = run.x > vandalX}
        .breakApart(run, around);
    later(removalSeconds, [project](StageProjectsLive& self) { self.removeProject(project); });
    if (pet) {
        pet->setPose(core::Pose::clap, now());
        parts_.controller.reports.send(report::Speak{hater, brain::LineRequest{.key = "project.wreck"}});
    }
    parts_.controller.reports.send(report::ProjectVisited{run.builder, hater, run.kind, true});

    std::vector<core::Uuid> chasers;
    PetActor* builder = parts_.controller.actor(run.builder);
    // A builder already in a scripted mode joins as well, though canJoinProject may refuse it. It
    // is added before the fans and so leads the chase.
    if (builder && !builder->hidden &&
        (canJoinProject(*builder, now()) || std::holds_alternative<mode::Scripted>(builder->mode))) {
        builder->mode = mode::Scripted{};
        builder->setPose(core::Pose::standoff, now());
        parts_.controller.emote(run.builder, core::Mood::angry, 8);
        parts_.controller.reports.send(
            report::Speak{run.builder, brain::LineRequest{.key = "project.wrecked"}});
        chasers.push_back(run.builder);
    }
    for (const auto& id : fans)
        if (PetActor* fan = parts_.controller.actor(id); fan && canJoinProject(*fan, now())) {
            parts_.controller.emote(id, core::Mood::angry, 6);
            chasers.push_back(id);
        }
    // The builder has its own line above, so somebody else shouts: the second chaser if there are
    // two or more, a lone fan otherwise, and nobody when the builder chases alone.
    const std::optional<core::Uuid> shout = chasers.size() >= 2 ? std::optional(chasers[1])
                                            : chasers.size() == 1 && chasers[0] != run.builder ? std::optional(chasers[0])
                                                                                               : std::nullopt;
    if (shout)
        later(0.6, [id = *shout](StageProjectsLive& self) {
            self.parts_.controller.reports.send(
                report::Speak{id, brain::LineRequest{.key = "project.chase"}});
        });
    // The hater comes first in the cast, followed by the chasers in order.
    std::vector<core::Uuid> cast{hater};
    cast.insert(cast.end(), chasers.begin(), chasers.end());
    (void)parts_.hooks.trouble().beginTrouble(
        brain::Trouble{.kind = brain::TroubleKind::wreck,
                       .culprit = hater,
                       .victim = run.builder,
                       .project = projectKinds::name(run.kind)},
        pet ? pet->display : run.display, cast,
        chasers.empty() ? std::nullopt : std::optional(chasers.front()), hater, false,
        std::nullopt); // onlookers may come or not; the wreck goes on alike
    // With nobody to chase, or no surface left to run on, the vandal goes idle and the project is
    // released. The trouble begun above is then ended by a timer, as no chase follows.
    if (chasers.empty() || !parts_.controller.surfaceByID(run.surfaceID)) {
        if (pet) pet->mode = mode::Idle{};
        run.busyUntil = now();
        for (const auto& id : fans)
            if (PetActor* fan = parts_.controller.actor(id)) fan->nextBehavior = now().adding(4);
        later(quietTroubleSeconds, [](StageProjectsLive& self) { self.parts_.hooks.trouble().endTrouble(); });
        return;
    }
    // The lead faces the vandal down before they run.
    later(0.5,
          [hater, chasers, wreck = Wreck{run.id, run.builder, run.kind, run.x}](StageProjectsLive& self) {
              // The list is not empty here, and its front is the builder whenever the builder
              // joined. `wreck` carries copied values because the run is removed 3.2 seconds after
              // the fall, which may be before the chase is over.
              PetActor* lead = self.parts_.controller.actor(chasers.front());
              PetActor* vandal = self.parts_.controller.actor(hater);
              // With either one gone there is no face-off and the chase step is called directly,
              // so the sequence still moves on.
              if (!lead || !vandal) {
                  self.startWreckChase(hater, chasers, wreck);
                  return;
              }
              self.parts_.world.faceOff(*lead, *vandal, faceOffSeconds,
                                        self.later_.guarded([&self, hater, chasers, wreck] {
                                            self.startWreckChase(hater, chasers, wreck);
                                        }));
          });
}

// Stages a visit on demand, at the open project with the highest step. It uses the normal entry
// point, so the same checks apply.
void StageProjectsLive::debugCrowd(int admirers, bool hater) {
    const ProjectRun* chosen = nullptr;
    for (const auto& [id, run] : projects_)
        if (run.finished && !run.wrecked && !run.visited && (!chosen || run.step > chosen->step)) chosen = &run;
    if (!chosen) return;
    const auto at = now();
    std::vector<const PetActor*> pool;
    for (const auto& [id, actor] : parts_.controller.actors())
        if (id != chosen->builder && actor->surfaceID && canJoinProject(*actor, at)) pool.push_back(actor.get());
    // Sorting by name makes the choice repeatable for the same pets. From A, B and C with one
    // admirer and a hater, C becomes the hater and A the admirer.
    std::ranges::sort(pool, {}, [](const PetActor* a) { return a->pet.name; });
    std::optional<core::Uuid> vandal;
    if (hater && !pool.empty()) {
        vandal = pool.back()->pet.id;
        pool.pop_back();
    }
    std::vector<core::Uuid> fans;
    // An admirer count of zero or less picks nobody, and a count above the pool's size takes all
    // that are left.
    for (const PetActor* pet : pool)
        if (static_cast<int>(fans.size()) < admirers) fans.push_back(pet->pet.id);
    projectCrowdArrives(chosen->id, fans, vandal);
}

} // namespace kobble::stage
