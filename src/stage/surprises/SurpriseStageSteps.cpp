#include "stage/surprises/SurpriseStage.hpp"

#include "brain/mind/StageEffect.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageTrouble.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {

using Action = content::SurpriseStep::Action;
using Step = content::SurpriseStep;

void SurpriseStage::waitFor(SurpriseRun& run, double seconds) { run.waitUntil = clock_.now().adding(seconds); }

std::function<void()> SurpriseStage::withPet(const core::Uuid& pet, std::function<void(PetActor&)> body) {
    return [weak = std::weak_ptr(self_), pet, body = std::move(body)] {
        const auto self = weak.lock();
        if (PetActor* actor = self ? (*self)->stage_.actor(pet) : nullptr) body(*actor);
    };
}

std::function<void()> SurpriseStage::arrival(SurpriseRun& run, const core::Uuid& pet,
                                             std::function<void(PetActor&)> body) {
    const core::Uuid token = core::Uuid::random();
    run.waitingForArrival = true;
    run.arrivalToken = token;
    const auto shared = run_ && run_.get() == &run ? run_ : nullptr;
    return [weak = std::weak_ptr(self_), played = std::weak_ptr(shared), pet, token, body = std::move(body)] {
        const auto self = weak.lock();
        const auto run = played.lock();
        PetActor* actor = self && run && !run->ended ? (*self)->stage_.actor(pet) : nullptr;
        if (!actor) return;
        body(*actor);
        run->arrived(token);
    };
}

namespace {

void script(PetActor& actor) { actor.mode = mode::Scripted{}; }

} // namespace

void SurpriseStage::addSteps() {
    // A step's player gets the acting pet when its role has an actor on the stage; a step that
    // needs one does nothing without it and sets no gate.
    const auto withActor = [this](void (SurpriseStage::*body)(PetActor&, const Step&, SurpriseRun&)) {
        return [this, body](const Step& step, SurpriseRun& run) {
            if (PetActor* actor = castActor(run, step.actor)) (this->*body)(*actor, step, run);
        };
    };
    const auto withPair = [this](std::function<void(PetActor&, PetActor&, const Step&, SurpriseRun&)> body) {
        return [this, body = std::move(body)](const Step& step, SurpriseRun& run) {
            PetActor* actor = castActor(run, step.actor);
            PetActor* target = castActor(run, step.target);
            if (actor && target) body(*actor, *target, step, run);
        };
    };
    steps_.set(Action::emote, [this](const Step& step, SurpriseRun& run) {
        PetActor* actor = castActor(run, step.actor);
        const auto mood = core::enumFromId<core::Mood>(step.mood.value_or(""));
        if (actor && mood) stage_.emote(actor->pet.id, *mood, std::max(run.definition.duration, 4.0));
    });
    steps_.set(Action::speak, [this](const Step& step, SurpriseRun& run) {
        PetActor* actor = castActor(run, step.actor);
        if (!actor || !step.line) return;
        stage_.reports.send(report::Speak{actor->pet.id, {*step.line, run.instance.params}});
        waitFor(run, 1.2);
    });
    steps_.set(Action::effect, [this](const Step& step, SurpriseRun& run) { effectStep(step, run); });
    steps_.set(Action::wait, [this](const Step& step, SurpriseRun& run) { waitFor(run, step.seconds.value_or(2)); });
    steps_.set(Action::pose, [this](const Step& step, SurpriseRun& run) { poseStep(step, run); });
    steps_.set(Action::gather, [this](const Step&, SurpriseRun& run) { gather(run); });
    steps_.set(Action::hop, [this](const Step& step, SurpriseRun& run) {
        PetActor* actor = castActor(run, step.actor);
        if (!actor || stage_.reduceMotion) return;
        actor->sprite->run(scene::Action::sequence({scene::Action::moveBy(0, 30, 0.15), scene::Action::moveBy(0, -30, 0.15)}));
    });
    steps_.set(Action::spawnRare, [this](const Step&, SurpriseRun& run) { spawnRare(run); });
    steps_.set(Action::zoom, [this](const Step& step, SurpriseRun& run) {
        if (PetActor* actor = castActor(run, step.actor)) zoom(*actor, run);
    });
    steps_.set(Action::standoff, withPair([this](PetActor& a, PetActor& b, const Step& step, SurpriseRun& run) {
                   startStandoff(a, b, step.seconds.value_or(4), run);
               }));
    steps_.set(Action::retreat, withActor(&SurpriseStage::retreat));
    steps_.set(Action::play, withPair([this](PetActor& a, PetActor& b, const Step&, SurpriseRun& run) {
                   playTogether(a, b, run);
               }));
    steps_.set(Action::gift, withPair([this](PetActor& a, PetActor& b, const Step&, SurpriseRun& run) {
                   handGift(a, b);
                   waitFor(run, 1.2);
               }));
    steps_.set(Action::overhear, withPair([this](PetActor& a, PetActor& b, const Step&, SurpriseRun& run) {
                   overhear(a, b, run);
               }));
    steps_.set(Action::huddle, withActor(&SurpriseStage::huddle));
    steps_.set(Action::sulk, withActor(&SurpriseStage::sulk));
    steps_.set(Action::stash, [this](const Step& step, SurpriseRun& run) {
        if (PetActor* actor = castActor(run, step.actor)) hooks_.cases().stashPhone(actor->pet.id, true);
    });
    addWalkSteps();
    addBelongingSteps();
    addSkippedSteps();
}

