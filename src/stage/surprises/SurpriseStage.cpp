/*
 * Runs one scripted surprise at a time, from casting its pets to reporting its end. Starting one
 * finishes the run before it, puts the cast into scripted mode and claims space around them; each
 * world tick then checks the endings, the peacemaker and the waits before it takes at most one
 * step. Timeouts, card answers, clicks, drags and a caught visitor all go through finish, which
 * takes the scene down, drops the run and only then reports. Delayed calls compare their run with
 * the current one, so a late call cannot touch a newer surprise.
 */
#include "stage/surprises/SurpriseStage.hpp"

#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageGiggles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageTrouble.hpp"
#include "stage/reports/PetReports.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace kobble::stage {

// The references are bound to parts_ because the argument has been moved from by then; parts_ must
// stay declared before them.
SurpriseStage::SurpriseStage(Parts parts)
    : parts_(std::move(parts)), stage_(parts_.stage.controller), world_(parts_.stage.world),
      hooks_(parts_.stage.hooks), clock_(parts_.stage.clock), rare_(parts_.stage),
      card_(parts_.stage, parts_.cards) {
    addSteps();
}

// Takes down what a running surprise put up, but sends no report.
SurpriseStage::~SurpriseStage() {
    if (run_) endSurpriseVisuals();
}

double SurpriseStage::size() const { return stage_.pointSize(); }

core::Date SurpriseStage::now() const { return clock_.now(); }

PetActor* SurpriseStage::castActor(const SurpriseRun& run, const std::optional<std::string>& role) const {
    const auto pet = run.pet(role);
    return pet ? stage_.actor(*pet) : nullptr;
}

std::optional<core::Uuid> SurpriseStage::surpriseRolePet(std::string_view role) const {
    return run_ ? run_->pet(std::string(role)) : std::nullopt;
}

// Only pets on the stage are counted, and the claim lasts until the run's deadline. With none of
// the cast present nothing is claimed.
void SurpriseStage::claimCastZone(const SurpriseRun& run) {
    std::vector<PetActor*> cast;
    for (const auto& [role, pet] : run.instance.roles)
        if (PetActor* actor = stage_.actor(pet)) cast.push_back(actor);
    if (!cast.empty()) world_.keepClear(cast, run.deadline, keepClearPadding);
}

// Uses the ids of all roles, not the actors, so a pet that left the stage after the claim is
// released as well.
void SurpriseStage::releaseCastZone(const SurpriseRun& run) {
    std::set<core::Uuid> cast;
    for (const auto& [role, pet] : run.instance.roles)
        cast.insert(pet);
    hooks_.motion().releaseZone(cast);
}

void SurpriseStage::playSurprise(const brain::SurpriseInstance& instance, const content::SurpriseDefinition& definition,
                                 const std::optional<brain::ActiveFight>& fight) {
    play(instance, definition, fight, stage_.settings().offersChoices);
}

void SurpriseStage::play(const brain::SurpriseInstance& instance, const content::SurpriseDefinition& definition,
                         const std::optional<brain::ActiveFight>& fight, bool stepIn) {
    if (stage_.onEvent) stage_.onEvent("surprise " + definition.id);
    // The one playing now is told it ended before the new one takes the stage.
    finish(std::nullopt);
    const core::Date now = clock_.now();
    std::vector<std::pair<std::string, std::string>> choices;
    // With `stepIn` false a "fight" gets no choices, while "sitsOnWork", which is not a decision
    // type, keeps those its parameters allow. An empty list means no card later.
    if (stepIn || !decisionTypes.contains(instance.type)) {
        for (const auto& choice : definition.choices.value_or(std::vector<content::SurpriseChoice>{}))
            if (choice.isOffered(instance.params)) choices.emplace_back(choice.id, choice.label);
    }
    auto run = std::make_shared<SurpriseRun>(instance, definition, std::move(choices), now);
    // Both values are set together, and only for a fight with an intervener; runSurprise needs
    // both before it lets the peacemaker in.
    if (fight && fight->intervener) {
        run->fightID = fight->id;
        run->interveneAt = now.adding(peacemakerDelay);
    }
    run_ = run;
    for (const auto& [role, pet] : instance.roles) {
        if (PetActor* actor = stage_.actor(pet)) {
            // Clearing the arrival callback keeps a walk begun before the surprise from running
            // its old ending in the middle of the scene.
            actor->mode = mode::Scripted{};
            actor->arrive = nullptr;
        }
    }
    claimCastZone(*run);
    // self_ is owned by this stage alone, so its weak pointer expires with the stage. The run is
    // checked too: if another surprise has started within the two seconds, nothing is claimed.
    clock_.after(castRefresh, [weak = std::weak_ptr(self_), played = std::weak_ptr(run)] {
        const auto self = weak.lock();
        const auto still = played.lock();
        if (self && still && (*self)->run_ == still && !still->ended) (*self)->claimCastZone(*still);
    });
    hooks_.motion().scheduleWorld(true);
}

