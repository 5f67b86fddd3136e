/*
 * Stages a court hearing for a surprise run. Opening it clears any earlier court, sends the judge
 * to a spot beside the accused and the watchers to the other side, and makes the run wait on a
 * token. The bench goes up only when the judge gets there; shortly after, the token is handed to
 * the run, and a timer hands it over too in case the walk never finishes. The scene record links
 * these steps, and later steps do nothing without it. Walks and timers hold the court and the run
 * weakly and look pets up again by id.
 */
#include "stage/cases/court/StageCourt.hpp"

#include "brain/mind/StageEffect.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "render/pet/PetArtwork.hpp"
#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/cases/StageCasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/surprises/SurpriseStage.hpp"
#include "stage/types/PetSize.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace kobble::stage {

namespace {

using scene::Action;

constexpr std::array<std::string_view, 3> watcherRoles{"w1", "w2", "w3"};

// Keeps `x` at least `inset` from both floor ends, or takes the middle of a floor too narrow for
// that. `narrowest` must be at least twice `inset`, or the clamp's bounds could cross; the judge
// uses 0.9 P and 1.8 P.
double placed(const Surface& surface, double x, double inset, double narrowest) {
    return surface.maxX - surface.minX > narrowest ? std::clamp(x, surface.minX + inset, surface.maxX - inset)
                                                   : (surface.minX + surface.maxX) / 2;
}

} // namespace

StageCourt::StageCourt(StageParts parts, SurpriseStage& surprises) : parts_(parts), surprises_(surprises) {}

// The bench root is a child of the judge's sprite, so it has to be taken off here or it would stay
// on the pet.
StageCourt::~StageCourt() {
    if (scene_ && scene_->bench) scene_->bench->root()->removeFromParent();
}

double StageCourt::benchHeight(core::Kind judge) const {
    const double p = parts_.controller.pointSize();
    // A pet size without an entry uses the medium bench. The bench is then capped at 0.4 of the
    // judge's head height, so a short judge still shows above it.
    const double sized = benchSizes_.points(core::enumId(parts_.controller.settings().petSize)).value_or(benchSizes_.medium);
    return std::min(0.4 * render::PetArtwork::headTopHeight(judge, p), sized);
}

void StageCourt::openCourt(PetActor& judge, PetActor& accused, SurpriseRun& run) {
    StageController& stage = parts_.controller;
    const auto surface = stage.surface(accused);
    // Without a floor under the accused nothing changes: an earlier court stays up and the run
    // isn't made to wait.
    if (!surface) return;
    const double p = stage.pointSize();
    const double mid = (surface->minX + surface->maxX) / 2;
    clearCourt();
    scene_ = std::make_unique<Scene>();
    scene_->surprise = run.instance.id;
    scene_->judge = judge.pet.id;
    scene_->display = accused.display;

    const double m = accused.position.x();
    // One pet size, signed toward the floor's middle. With P = 100, a floor from 0 to 1000 and the
    // accused at 300, the judge goes to 490 and the watchers to 170, 75 and, clamped from -20, 50.
    const double toward = m < mid ? p : -p;
    const double judgeX = placed(*surface, m + 1.9 * toward, 0.9 * p, 1.8 * p);
    const core::Uuid token = core::Uuid::random();
    run.waitingForArrival = true;
    run.arrivalToken = token;
    // The same token goes to the judge's arrival below, so a judge who is held up or removed can't
    // stall the run for good.
    parts_.clock.after(judgeWait, [held = surprises_.heldRun(), token] {
        if (const auto run = held.lock()) run->arrived(token);
    });

    const double height = benchHeight(judge.pet.look.kind);
    // Counts the watcher roles filled in the run; fewer may sit down, since seating skips some.
    const auto bound = std::ranges::count_if(watcherRoles, [&](std::string_view role) {
        return run.pet(std::string(role)).has_value();
    });
    if (stage.onEvent)
        stage.onEvent("court opens: judge " + std::string(core::enumId(judge.pet.look.kind)) + ", bench " +
                      std::to_string(static_cast<int>(height)) + " pt, audience " + std::to_string(bound));
    parts_.announce(content::L("Court is in session. {judge} presides.", {{"judge", judge.pet.name}}),
                    StageCasesLive::announcePriority);

    std::set<core::Uuid> cast;
    for (const auto& [role, pet] : run.instance.roles) cast.insert(pet);
    // The strip reaches 3 P past the judge's spot and the accused, and the cast includes every pet
    // with a role.
    parts_.world.keepClear(std::min(judgeX, m) - 3 * p, std::max(judgeX, m) + 3 * p, surface->y, accused.display,
                           std::move(cast), parts_.clock.now().adding(run.definition.duration), 0.4);
    parts_.world.go(judge, *surface, judgeX, judgeSpeed,
                    [weak = std::weak_ptr(self_), j = judge.pet.id, a = accused.pet.id, height, token] {
                        if (const auto self = weak.lock()) (*self)->judgeArrived(j, a, height, token);
                    });
    seatAudience(run, accused, *surface, toward, judgeX);
}

