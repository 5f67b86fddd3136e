/*
 * Plays out the chase after a pet that wrecked a project, from the first dash to the pets calming
 * down. startWreckChase stores the ending on the lead chaser under a fresh token, and finishChase
 * runs that ending once, whether the chase itself or the watchdog calls it. A catch goes through
 * scuffle first, and endChase then releases the project and settles vandal, builder and helpers.
 * Delayed steps carry pet IDs and look the actors up again, since pets can vanish in between.
 */
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageTrouble.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/reports/NeighbourReports.hpp"
#include "stage/reports/PetReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

// The last scuffle sound is set for 1.8 seconds, so it falls inside this span.
constexpr double scuffleSeconds = 2.6;
constexpr double minChaseSeconds = 12;
constexpr double maxChaseSeconds = 17;
constexpr double busyAfterChase = 16; // the project is kept till this long after the chase's deadline
// Counted from the chase's deadline and kept below busyAfterChase, so the watchdog fires while the
// project is still held.
constexpr double watchdogSeconds = 14;
constexpr double troubleAfterChase = 3;
constexpr int mostScufflers = 3; // chasers, besides the vandal

void say(StageController& stage, const core::Uuid& pet, std::string key) {
    stage.reports.send(report::Speak{pet, brain::LineRequest{.key = std::move(key)}});
}

} // namespace

// The first of the chasers leads and carries the token and the ending. If the vandal or the lead
// is absent or hidden there is no chase, and the aftermath starts at once as an escape.
void StageProjectsLive::startWreckChase(const core::Uuid& vandal, const std::vector<core::Uuid>& chasers,
                                        const Wreck& wreck) {
    PetActor* runner = parts_.controller.actor(vandal);
    PetActor* lead = chasers.empty() ? nullptr : parts_.controller.actor(chasers.front());
    if (!runner || !lead || runner->hidden || lead->hidden) {
        endChase(vandal, chasers, wreck, false);
        return;
    }
    const core::Uuid token = core::Uuid::random();
    // The token ties later callbacks to this one chase. If the same pet leads another chase by
    // then, its token differs and the stale callback does nothing.
    lead->chaseToken = token;
    ChaseRun chase(token, parts_.random.uniform(minChaseSeconds, maxChaseSeconds), 0, now());
    // Starts at 1 because index 0 is the lead. Hidden pets don't follow, but they stay in chasers
    // and so still take part in endChase.
    for (std::size_t i = 1; i < chasers.size(); ++i)
        if (PetActor* follower = parts_.controller.actor(chasers[i]); follower && !follower->hidden)
            chase.followers.push_back(chasers[i]);
    chase.determined = true;
    parts_.hooks.trouble().attachChase(chase, lead->pet.id, vandal);
    // Holds the project until 16 seconds past the deadline, as an upper limit; endChase sets it
    // back to the current time when the chase ends sooner.
    if (const auto found = projects_.find(wreck.project); found != projects_.end())
        found->second.busyUntil = chase.deadline().adding(busyAfterChase);
    // Must be in place before runChase is called, because a refusal there leads straight to
    // finishChase, which would find no ending to run.
    lead->chaseEnd = later_.guarded([this, vandal, chasers, wreck](bool caught) {
        if (caught)
            scuffle(vandal, chasers, wreck);
        else
            endChase(vandal, chasers, wreck, false);
    });
    say(parts_.controller, vandal, "project.flee");
    armChaseWatchdog(lead->pet.id, vandal, chase);
    // Without chase moves on the stage the vandal simply gets away.
    if (!parts_.hooks.chases().runChase(*lead, *runner, chase)) finishChase(lead->pet.id, token, false);
}

// Makes sure a chase that never reports back still ends, as an escape, 14 seconds after its
// deadline.
void StageProjectsLive::armChaseWatchdog(const core::Uuid& chaser, const core::Uuid& runner, const ChaseRun& chase) {
    // The deadline is a point in time while later takes a delay, hence the subtraction of the
    // current time.
    later(chase.deadline().since(now()) + watchdogSeconds,
          [chaser, runner, token = chase.token](StageProjectsLive& self) {
              PetActor* lead = self.parts_.controller.actor(chaser);
              // A missing or different token means that this chase is already finished, so the
              // watchdog leaves the pet alone.
              if (!lead || lead->chaseToken != token) return;
              lead->pursuit.reset();
              if (PetActor* fleeing = self.parts_.controller.actor(runner)) fleeing->escaping = false;
              self.finishChase(chaser, token, false);
          });
}

