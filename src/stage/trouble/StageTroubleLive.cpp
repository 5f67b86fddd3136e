// The timeline of a trouble scene: who may look on, when each planned move starts, the police call
// of a chase or a wreck, the poll that keeps onlookers facing the trouble, and the end.
#include "stage/trouble/StageTroubleLive.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/trouble/TroubleReports.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <ranges>
#include <utility>

namespace kobble::stage {
namespace {

// Runs a scene as a set of delayed steps that share one TroubleScene through a shared_ptr; scene_
// points at the running one and is null between scenes. beginTrouble chooses the onlookers, asks
// for their plans and queues the moves, the escalation, the first poll and the deadlines in one
// go. perform notes each plan in reactors and play hands it to its act, while hold lists the pets
// the scene has taken over. end reads those lists back to free the pets and report. It cancels no
// timers: queued steps see the ended flag and do nothing.
constexpr double firstMove = 0.25;
constexpr double moveSpacing = 0.35;
// Kept below moveSpacing, so that a late move cannot be overtaken by the next one in the plan
// order.
constexpr double moveJitter = 0.25;
constexpr double chaseEscalation = 8;
constexpr double wreckEscalation = 3.2;
constexpr double pollSeconds = 0.5;
constexpr double chaseDeadline = 6;
constexpr double longestScene = 55;
constexpr double afterChase = 0.8;
constexpr double callReported = 1.3;
constexpr double afterLine = 1;
// Counted from the moment of the hold, which comes after the scene's start, so it runs out later
// than longestScene and a held pet gets no new behavior while the scene lasts.
constexpr double heldFor = 55;

std::string movesText(const std::vector<brain::BystanderPlan>& plans) {
    std::string text;
    for (const brain::BystanderPlan& plan : plans) {
        if (!text.empty()) text += ", ";
        text += core::enumId(plan.move);
    }
    return text;
}

} // namespace

StageTroubleLive::StageTroubleLive(StageParts parts) : parts_(std::move(parts)) {}

StageTroubleLive::~StageTroubleLive() = default;

core::Date StageTroubleLive::now() const {
    return parts_.clock.now();
}

double StageTroubleLive::size() const {
    return parts_.controller.pointSize();
}

void StageTroubleLive::event(const std::string& line) const {
    if (parts_.controller.onEvent) parts_.controller.onEvent(line);
}

void StageTroubleLive::say(const core::Uuid& pet, std::string key) {
    parts_.controller.reports.send(report::Speak{pet, brain::LineRequest{.key = std::move(key)}});
}

// The callback owns a share of the scene, so the scene outlives its place in scene_. The ended
// flag is read when the timer fires, not when it is queued.
void StageTroubleLive::later(double seconds, const Scene& scene,
                             std::function<void(StageTroubleLive&, const Scene&)> body) {
    later_.after(seconds, [this, scene, body = std::move(body)] {
        if (!scene->ended) body(*this, scene);
    });
}

// Takes the pet's id rather than a pointer, because the actor may be gone when the timer fires. In
// that case the body is skipped, and a chain of steps that would go on from it stops there.
void StageTroubleLive::later(double seconds, const Scene& scene, const core::Uuid& pet,
                             std::function<void(StageTroubleLive&, PetActor&, const Scene&)> body) {
    later(seconds, scene, [pet, body = std::move(body)](StageTroubleLive& self, const Scene& s) {
        if (PetActor* actor = self.parts_.controller.actor(pet)) body(self, *actor, s);
    });
}

bool StageTroubleLive::canReact(const PetActor& actor, DisplayID display, const std::set<core::Uuid>& cast) const {
    if (actor.hidden || actor.isOutsider || actor.display != display || cast.contains(actor.pet.id)) return false;
    if (actor.isHolding || actor.isStationed) return false;
    if (actor.pet.simmer && actor.pet.simmer->isApart(now())) return false;
    if (actor.chaseToken || actor.pursuit) return false;
    return canJoinProject(actor, now());
}

// Asked again when a move is due, since a pet may have become busy after beginTrouble chose it. A
// pet this scene already holds passes even if canReact now turns it down.
bool StageTroubleLive::mayPlay(const PetActor& actor, const TroubleScene& scene) const {
    if (scene.ended || actor.hidden || parts_.controller.isHidden()) return false;
    return canReact(actor, scene.display, scene.cast) || scene.holds.contains(actor.pet.id);
}

// Returns false without changing anything until plans have arrived, so a refused start does not
// use up the gap. From there on the scene exists and the function returns true.
bool StageTroubleLive::beginTrouble(const brain::Trouble& trouble, DisplayID display,
                                    const std::vector<core::Uuid>& cast, const std::optional<core::Uuid>& chaser,
                                    const std::optional<core::Uuid>& runner, bool endsWithChase,
                                    const std::optional<std::string>& surprise) {
    if (scene_ || parts_.hooks.opps().oppRunning() || parts_.controller.isHidden()) return false;
    // Measured from start to start. A scene may last 55 s, longer than the 45 s gap, so this test
    // does not replace the one on scene_ above.
    if (now().since(lastTroubleAt_) < gap) return false;
    std::set<core::Uuid> castSet(cast.begin(), cast.end());
    // The culprit and the victim count as cast even if the caller left them out; the set absorbs
    // them if they were listed.
    castSet.insert(trouble.culprit);
    castSet.insert(trouble.victim);

    std::vector<const PetActor*> candidates;
    for (const auto& [id, actor] : parts_.controller.actors())
        if (canReact(*actor, display, castSet)) candidates.push_back(actor.get());
    if (candidates.empty()) return false;
    // Sorting by name gives the plan request a settled order; pets with equal names keep the order
    // they had in actors().
    std::ranges::stable_sort(candidates, {}, [](const PetActor* a) { return a->pet.name; });
    std::vector<core::Uuid> among;
    for (const PetActor* actor : candidates) among.push_back(actor->pet.id);
    const auto plans = parts_.controller.reports.ask(ask::BystanderPlans{trouble, among});
    if (plans.empty()) return false;

    lastTroubleAt_ = now();
    auto scene = std::make_shared<TroubleScene>(TroubleScene{.id = core::Uuid::random(),
                                                             .trouble = trouble,
                                                             .display = display,
                                                             .started = now(),
                                                             .cast = std::move(castSet),
                                                             .chaser = chaser,
                                                             .runner = runner,
                                                             .endsWithChase = endsWithChase});
    if (surprise) scene->surprise = core::Uuid::parse(*surprise);
    scene_ = scene;
    event("trouble " + std::string(core::enumId(trouble.kind)) + ": " + movesText(plans));

    // Plan i starts at 0.25 + 0.35 * i plus up to 0.25 s: the first between 0.25 and 0.5 s, the
    // third between 0.95 and 1.2 s.
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const double at =
            firstMove + moveSpacing * static_cast<double>(i) + parts_.random.uniform(0, moveJitter);
        later(at, scene, [plan = plans[i]](StageTroubleLive& self, const Scene& s) { self.perform(plan, s); });
    }
    if (trouble.kind == brain::TroubleKind::chase || trouble.kind == brain::TroubleKind::wreck) {
        const double at = trouble.kind == brain::TroubleKind::chase ? chaseEscalation : wreckEscalation;
        later(at, scene, [](StageTroubleLive& self, const Scene& s) { self.escalate(s); });
    }
    later(pollSeconds, scene, [](StageTroubleLive& self, const Scene& s) { self.poll(s); });
    // A scene meant to end with a chase gives up after 6 s if no chase was attached. Once one is,
    // this timer does nothing and troubleChaseEnded closes the scene.
    if (endsWithChase)
        later(chaseDeadline, scene, [](StageTroubleLive& self, const Scene& s) {
            if (!s->chase) self.end(s);
        });
    // The upper limit for scenes that nothing else ends. If the scene is over by then, the step is
    // dropped.
    later(longestScene, scene, [](StageTroubleLive& self, const Scene& s) { self.end(s); });
    parts_.hooks.motion().scheduleWorld(true);
    return true;
}

