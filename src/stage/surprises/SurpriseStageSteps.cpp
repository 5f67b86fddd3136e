/*
 * Fills steps_ with the code that plays each kind of surprise step. A player finds its pets in the
 * cast, acts on the stage or hands the scene to a hook, and may hold the run back through waitFor,
 * by time, or arrival, by a walk's end. solo and pair wrap bodies that need one or two pets and
 * skip the step when a pet is not found. Work that outlasts a step goes through withPet or
 * arrival, which look everything up again when called.
 */
#include "stage/surprises/SurpriseStage.hpp"

#include "brain/mind/StageEffect.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageGiggles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageTrouble.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {

using Action = content::SurpriseStep::Action;
using Step = content::SurpriseStep;

// Sets the time rather than adding to it, so the last call in a step decides: 0.6 and then 1
// second leaves the run waiting 1 second from now.
void SurpriseStage::waitFor(SurpriseRun& run, double seconds) { run.waitUntil = clock_.now().adding(seconds); }

// Wraps a body for later use. It keeps the pet's id instead of a pointer and does nothing if the
// stage or the pet is gone when it is called.
std::function<void()> SurpriseStage::withPet(const core::Uuid& pet, std::function<void(PetActor&)> body) {
    return [weak = std::weak_ptr(self_), pet, body = std::move(body)] {
        const auto self = weak.lock();
        if (PetActor* actor = self ? (*self)->stage_.actor(pet) : nullptr) body(*actor);
    };
}

// Like withPet, but it also makes the run wait for this walk. The gate is set as soon as arrival
// is called, not when the returned function runs, so call it only for a walk that is starting.
std::function<void()> SurpriseStage::arrival(SurpriseRun& run, const core::Uuid& pet,
                                             std::function<void(PetActor&)> body) {
    // A fresh token marks each walk, and the callback hands it back to the run, which also stores
    // the latest one.
    const core::Uuid token = core::Uuid::random();
    run.waitingForArrival = true;
    run.arrivalToken = token;
    // The callback needs an owner it can watch weakly, and a plain reference has none, so it is
    // taken from run_ when that holds the same run.
    const auto shared = run_ && run_.get() == &run ? run_ : nullptr;
    return [weak = std::weak_ptr(self_), played = std::weak_ptr(shared), pet, token, body = std::move(body)] {
        const auto self = weak.lock();
        const auto run = played.lock();
        PetActor* actor = self && run && !run->ended ? (*self)->stage_.actor(pet) : nullptr;
        if (!actor) return;
        // The body runs before the arrival is reported, so the pet has its new mode and pose by
        // the time the run learns of it.
        body(*actor);
        run->arrived(token);
    };
}

namespace {

void script(PetActor& actor) { actor.mode = mode::Scripted{}; }

} // namespace

// A step whose actor is not found does nothing and sets no wait. The pet reference is meant for
// the call itself; anything later should keep the id.
SurpriseSteps::Player SurpriseStage::solo(Solo body) {
    return [this, body = std::move(body)](const Step& step, SurpriseRun& run) {
        if (PetActor* actor = castActor(run, step.actor)) body(*actor, step, run);
    };
}

// The body gets the step's actor first and its target second, and runs only when both are found.
SurpriseSteps::Player SurpriseStage::pair(Pair body) {
    return [this, body = std::move(body)](const Step& step, SurpriseRun& run) {
        PetActor* actor = castActor(run, step.actor);
        PetActor* target = castActor(run, step.target);
        if (actor && target) body(*actor, *target, step, run);
    };
}