// Does nothing unless the lead still carries this chase's token, which makes a second call for the
// same chase harmless.
void StageProjectsLive::finishChase(const core::Uuid& chaser, const core::Uuid& token, bool caught) {
    PetActor* lead = parts_.controller.actor(chaser);
    if (!lead || lead->chaseToken != token) return;
    lead->chaseToken.reset();
    // Cleared before the call, so the ending runs once whoever finishes the chase.
    auto end = std::move(lead->chaseEnd);
    // A moved-from function object isn't guaranteed to be empty, so it is emptied explicitly.
    lead->chaseEnd = nullptr;
    if (end) end(caught);
}

// Gathers the vandal and the chasers close to it in one fight, then passes the full list of
// chasers on to endChase, including those who weren't near enough to join.
void StageProjectsLive::scuffle(const core::Uuid& vandal, const std::vector<core::Uuid>& chasers, const Wreck& wreck) {
    PetActor* runner = parts_.controller.actor(vandal);
    if (!runner) {
        endChase(vandal, chasers, wreck, true);
        return;
    }
    const double s = size();
    std::vector<PetActor*> scufflers{runner};
    for (const auto& id : chasers) {
        PetActor* chaser = parts_.controller.actor(id);
        // A chaser joins if it is on the vandal's surface and less than 3.5 sizes away. The list
        // already holds the vandal, so the size test lets chasers in at sizes 1, 2 and 3 and the
        // fight has four pets at most.
        if (chaser && !chaser->hidden && chaser->surfaceID == runner->surfaceID &&
            std::abs(chaser->position.x() - runner->position.x()) < 3.5 * s &&
            static_cast<int>(scufflers.size()) <= mostScufflers)
            scufflers.push_back(chaser);
    }
    // The list is never empty, as the vandal is in it, so minmax is valid here. The centre lies
    // halfway between the outermost pets: positions 100, 140 and 300 give 200, not their average
    // of 180.
    const auto [lo, hi] = std::ranges::minmax(scufflers, {}, [](const PetActor* p) { return p->position.x(); });
    const QPointF centre((lo->position.x() + hi->position.x()) / 2, runner->position.y());
    for (PetActor* pet : scufflers) {
        pet->mode = mode::Scripted{};
        // A pet within 2 units of the centre keeps its facing, since it has no clear side to turn
        // to.
        if (std::abs(pet->position.x() - centre.x()) > 2) pet->face(centre.x());
        pet->setPose(core::Pose::fight, now());
    }
    std::shared_ptr<scene::Node> cloud;
    // Without a scene, or with reduced motion, cloud stays null and the fading and the sounds are
    // left out too; the pets just hold their fighting pose.
    if (const auto scene = parts_.controller.scene(runner->display);
        scene && !parts_.controller.reduceMotion) {
        // The cloud grows with the crowd: two pets give 1.7 sizes, four give 2.1.
        cloud = scene::Effects::dustCloud(parts_.controller.localPoint(centre, runner->display),
                                          s * (0.2 * static_cast<double>(scufflers.size()) + 1.3), false);
        scene->effects().addChild(cloud);
        for (PetActor* pet : scufflers) pet->sprite->setAlpha(0.15);
        // Five sounds, 0.45 seconds apart, alternate by index, beginning and ending with a thump.
        for (const double at : {0.0, 0.45, 0.9, 1.35, 1.8})
            later(at, [n = static_cast<int>(at / 0.45)](StageProjectsLive& self) {
                self.parts_.controller.reports.send(
                    report::Sound{n % 2 == 0 ? audio::SoundEffect::thump : audio::SoundEffect::boop});
            });
    }
    parts_.controller.reports.send(report::Warning{wreck.builder});
    std::vector<core::Uuid> ids;
    for (PetActor* pet : scufflers) ids.push_back(pet->pet.id);
    // The scufflers are kept by ID and the cloud by shared pointer, so the node is still there to
    // fade out when the timer fires.
    later(scuffleSeconds, [cloud, ids, vandal, chasers, wreck](StageProjectsLive& self) {
        if (cloud) cloud->run(scene::Action::sequence({scene::Action::fadeOut(0.3), scene::Action::removeFromParent()}));
        for (const auto& id : ids)
            if (PetActor* pet = self.parts_.controller.actor(id))
                pet->sprite->setAlpha(self.parts_.controller.isHidden() ? 0 : 1);
        self.endChase(vandal, chasers, wreck, true);
    });
}

