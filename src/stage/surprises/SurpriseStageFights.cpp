/*
 * Plays a fight from the standoff with its alternating warnings, through the dust cloud, to a
 * third pet stepping in. run.standoff names the pets still facing off; endStandoff empties it,
 * which also silences warning timers that have yet to fire, so startFightCloud calls it first.
 * Reduced motion drops the lunges and the dust, while poses, warnings and the trouble record go
 * ahead. peacemakerStepsIn closes the run itself by clearing run_.
 */
#include "stage/surprises/SurpriseStage.hpp"

#include "scene/effects/Effects.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageTrouble.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

// +1 when `other` stands to the right of `actor`, else -1.
double toward(const PetActor& actor, const PetActor& other) {
    // Equal x positions count as left and give -1.
    return other.position.x() > actor.position.x() ? 1 : -1;
}

} // namespace

void SurpriseStage::startFightCloud(SurpriseRun& run) {
    endStandoff(run);
    PetActor* a = roleActor(run, "a");
    PetActor* b = roleActor(run, "b");
    // The check on both fighters comes first, because a->display is read only when they exist.
    const auto scene = a && b ? stage_.scene(a->display) : nullptr;
    if (!scene) return;
    const core::Date now = clock_.now();
    for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
        self->setPose(core::Pose::fight, now);
        if (stage_.reduceMotion) continue;
        self->face(other->position.x());
        const double d = toward(*self, *other);
        // The two moves cancel out, so the sprite does not drift however long the loop runs:
        // facing right it goes 9 across and 2 up, then 9 back and 2 down. The random wait is drawn
        // once for each pet, when its action is built.
        self->sprite->run(scene::Action::repeatForever(scene::Action::sequence(
                              {scene::Action::moveBy(9 * d, 2, 0.14), scene::Action::moveBy(-9 * d, -2, 0.2),
                               scene::Action::wait(parts_.stage.random.uniform(0.15, 0.45))})),
                          "fight");
    }
    if (!stage_.reduceMotion) {
        run.dust = scene::Effects::dustCloud(stage_.localPoint(a->position, a->display), 1.4 * size(), false);
        scene->effects().addChild(run.dust);
    }
    // Pets marked hidesInFights walk off, except the two fighters themselves.
    for (const auto& [id, actor] : stage_.actors())
        if (actor.get() != a && actor.get() != b && actor->pet.hidesInFights) world_.goOffscreen(*actor, 40);
    troubleStarted_ = hooks_.trouble().beginTrouble(
        brain::Trouble{.kind = brain::TroubleKind::fight, .culprit = a->pet.id, .victim = b->pet.id}, a->display,
        {a->pet.id, b->pet.id}, std::nullopt, std::nullopt, false, run.instance.id.text());
}

void SurpriseStage::startStandoff(PetActor& a, PetActor& b, double seconds, SurpriseRun& run) {
    // The list is filled before the timers are set, since each warning checks that its pet is
    // still in it.
    run.standoff = {a.pet.id, b.pet.id};
    const core::Date now = clock_.now();
    // The pauses vary by 0.3 either way, so one pet waits 0.6 to 1.2 seconds and the other 1.3 to
    // 1.9; the ranges do not meet, which keeps the lunges from falling into step.
    for (auto [self, other, pause] : {std::tuple{&a, &b, 0.9}, std::tuple{&b, &a, 1.6}}) {
        self->mode = mode::Scripted{};
        // Dropping the arrival callback keeps an earlier walk from calling back in the middle of
        // the standoff.
        self->arrive = nullptr;
        self->face(other->position.x());
        self->setPose(core::Pose::standoff, now);
        if (stage_.reduceMotion) continue;
        const double d = toward(*self, *other);
        self->sprite->run(scene::Action::repeatForever(scene::Action::sequence(
                              {scene::Action::wait(pause + parts_.stage.random.uniform(-0.3, 0.3)),
                               scene::Action::moveBy(7 * d, 3, 0.12), scene::Action::moveBy(-7 * d, -3, 0.22)})),
                          "standoff");
    }
    // Fewer than three warnings would not alternate: a short standoff still warns twice. The
    // content keeps seconds small and finite.
    const int n = static_cast<int>(std::clamp(seconds / 1.5, 0.0, 1000.0));
    // One warning falls every 1.5 seconds: 6 seconds give four, at 0.3, 1.8, 3.3 and 4.8, while 4
    // seconds truncate to two, at 0.3 and 1.8. The clamp comes before the cast because an
    // out-of-range double has no defined int value.
    const int warnings = n >= 3 ? n : 2;
    for (int k = 0; k < warnings; ++k) {
        const core::Uuid pet = k % 2 == 0 ? a.pet.id : b.pet.id;
        clock_.after(0.3 + 1.5 * k, [weak = std::weak_ptr(self_), played = std::weak_ptr(run_), pet] {
            const auto self = weak.lock();
            const auto still = played.lock();
            // The timers are not cancelled, so each one checks on firing that its run is still the
            // current one, has not ended and is still in the standoff.
            if (!self || !still || (*self)->run_ != still || still->ended ||
                std::ranges::find(still->standoff, pet) == still->standoff.end())
                return;
            (*self)->stage_.reports.send(report::Warning{pet});
        });
    }
    waitFor(run, seconds);
}

void SurpriseStage::endStandoff(SurpriseRun& run) {
    for (const core::Uuid& pet : run.standoff) {
        // A pet that has left the stage is skipped; the others lose their looping lunge and are
        // attached again.
        if (PetActor* actor = stage_.actor(pet)) {
            actor->sprite->removeAction("standoff");
            stage_.attach(*actor);
        }
    }
    run.standoff.clear();
}

void SurpriseStage::peacemakerStepsIn(SurpriseRun& run) {
    PetActor* fighter = roleActor(run, "a");
    const auto surface = fighter ? stage_.surface(*fighter) : std::nullopt;
    if (surface) {
        const auto fighters = {run.pet("a"), run.pet("b")};
        const auto free = [&](const PetActor& actor) {
            return !actor.hidden && std::ranges::find(fighters, std::optional(actor.pet.id)) == fighters.end();
        };
        PetActor* peacemaker = nullptr;
        for (const auto& [id, actor] : stage_.actors()) {
            if (!free(*actor)) continue;
            // A pet made from the "yuzu" template wins wherever it comes in the order, so the
            // search goes on past the first free pet, which is kept as the fallback.
            if (actor->pet.templateID == "yuzu") {
                peacemaker = actor.get();
                break;
            }
            if (!peacemaker) peacemaker = actor.get();
        }
        // The peacemaker heads for a spot 0.4 pet sizes to the right of the fighter in role "a".
        // With no free pet or no surface nobody walks, but the fight still ends below.
        if (peacemaker) world_.go(*peacemaker, *surface, fighter->position.x() + 0.4 * size());
    }
    // The fight is over without a choice or an end: the intervention is its one report. Its zone
    // goes with it, or the cast would keep everyone away until the deadline.
    const std::shared_ptr<SurpriseRun> dropped = run_;
    endSurpriseVisuals();
    releaseCastZone(*dropped);
    // The local copy keeps the run alive until the return, even when the caller's reference points
    // at the object run_ held. From here on, pending timers find another run_ and do nothing.
    run_.reset();
}

} // namespace kobble::stage