// Runs a plan when its time comes. A pet that has left, hidden or become busy is dropped before it
// enters reactors, so it is not counted among the onlookers at the end.
void StageTroubleLive::perform(const brain::BystanderPlan& plan, const Scene& scene) {
    PetActor* actor = parts_.controller.actor(plan.pet);
    if (!actor || !mayPlay(*actor, *scene)) return;
    scene->reactors[plan.pet] = plan;
    notice(*actor, *scene);
    play(*actor, plan, scene);
}

void StageTroubleLive::play(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene) {
    switch (plan.move) {
    case brain::BystanderMove::glance: return glance(actor, *scene);
    case brain::BystanderMove::cheer: return cheer(actor, plan.side, scene);
    case brain::BystanderMove::help: return help(actor, plan, scene);
    case brain::BystanderMove::stepIn: return stepIn(actor, plan, scene);
    case brain::BystanderMove::duck: return duck(actor, scene);
    case brain::BystanderMove::callOut: return callOut(actor, scene);
    case brain::BystanderMove::film: return film(actor, plan, scene);
    }
}

// Gets one attempt per scene: the flag is set before the tests below, so finding no running chase
// or no willing caller is final. A wreck needs no chase to go on.
void StageTroubleLive::escalate(const Scene& scene) {
    if (scene->ended || scene->escalated || scene->caller) return;
    scene->escalated = true;
    if (scene->trouble.kind == brain::TroubleKind::chase && !chaseOf(*scene)) return;
    std::vector<core::Uuid> among;
    // Held pets are added by hand, as being held may itself make canReact refuse them.
    for (const auto& [id, actor] : parts_.controller.actors())
        if (canReact(*actor, scene->display, scene->cast) || scene->holds.contains(id)) among.push_back(id);
    if (among.empty()) return;
    const auto caller = parts_.controller.reports.ask(ask::BystanderCaller{scene->trouble, among});
    if (!caller) return;
    if (PetActor* actor = parts_.controller.actor(*caller); actor && !actor->hidden) dial(*actor, *scene);
}