void StageCourt::seatAudience(const SurpriseRun& run, PetActor& accused, const Surface& surface, double toward,
                              double judgeX) {
    StageController& stage = parts_.controller;
    const double p = stage.pointSize();
    for (std::size_t i = 0; i < watcherRoles.size(); ++i) {
        const auto pet = run.pet(std::string(watcherRoles[i]));
        PetActor* watcher = pet ? stage.actor(*pet) : nullptr;
        // A skipped watcher isn't recorded, so it won't hop at the gavel. Its place stays empty,
        // as the spacing follows the role's index.
        if (!watcher || watcher->hidden || watcher->display != accused.display) continue;
        scene_->audience.push_back(*pet);
        const double x =
            placed(surface, accused.position.x() - (1.3 + 0.95 * static_cast<double>(i)) * toward, 0.5 * p, p);
        watcher->mode = mode::Scripted{};
        watcher->arrive = nullptr;
        parts_.world.go(*watcher, surface, x, watcherSpeed, [weak = std::weak_ptr(self_), id = *pet, judgeX] {
            const auto self = weak.lock();
            PetActor* watcher = self ? (*self)->parts_.controller.actor(id) : nullptr;
            if (!watcher) return;
            watcher->mode = mode::Scripted{};
            watcher->face(judgeX);
            watcher->setPose(core::Pose::sit, (*self)->parts_.clock.now());
        });
    }
}

void StageCourt::judgeArrived(const core::Uuid& judgeID, const core::Uuid& accusedID, double height,
                              const core::Uuid& token) {
    StageController& stage = parts_.controller;
    PetActor* judge = stage.actor(judgeID);
    PetActor* accused = stage.actor(accusedID);
    // A late arrival, after the court was cleared or given to another judge, puts up no bench; the
    // run is then left to the timer.
    if (!judge || !accused || !scene_ || scene_->judge != judgeID) return;
    judge->mode = mode::Scripted{};
    judge->face(accused->position.x());
    judge->setPose(core::Pose::sit, parts_.clock.now());
    scene_->bench = std::make_unique<BenchRig>(height, stage.pointSize(), stage.reduceMotion);
    parts_.hooks.moments().keepOutOfReplays(scene_->bench->root());
    // As a child of the sprite the bench goes wherever the judge goes, which is why tick hides it
    // on the move.
    judge->sprite->addChild(scene_->bench->root());
    scene_->bench->appear();
    if (stage.onEvent) stage.onEvent("court bench set");
    accused->face(judge->position.x());
    const auto run = surprises_.heldRun().lock();
    if (const auto reporter = run ? run->pet(std::string("a")) : std::nullopt)
        if (PetActor* actor = stage.actor(*reporter)) actor->face(judge->position.x());
    // The longer delay outlasts the bench's 0.25 s of growing in; under reduce motion there is
    // nothing to wait for.
    parts_.clock.after(stage.reduceMotion ? 0.2 : 0.6, [held = surprises_.heldRun(), token] {
        if (const auto run = held.lock()) run->arrived(token);
    });
}

void StageCourt::bangGavel(PetActor& judge, SurpriseRun& run) {
    // Ignores a judge who isn't this court's. Before the bench is up, the bubble, the sound and
    // the wait still happen.
    if (!scene_ || scene_->judge != judge.pet.id) return;
    StageController& stage = parts_.controller;
    if (scene_->bench) scene_->bench->bang();
    parts_.hooks.bubbles().effect(judge.pet.id, brain::StageEffect::exclaim);
    stage.reports.send(report::Sound{audio::SoundEffect::thump});
    // The full swing lasts 0.63 s, so one second lets the gavel settle before the run goes on.
    run.waitUntil = parts_.clock.now().adding(stage.reduceMotion ? 0.6 : 1.0);
    if (stage.reduceMotion) return;
    for (const auto& id : scene_->audience)
        if (PetActor* watcher = stage.actor(id); watcher && !watcher->hidden)
            watcher->sprite->run(
                Action::sequence({Action::wait(0.35), Action::moveBy(0, 4, 0.07), Action::moveBy(0, -4, 0.1)}),
                std::string(startKey));
}

void StageCourt::tick() {
    if (!scene_ || !scene_->bench) return;
    const PetActor* judge = parts_.controller.actor(scene_->judge);
    if (!judge) return;
    const bool hide = judge->isMoving() || judge->isAirborne();
    auto& root = *scene_->bench->root();
    if (root.hidden() != hide) root.setHidden(hide);
}

void StageCourt::clearCourt() {
    if (!scene_) return;
    // Moved out first, so the court already counts as closed while its nodes are taken down; the
    // record itself goes at the end of the function.
    const auto scene = std::move(scene_);
    if (scene->bench) {
        scene->bench->root()->removeAllActions();
        scene->bench->root()->removeFromParent();
    }
    // Cuts short a hop still running, by its key, so the sprite's other actions go on. Watchers no
    // longer on stage are skipped.
    for (const auto& id : scene->audience)
        if (PetActor* watcher = parts_.controller.actor(id)) watcher->sprite->removeAction(startKey);
}

std::optional<SceneCenter> StageCourt::debugCourtCenter() const {
    // Empty too when the judge has left the stage; otherwise the point lies one pet size above the
    // judge's position.
    const PetActor* judge = scene_ ? parts_.controller.actor(scene_->judge) : nullptr;
    if (!judge) return std::nullopt;
    return SceneCenter{judge->position.x(), judge->position.y() + parts_.controller.pointSize(), scene_->display};
}

} // namespace kobble::stage