// The order of the checks matters: endings come before the waits, so a walk that never arrives
// cannot hold the run beyond its deadline.
void SurpriseStage::runSurprise(core::Date now) {
    if (!run_ || run_->ended) return;
    // Holds the run for the whole tick, since a step may finish it and reset run_.
    const std::shared_ptr<SurpriseRun> run = run_;
    card_.follow(*run);
    if (rare_.counting() && rare_.countDown(now)) return finish(std::nullopt);
    if (run->pastDeadline(now)) return finish(std::nullopt);
    // Stands before the waits, so the peacemaker comes in even while a step holds the script. The
    // time is cleared first, so this happens once per run.
    if (run->interveneAt && now >= *run->interveneAt && run->fightID) {
        run->interveneAt.reset();
        const core::Uuid fight = *run->fightID;
        peacemakerStepsIn(*run);
        stage_.reports.send(report::FightIntervened{fight});
        return;
    }
    if (run->waitingForArrival) return;
    if (run->waitUntil) {
        if (now < *run->waitUntil) return;
        run->waitUntil.reset();
    }
    const auto& steps = run->definition.steps;
    if (run->stepIndex < steps.size()) {
        // The index moves on before the step is played, so a step that is skipped uses up its tick
        // and is not tried again. From here stepIndex counts from 1.
        const content::SurpriseStep& step = steps[run->stepIndex++];
        if (!step.isPlayed(run->instance.params)) return;
        if (stage_.onEvent)
            stage_.onEvent(fmt::format("surprise step {} {} {} {}", run->stepIndex, core::enumId(step.action),
                                       step.actor.value_or("-"), step.line.value_or("")));
        steps_.play(step, *run);
        // The card comes up right after the first step, unless that step has already ended or
        // replaced the run. A rare visitor gets none, as it is caught through catchRare.
        if (run_ == run && !run->ended && run->stepIndex == 1 && !run->choices.empty() &&
            run->instance.type != "rareSpawn")
            card_.show(*run, [weak = std::weak_ptr(self_), shown = std::weak_ptr(run)](const std::string& id) {
                const auto self = weak.lock();
                // A card left from an earlier run answers nothing.
                if (self && shown.lock() == (*self)->run_) (*self)->finish(id);
            });
        // The last step's gate holds the run; the script's end is looked at from the next tick.
        return;
    }
    // Reached once the steps are used up and no wait is left. With a duration of 12 seconds and
    // the last step done at 8, the scene stays until 12, counted from the instance's own start
    // time.
    if (now >= run->instance.startedAt.adding(run->definition.duration)) finish(std::nullopt);
}

// `ended` is set first, so a second call made during the takedown returns at once. run_ is kept
// until the visuals are down, because endSurpriseVisuals does nothing without it, and is reset
// before the report so that a listener finds the stage free.
void SurpriseStage::finish(const std::optional<std::string>& choice) {
    if (!run_ || run_->ended) return;
    const std::shared_ptr<SurpriseRun> run = run_;
    run->ended = true;
    releaseCastZone(*run);
    endSurpriseVisuals();
    run_.reset();
    // Reported last: a listener may start the next surprise at once.
    if (choice)
        stage_.reports.send(report::SurpriseChoice{run->instance.id, *choice});
    else
        stage_.reports.send(report::SurpriseEnded{run->instance.id});
}