void SurpriseStage::addSteps() {
    steps_.set(Action::emote, [this](const Step& step, SurpriseRun& run) {
        PetActor* actor = castActor(run, step.actor);
        const auto mood = core::enumFromId<core::Mood>(step.mood.value_or(""));
        // The mood lasts as long as the surprise but at least 4 seconds: a duration of 2.5 gives
        // 4, one of 10 gives 10.
        if (actor && mood) stage_.emote(actor->pet.id, *mood, std::max(run.definition.duration, 4.0));
    });
    steps_.set(Action::speak, [this](const Step& step, SurpriseRun& run) {
        PetActor* actor = castActor(run, step.actor);
        // This return comes before the wait, so a step without a pet or a line costs the run no
        // time.
        if (!actor || !step.line) return;
        // The run's params travel with the line.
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
        // Up 30 and down 30 leaves the sprite at its old height after 0.3 seconds. No wait is set,
        // so a hop does not hold up the steps after it.
        actor->sprite->run(scene::Action::sequence({scene::Action::moveBy(0, 30, 0.15), scene::Action::moveBy(0, -30, 0.15)}));
    });
    steps_.set(Action::spawnRare, [this](const Step&, SurpriseRun& run) {
        if (run.instance.rareCoat) rare_.spawn(*run.instance.rareCoat, run.instance.id);
    });
    steps_.set(Action::zoom, [this](const Step& step, SurpriseRun& run) {
        if (PetActor* actor = castActor(run, step.actor)) zoom(*actor, run);
    });
    steps_.set(Action::standoff, pair([this](PetActor& a, PetActor& b, const Step& step, SurpriseRun& run) {
                   startStandoff(a, b, step.seconds.value_or(4), run);
               }));
    steps_.set(Action::retreat, solo([this](PetActor& a, const Step& step, SurpriseRun& run) { retreat(a, step, run); }));
    steps_.set(Action::play, pair([this](PetActor& a, PetActor& b, const Step&, SurpriseRun& run) {
                   playTogether(a, b, run);
               }));
    steps_.set(Action::gift, pair([this](PetActor& a, PetActor& b, const Step&, SurpriseRun& run) {
                   handGift(a, b);
                   // The wait matches the 1.2 seconds after which handGift shows the sparkle on
                   // the receiver.
                   waitFor(run, 1.2);
               }));
    steps_.set(Action::overhear, pair([this](PetActor& a, PetActor& b, const Step&, SurpriseRun& run) {
                   overhear(a, b, run);
               }));
    steps_.set(Action::huddle, solo([this](PetActor& a, const Step& step, SurpriseRun& run) { huddle(a, step, run); }));
    steps_.set(Action::sulk, solo([this](PetActor& a, const Step& step, SurpriseRun& run) { sulk(a, step, run); }));
    addWalkSteps();
    addBelongingSteps();
    addSceneSteps();
}

void SurpriseStage::addBelongingSteps() {
    // The belongings play these scenes and set their gates. Their walks and rides hold the run
    // past the step, so they are handed the runner's own.
    const auto belonging = [this](auto body) {
        // The body is called with a shared pointer, which it can keep beyond the step. A run other
        // than the one in run_ has no such pointer here, and its step is skipped.
        return [this, body](const Step& step, SurpriseRun& run) {
            if (const std::shared_ptr<SurpriseRun> held = run_.get() == &run ? run_ : nullptr)
                body(step, held);
        };
    };
    // Here the actor is the owner and the target the borrower; giveBack below reads them the other
    // way round.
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
                   // Only the keeper has to be found; the owner is passed as a pointer and may be
                   // null.
                   if (PetActor* actor = castActor(*run, step.actor))
                       hooks_.projects().keepBelonging(*actor, roleActor(*run, "b"), run);
               }));
}

void SurpriseStage::addSceneSteps() {
    // The scenes these are played through (phones, cases, court, tax office, the news microphone,
    // giggles) set their own gates.
    steps_.set(Action::phone, solo([this](PetActor& a, const Step& step, SurpriseRun& run) { phone(a, step, run); }));
    // Nothing here makes the run wait, so the next step can follow straight after the phone is
    // stashed.
    steps_.set(Action::stash, solo([this](PetActor& a, const Step&, SurpriseRun&) {
                   hooks_.cases().stashPhone(a.pet.id, true);
               }));
    steps_.set(Action::wagPaw, pair([this](PetActor& a, PetActor& b, const Step&, SurpriseRun& run) {
                   hooks_.cases().wagPaw(a, b, run);
               }));
    steps_.set(Action::shakePaws, pair([this](PetActor& a, PetActor& b, const Step&, SurpriseRun& run) {
                   hooks_.cases().shakePaws(a, b, run);
               }));
    // The police come to the pet the step names, whoever acts.
    steps_.set(Action::officerArrive, [this](const Step& step, SurpriseRun& run) {
        // A step whose target is not found brings nobody, and the acting pet is not used as a
        // substitute.
        if (PetActor* at = castActor(run, step.target)) hooks_.cases().crewArrives(*at, run);
    });
    steps_.set(Action::sergeantArrive, [this](const Step& step, SurpriseRun& run) {
        if (PetActor* at = castActor(run, step.target)) hooks_.cases().sergeantArrives(*at, run);
    });
    // The step's actor is the judge and its target the accused.
    steps_.set(Action::courtOpen, pair([this](PetActor& judge, PetActor& accused, const Step&, SurpriseRun& run) {
                   hooks_.cases().openCourt(judge, accused, run);
               }));
    steps_.set(Action::gavel, solo([this](PetActor& judge, const Step&, SurpriseRun& run) {
                   hooks_.cases().bangGavel(judge, run);
               }));
    steps_.set(Action::auditorArrive, pair([this](PetActor& auditor, PetActor& at, const Step&, SurpriseRun& run) {
                   hooks_.cases().auditorArrives(auditor, at, run);
               }));
    steps_.set(Action::stamp, solo([this](PetActor& auditor, const Step& step, SurpriseRun& run) {
                   hooks_.cases().stampClipboard(auditor, step.effect, run);
               }));
    steps_.set(Action::crumbs, pair([this](PetActor& from, PetActor& to, const Step&, SurpriseRun& run) {
                   hooks_.cases().handCrumbs(from, to, run);
               }));
    steps_.set(Action::mic, solo([this](PetActor& a, const Step& step, SurpriseRun&) {
                   // Scripted mode is set before the hook is called. The step's seconds go to the
                   // hook alone, and no wait is set on the run here.
                   script(a);
                   hooks_.alertReactions().holdMic(a, step.seconds.value_or(micSeconds));
               }));
    // Without its pet the giggles scene cannot go on, and the surprise ends.
    steps_.set(Action::whisper, [this](const Step& step, SurpriseRun& run) {
        // Ending with nullopt means that no choice was made.
        if (!castActor(run, step.actor)) return finish(std::nullopt);
        hooks_.giggles().startWhisper(step, run);
    });
    steps_.set(Action::laughFit, [this](const Step& step, SurpriseRun& run) {
        if (!castActor(run, step.actor)) return finish(std::nullopt);
        hooks_.giggles().startLaughFit(step, run);
    });
}