void SurpriseStage::addBelongingSteps() {
    // The belongings play these scenes and set their gates. Their walks and rides hold the run
    // past the step, so they are handed the runner's own.
    const auto belonging = [this](auto body) {
        return [this, body](const Step& step, SurpriseRun& run) {
            if (const std::shared_ptr<SurpriseRun> held = run_.get() == &run ? run_ : nullptr)
                body(step, held);
        };
    };
    steps_.set(Action::lend, belonging([this](const Step& step, const std::shared_ptr<SurpriseRun>& run) {
                   PetActor* owner = castActor(*run, step.actor);
                   PetActor* borrower = castActor(*run, step.target);
                   if (owner && borrower) hooks_.projects().lendBelonging(*owner, *borrower, run);
               }));
    steps_.set(Action::ride, belonging([this](const Step& step, const std::shared_ptr<SurpriseRun>& run) {
                   if (PetActor* actor = castActor(*run, step.actor))
                       hooks_.projects().rideBelonging(*actor, step.seconds.value_or(rideSeconds), run);
               }));
    steps_.set(Action::crash, belonging([this](const Step& step, const std::shared_ptr<SurpriseRun>& run) {
                   if (PetActor* actor = castActor(*run, step.actor))
                       hooks_.projects().crashBelonging(*actor, run);
               }));
    steps_.set(Action::giveBack, belonging([this](const Step& step, const std::shared_ptr<SurpriseRun>& run) {
                   PetActor* borrower = castActor(*run, step.actor);
                   PetActor* owner = castActor(*run, step.target);
                   if (borrower && owner) hooks_.projects().giveBelongingBack(*borrower, *owner, run);
               }));
    // The owner a kept thing is taken from is the pet of role "b", whatever the step's target.
    steps_.set(Action::keep, belonging([this](const Step& step, const std::shared_ptr<SurpriseRun>& run) {
                   if (PetActor* actor = castActor(*run, step.actor))
                       hooks_.projects().keepBelonging(*actor, roleActor(*run, "b"), run);
               }));
}

void SurpriseStage::addSkippedSteps() {
    // Until the cases take the phone step over, the pet still settles and the script keeps the
    // phone's pause.
    steps_.set(Action::phone, [this](const Step& step, SurpriseRun& run) {
        PetActor* actor = castActor(run, step.actor);
        if (!actor) return;
        script(*actor);
        actor->setPose(core::Pose::sit, clock_.now());
        waitFor(run, step.seconds ? std::min(*step.seconds, 1.5) : 1.0);
    });
    steps_.set(Action::mic, [this](const Step& step, SurpriseRun& run) {
        PetActor* actor = castActor(run, step.actor);
        if (!actor) return;
        script(*actor);
        hooks_.alertReactions().holdMic(*actor, step.seconds.value_or(micSeconds));
    });
    // The giggles scenes are not on the stage yet; without their pet the surprise cannot go on.
    const auto giggles = [this](const Step& step, SurpriseRun& run) {
        if (!castActor(run, step.actor)) finish(std::nullopt);
    };
    steps_.set(Action::whisper, giggles);
    steps_.set(Action::laughFit, giggles);
    // The case, court and tax-office scenes set their own gates; until they are on the stage
    // their steps are passed over at once.
}

void SurpriseStage::effectStep(const Step& step, SurpriseRun& run) {
    PetActor* actor = castActor(run, step.actor);
    if (!actor) return;
    waitFor(run, 0.6);
    if (!step.effect) return;
    const core::Uuid pet = actor->pet.id;
    const std::string& word = *step.effect;
    if (word == "dust") return startFightCloud(run);
    if (word == "boo") {
        if (const auto target = run.pet(step.target)) hooks_.bubbles().effect(*target, brain::StageEffect::exclaim);
        return hooks_.bubbles().effect(pet, brain::StageEffect::boo);
    }
    if (const auto effect = core::enumFromId<brain::StageEffect>(word)) hooks_.bubbles().effect(pet, *effect);
    if (word == "sneak" && run.instance.type == "heist") heistTrouble(*actor, run);
}

void SurpriseStage::heistTrouble(PetActor& actor, SurpriseRun& run) {
    PetActor* victim = roleActor(run, "b");
    if (!victim) return;
    troubleStarted_ = hooks_.trouble().beginTrouble(
        brain::Trouble{.kind = brain::TroubleKind::heist, .culprit = actor.pet.id, .victim = victim->pet.id},
        actor.display, {actor.pet.id, victim->pet.id}, std::nullopt, std::nullopt, false,
        run.instance.id.text());
}

void SurpriseStage::poseStep(const Step& step, SurpriseRun& run) {
    const core::Pose pose = core::enumFromId<core::Pose>(step.pose.value_or("")).value_or(core::Pose::sit);
    const core::Date now = clock_.now();
    if (PetActor* actor = castActor(run, step.actor)) {
        actor->setPose(pose, now);
    } else {
        for (const auto& [id, other] : stage_.actors()) {
            if (other->hidden) continue;
            script(*other);
            other->setPose(pose, now);
        }
    }
    waitFor(run, 1);
}

} // namespace kobble::stage