// Queues itself again every half second, and ends the scene when the stage is hidden or none of
// the main pets can be seen on its display.
void StageTroubleLive::poll(const Scene& scene) {
    if (scene->ended || scene != scene_) return;
    if (parts_.controller.isHidden()) return end(scene);
    const auto focus = troubleFocus(*scene);
    if (!focus) return end(scene);
    for (const core::Uuid& id : scene->holds) {
        PetActor* actor = parts_.controller.actor(id);
        // Leaves alone a pet in another mode, such as one on its way somewhere, and one whose
        // "wag" action is still running.
        if (!actor || !std::holds_alternative<mode::Scripted>(actor->mode) || actor->sprite->hasAction("wag")) continue;
        // A caller that has sat down keeps the direction it chose.
        if (scene->caller == id && actor->pose() == core::Pose::sit) continue;
        actor->face(focus->x()); // not within 2 points: it would flicker
    }
    later(pollSeconds, scene, [](StageTroubleLive& self, const Scene& s) { self.poll(s); });
}

// One matching pet is enough, either the chaser or the runner; a role the scene left unset matches
// nobody.
void StageTroubleLive::attachChase(const ChaseRun& chase, const core::Uuid& chaser, const core::Uuid& runner) {
    const Scene scene = scene_;
    if (!scene || scene->ended || (scene->chaser != chaser && scene->runner != runner)) return;
    // Set before the waiting plans are played, so that their acts find this chase through chaseOf.
    scene->chase = chase.token;
    // The list is emptied first, so an act that puts its plan back to wait does not change the
    // list being walked.
    const auto waiting = std::exchange(scene->waiting, {});
    for (const brain::BystanderPlan& plan : waiting) {
        PetActor* actor = parts_.controller.actor(plan.pet);
        if (!actor || !mayPlay(*actor, *scene)) continue;
        scene->reactors[plan.pet] = plan;
        notice(*actor, *scene);
        play(*actor, plan, scene);
    }
}

// The token must match, so the end of some other chase does not close this scene. Scenes not
// marked endsWithChase carry on after their chase.
void StageTroubleLive::troubleChaseEnded(const core::Uuid& token) {
    const Scene scene = scene_;
    if (!scene || !scene->endsWithChase || scene->chase != token) return;
    later(afterChase, scene, [](StageTroubleLive& self, const Scene& s) { self.end(s); });
}