// The pet sits with its phone out in the step's mode for the step's seconds; the scene goes on
// after at most 1.5 s of them.
void SurpriseStage::phone(PetActor& actor, const Step& step, SurpriseRun& run) {
    script(actor);
    actor.setPose(core::Pose::sit, clock_.now());
    // A missing or unknown mode falls back to scrolling.
    const auto mode = core::enumFromId<PhoneMode>(step.effect.value_or(""));
    hooks_.cases().showPhone(actor, mode.value_or(PhoneMode::scroll), step.seconds.value_or(phoneSeconds));
    // A step of 5 seconds shows the phone for 5 but holds the run for 1.5, and one of 0.8 holds it
    // for 0.8. With no seconds given, the phone stays for phoneSeconds and the run waits 1.
    waitFor(run, step.seconds ? std::min(*step.seconds, 1.5) : 1.0);
}

void SurpriseStage::effectStep(const Step& step, SurpriseRun& run) {
    PetActor* actor = castActor(run, step.actor);
    if (!actor) return;
    // The wait is set before the effect is read, so a step with an actor but no effect still
    // pauses the run for 0.6 seconds.
    waitFor(run, 0.6);
    if (!step.effect) return;
    const core::Uuid pet = actor->pet.id;
    const std::string& word = *step.effect;
    // The cloud is raised for the pets in roles "a" and "b", whichever pet the step names as its
    // actor.
    if (word == "dust") return startFightCloud(run);
    if (word == "boo") {
        // The frightened target shows an exclamation. Without a target the actor still does its
        // boo.
        if (const auto target = run.pet(step.target)) hooks_.bubbles().effect(*target, brain::StageEffect::exclaim);
        return hooks_.bubbles().effect(pet, brain::StageEffect::boo);
    }
    // A word that names no StageEffect shows no bubble. "sneak" is not a branch of its own: in a
    // heist it goes on from here to start the trouble as well.
    if (const auto effect = core::enumFromId<brain::StageEffect>(word)) hooks_.bubbles().effect(pet, *effect);
    if (word == "sneak" && run.instance.type == "heist") heistTrouble(*actor, run);
}

// The culprit is the pet that sneaks, while the victim is the pet in role "b", whatever the step's
// target. Without a victim no trouble begins.
void SurpriseStage::heistTrouble(PetActor& actor, SurpriseRun& run) {
    PetActor* victim = roleActor(run, "b");
    if (!victim) return;
    // The result is kept in troubleStarted_, the same member a fight uses, and the run's id goes
    // along as text.
    troubleStarted_ = hooks_.trouble().beginTrouble(
        brain::Trouble{.kind = brain::TroubleKind::heist, .culprit = actor.pet.id, .victim = victim->pet.id},
        actor.display, {actor.pet.id, victim->pet.id}, std::nullopt, std::nullopt, false,
        run.instance.id.text());
}

void SurpriseStage::poseStep(const Step& step, SurpriseRun& run) {
    // A missing or unknown pose becomes sitting.
    const core::Pose pose = core::enumFromId<core::Pose>(step.pose.value_or("")).value_or(core::Pose::sit);
    const core::Date now = clock_.now();
    // When no actor is found, the pose goes to every pet on stage that is not hidden. Those pets
    // are also switched to scripted mode, while a single named actor keeps the mode it has.
    if (PetActor* actor = castActor(run, step.actor)) {
        actor->setPose(pose, now);
    } else {
        for (const auto& [id, other] : stage_.actors()) {
            if (other->hidden) continue;
            script(*other);
            other->setPose(pose, now);
        }
    }
    // The one-second pause applies in both cases, even when every pet is hidden and none takes the
    // pose.
    waitFor(run, 1);
}

} // namespace kobble::stage