// Common aftermath of a catch and an escape. caught selects the vandal's pose, mood and delay and
// decides whether a defence is reported; the builder and the helpers act the same either way.
void StageProjectsLive::endChase(const core::Uuid& vandal, const std::vector<core::Uuid>& chasers,
                                 const Wreck& wreck, bool caught) {
    const double s = size();
    // Ends the long hold set at the start of the chase.
    if (const auto found = projects_.find(wreck.project); found != projects_.end()) found->second.busyUntil = now();
    for (const auto& id : chasers)
        if (PetActor* chaser = parts_.controller.actor(id)) chaser->pursuit.reset();
    later(troubleAfterChase, [](StageProjectsLive& self) { self.parts_.hooks.trouble().endTrouble(); });
    if (PetActor* runner = parts_.controller.actor(vandal)) {
        runner->escaping = false;
        runner->setPose(caught ? core::Pose::dizzy : core::Pose::sit, now());
        runner->mode = mode::Sitting{now().adding(2.5)};
        parts_.controller.emote(vandal, caught ? core::Mood::sad : core::Mood::happy, caught ? 480 : 240);
        // A caught vandal stays dizzy for 1.6 seconds before it leaves; one that got away goes
        // almost at once.
        later(caught ? 1.6 : 0.2, [vandal, wreck, s](StageProjectsLive& self) {
            PetActor* pet = self.parts_.controller.actor(vandal);
            if (!pet) return;
            const auto surface = self.parts_.controller.surface(*pet);
            if (!surface) return;
            say(self.parts_.controller, vandal, "project.lost");
            // Walks three sizes away from the wreck. With the wreck at 100 and the pet at 250 it
            // heads right, and the clamp below keeps it 0.4 sizes inside the surface's ends.
            const double away = wreck.x < pet->position.x() ? pet->position.x() + 3 * s : pet->position.x() - 3 * s;
            pet->nextBehavior = self.now().adding(20);
            self.parts_.world.walk(*pet, surface->clamp(away, 0.4 * s), pet->pet.walkSpeed);
        });
    }
    // The builder need not be among the chasers. If it isn't, the consoling scene below is left
    // out, but fans is still filled for the report.
    const bool builderChased = std::ranges::find(chasers, wreck.builder) != chasers.end();
    std::vector<core::Uuid> fans;
    for (const auto& id : chasers)
        if (id != wreck.builder) fans.push_back(id);
    if (PetActor* builder = builderChased ? parts_.controller.actor(wreck.builder) : nullptr) {
        builder->setPose(core::Pose::sit, now());
        builder->mode = mode::Sitting{now().adding(8)};
        builder->nextBehavior = now().adding(10);
        parts_.controller.emote(wreck.builder, core::Mood::angry, 480);
        later(1.2, [id = wreck.builder](StageProjectsLive& self) {
            if (self.parts_.controller.actor(id)) say(self.parts_.controller, id, "project.after");
        });
        for (std::size_t i = 0; i < fans.size(); ++i) {
            PetActor* fan = parts_.controller.actor(fans[i]);
            if (!fan) continue;
            fan->setPose(core::Pose::sit, now());
            fan->mode = mode::Sitting{now().adding(2)};
            // The helpers set off one after another, at 0.8, 1.4 and 2.0 seconds for the first
            // three. The builder's position is read only then, so they walk to where it is at that
            // moment.
            later(0.8 + 0.6 * static_cast<double>(i), [id = fans[i], i, wreck, s](StageProjectsLive& self) {
                PetActor* walker = self.parts_.controller.actor(id);
                PetActor* friendOf = self.parts_.controller.actor(wreck.builder);
                if (!walker || !friendOf) return;
                // Even indexes go to the builder's left and odd ones to its right, so a third
                // helper heads for the same spot as the first.
                const double side = i % 2 == 0 ? -0.8 : 0.8;
                self.parts_.world.walk(*walker, friendOf->position.x() + side * s, walker->pet.walkSpeed,
                                       [&self, id, i] {
                                           self.parts_.controller.emote(id, core::Mood::love, 4);
                                           if (PetActor* arrived = self.parts_.controller.actor(id))
                                               arrived->nextBehavior = self.now().adding(6);
                                           // Only the first helper speaks, so that several
                                           // arrivals don't repeat the line.
                                           if (i == 0) say(self.parts_.controller, id, "project.comfort");
                                       });
            });
        }
    }
    if (caught)
        parts_.controller.reports.send(report::ProjectDefended{wreck.builder, fans, vandal, wreck.kind});
}

} // namespace kobble::stage