void StageTroubleLive::end(Scene scene) {
    if (!scene || scene->ended) return;
    // Set before anything is released or reported: a nested call to end returns at once, and steps
    // queued through later() fall silent.
    scene->ended = true;
    if (scene == scene_) scene_.reset();
    const std::set<core::Uuid> held = std::exchange(scene->holds, {});
    for (const core::Uuid& id : held) release(id, *scene);
    // The chase may go on after the scene. It loses its blockers and the followers this scene
    // held; other followers stay.
    if (ChaseRun* chase = chaseOf(*scene)) {
        chase->blockers.clear();
        std::erase_if(chase->followers, [&](const core::Uuid& pet) { return held.contains(pet); });
    }
    if (!scene->acts.empty())
        parts_.controller.reports.send(report::BystandersActed{scene->trouble, scene->acts});
    // Uses later_ directly, because later() would drop the step now that the scene has ended. If
    // the stage is hidden by then, the call is not reported.
    if (const auto caller = scene->caller)
        later_.after(callReported, [this, caller = *caller, trouble = scene->trouble] {
            if (parts_.controller.isHidden()) return;
            parts_.hooks.cases().stashPhone(caller, true);
            parts_.controller.reports.send(report::BystanderCall{trouble, caller});
        });

    std::vector<core::Uuid> talkers; // the map keeps them in id order
    for (const auto& [id, plan] : scene->reactors)
        if ((plan.move == brain::BystanderMove::cheer || plan.move == brain::BystanderMove::help ||
             plan.move == brain::BystanderMove::duck) &&
            scene->caller != id)
            talkers.push_back(id);
    if (!talkers.empty() && parts_.random.chance(0.5)) {
        // The remainder keeps the index in range even if the draw is exactly 1: with three
        // talkers, 0.7 gives 2, and 1 gives 3 % 3 = 0.
        const core::Uuid talker =
            talkers[static_cast<std::size_t>(parts_.random.uniform(0, 1) * talkers.size()) % talkers.size()];
        if (const PetActor* actor = parts_.controller.actor(talker); actor && !actor->hidden)
            later_.after(afterLine, [this, talker] { say(talker, "bystander.after"); });
    }
    event("trouble over");
}

// Clears the arrive handler too, so that an earlier errand does not resume in the middle of the
// scene. Holding a pet twice is harmless, as holds is a set.
void StageTroubleLive::hold(PetActor& actor, TroubleScene& scene) {
    actor.mode = mode::Scripted{};
    actor.arrive = nullptr;
    scene.holds.insert(actor.pet.id);
    actor.nextBehavior = now().adding(heldFor);
}

// Null when no chase was attached or it no longer runs. Look it up anew in each delayed step
// instead of keeping the pointer.
ChaseRun* StageTroubleLive::chaseOf(const TroubleScene& scene) const {
    return scene.chase ? parts_.hooks.chases().runningChase(*scene.chase) : nullptr;
}

void StageTroubleLive::leaveBlockers(const core::Uuid& pet, const TroubleScene& scene) const {
    if (ChaseRun* chase = chaseOf(scene)) std::erase(chase->blockers, pet);
}

// The order is the priority: a runner on this display wins over the chaser, then victim and
// culprit. Pets that are hidden or on another display are passed over.
std::optional<QPointF> StageTroubleLive::troubleFocus(const TroubleScene& scene) const {
    for (const auto& id : {scene.runner, scene.chaser, std::optional{scene.trouble.victim},
                           std::optional{scene.trouble.culprit}}) {
        if (!id) continue;
        const PetActor* actor = parts_.controller.actor(*id);
        if (actor && !actor->hidden && actor->display == scene.display) return actor->position;
    }
    return std::nullopt;
}

#ifdef KOBBLE_DEBUG_SCENES
void StageTroubleLive::debugResetTroubleGap() {
    lastTroubleAt_ = core::Date::fromSeconds(-1e12);
    end(scene_);
}

// The id text serves only as the sort key and is dropped from the result.
std::vector<std::string> StageTroubleLive::debugTroubleMoves() const {
    std::vector<std::pair<std::string, std::string>> moves;
    if (!scene_) return {};
    for (const auto& [id, plan] : scene_->reactors) {
        const PetActor* actor = parts_.controller.actor(id);
        moves.emplace_back(id.text(), (actor ? actor->pet.name : "?") + " " + std::string(core::enumId(plan.move)));
    }
    std::ranges::sort(moves);
    std::vector<std::string> out;
    for (auto& [key, text] : moves) out.push_back(std::move(text));
    return out;
}
#endif

} // namespace kobble::stage