// Works in two passes. The first restores the cast and seats those still scripted for 3 seconds;
// the second then finds only other pets still in scripted mode. Outsiders are left alone in both.
void SurpriseStage::freeCast(const SurpriseRun& run) {
    const core::Date now = clock_.now();
    for (const auto& [role, pet] : run.instance.roles) {
        PetActor* actor = stage_.actor(pet);
        if (!actor || actor->isOutsider) continue;
        // A scene may have changed the sprite's alpha; on a hidden stage it must stay at 0.
        actor->sprite->setAlpha(stage_.isHidden() ? 0 : 1);
        if (actor->sprite->hasAction("fight")) {
            actor->sprite->removeAction("fight");
            stage_.attach(*actor);
        }
        if (std::holds_alternative<mode::Scripted>(actor->mode)) {
            actor->mode = mode::Sitting{now.adding(3)};
            actor->setPose(core::Pose::sit, now);
        }
    }
    // Pets a step recruited (gathered, huddled, peacemakers) go free too; a pet serving a time-out
    // stays where its sentence holds it.
    const auto serving = hooks_.cases().timeOutPets();
    for (const auto& [id, actor] : stage_.actors()) {
        if (actor->isOutsider || !std::holds_alternative<mode::Scripted>(actor->mode)) continue;
        if (std::ranges::find(serving, id) != serving.end()) continue;
        // A random 2 to 6 seconds for each, so a gathered group does not get up all at once.
        actor->mode = mode::Sitting{now.adding(parts_.stage.random.uniform(2, 6))};
        actor->setPose(core::Pose::sit, now);
    }
}

// Needs run_ still set, as the hooks are handed the run or its instance. The cast is freed last,
// after the scenes have been ended, so that pets still scripted by then are seated.
void SurpriseStage::endSurpriseVisuals() {
    if (!run_) return;
    SurpriseRun& run = *run_;
    if (stage_.onEvent) stage_.onEvent("surprise ended");
    hooks_.cases().surpriseSceneEnded(run.instance);
    // Ends the trouble scene only if this surprise began it; the flag is cleared first, so it is
    // ended once.
    if (troubleStarted_) {
        troubleStarted_ = false;
        hooks_.trouble().endTrouble();
    }
    endStandoff(run);
    if (run.dust) {
        run.dust->run(scene::Action::sequence({scene::Action::fadeOut(0.2), scene::Action::removeFromParent()}));
        run.dust.reset();
    }
    rare_.clear();
    card_.remove();
    hooks_.giggles().endGigglesScene(run);
    hooks_.alertReactions().endNewsScene(run.instance);
    hooks_.projects().endBelongingScene(run_);
    freeCast(run);
}

// The hearts need the sprite's position, so catchIt has to run before finish clears the visitor.
void SurpriseStage::catchRare() {
    if (run_ && rare_.catchIt()) finish(std::string("catch"));
}

std::optional<DisplayID> SurpriseStage::rareUnder(QPointF point) const {
    return run_ ? rare_.under(point) : std::nullopt;
}

// Dragging either fighter counts as the choice "pullApart". Dragging the pet off the window sends
// its own report first and then ends the run without a choice; drags of other pets change nothing.
void SurpriseStage::surpriseDragStarted(const core::Uuid& pet) {
    if (!run_) return;
    const std::string& type = run_->instance.type;
    if (type == "fight" && (run_->pet("a") == pet || run_->pet("b") == pet)) return finish(std::string("pullApart"));
    if (type == "sitsOnWork" && run_->pet("a") == pet) {
        stage_.reports.send(report::DraggedOffWork{pet});
        finish(std::nullopt);
    }
}

// True means the click was used up here. The giggle scene is asked first; after that only the pet
// sitting on the window answers, which ends the run with the choice "pet".
bool SurpriseStage::surpriseClicked(const core::Uuid& pet) {
    if (!run_) return false;
    const auto run = run_; // a scene may finish it
    if (hooks_.giggles().giggleClicked(pet, *run)) return true;
    if (run_->instance.type == "sitsOnWork" && run_->pet("a") == pet) {
        finish(std::string("pet"));
        return true;
    }
    return false;
}

} // namespace kobble::stage
