/*
 * Chooses what a pet does next and starts it. A snapshot of the pet's surroundings goes out with a
 * question through the stage's reports, and the answer is turned into a mode, a movement or a call
 * to another feature's hook. Movements run on after these methods return, so whatever must follow
 * an arrival is handed over as a completion bound to the pet's id. Naps asked for from outside
 * skip the question and go through one shared check of whether the pet can lie down where it is.
 */
#include "stage/world/StageWorld.hpp"

#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageStations.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/reports/PetReports.hpp"

#include <cmath>
#include <algorithm>

namespace kobble::stage {

StageSituation StageWorld::situation(const PetActor& actor, core::Date now) const {
    StageSituation s;
    for (const auto& [id, other] : stage_.actors()) {
        if (id == actor.pet.id) continue;
        const QPointF d = other->position - actor.position;
        // The limit is strict: a pet exactly 160 points away is not nearby.
        if (std::hypot(d.x(), d.y()) < 160) ++s.nearbyCount;
    }
    s.pointerMovedRecently = now.since(loop_.lastPointerMove()) < 3;
    const int hour = calendar_.hour(now);
    // Night runs from 22:00 up to but not including 6:00, so 5:59 is night and 6:00 is day.
    s.isNight = hour >= 22 || hour < 6;
    s.notchNearby = hooks_.moments().canPlayAtNotch(actor);
    // Each window once, however many pieces its top is in: counted where its first piece is.
    const auto& surfaces = stage_.surfaces();
    // A window top that carries no window id is left out of the count.
    const auto onDisplay = [&actor](const Surface& surface) {
        return surface.kind == Surface::Kind::windowTop && surface.windowID && surface.display == actor.display;
    };
    // With pieces of windows A, A and B in that order, the second A finds an earlier piece of its
    // own window and is passed over, which gives 2.
    for (auto at = surfaces.begin(); at != surfaces.end(); ++at) {
        if (onDisplay(*at) && std::none_of(surfaces.begin(), at, [&](const Surface& earlier) {
                return onDisplay(earlier) && earlier.windowID == at->windowID;
            }))
            ++s.windowCount;
    }
    // The question is put to a copy of the pacer, so asking leaves the stage's own pacer as it
    // was; only a build that really starts is recorded there, in perform.
    s.buildDue = brain::BuildPacer(stage_.buildPacer()).mayBuild(now, stage_.settings().buildRate);
    return s;
}

// The situation is read before the hooks run, so it describes the pet as it was before any of them
// moved it.
void StageWorld::chooseBehavior(PetActor& actor) {
    const core::Date now = this->now();
    stage_.buildPacer().noteActive(now);
    const StageSituation asked = situation(actor, now);
    // The hooks are tried in this order and the first that takes the pet ends the choice. The
    // later ones are then not called, no question is asked, and nextBehavior is not set here.
    if (hooks_.extras().retreatIfCrowded(actor) || hooks_.stations().deskPost(actor) ||
        hooks_.heldItems().holdPost(actor) || hooks_.stations().breathePost(actor))
        return;
    const PetID id = actor.pet.id;
    const auto action = stage_.reports.ask(ask::Behavior{id, asked});
    // Without an answer the pet rests as long as after one, rather than asking every tick.
    actor.nextBehavior = now.adding(random_.uniform(2, 5) * activityFactor());
    if (!action) return;
    actor.lastAction = *action;
    // Comes after nextBehavior is set, so an action can replace the usual pause with its own, as a
    // nap does.
    perform(*action, actor);
    stage_.reports.send(report::BehaviorStarted{id, *action});
}

// Each action type has its own branch, and a type without one does nothing. A return inside the
// visitor ends only that action's branch.
void StageWorld::perform(const brain::BehaviorAction& action, PetActor& actor) {
    const core::Date now = this->now();
    const double s = body();
    // Sets the mode alone: the pose stays as it was unless the branch changes it too.
    const auto sitFor = [&](double seconds) { actor.mode = mode::Sitting{now.adding(seconds)}; };
    std::visit(
        [&]<class A>(const A& a) {
            using namespace brain::action;
            if constexpr (std::is_same_v<A, Visit>) {
                const PetActor* other = stage_.actor(a.pet);
                const Surface* there =
                    other && other->surfaceID ? stage_.surfaceByID(*other->surfaceID) : nullptr;
                // A host that is gone, hidden, on no known surface or inside a zone closed to this
                // visitor cannot be visited, so the pet sits for 3 seconds instead.
                if (!other || other->hidden || !there ||
                    clearZone(other->position, other->display, actor.pet.id)) {
                    sitFor(3);
                    return;
                }
                if (hooks_.extras().keepsAway(actor, *other, now)) {
                    hooks_.extras().sulk(actor, stage_.actor(a.pet));
                    return;
                }
                // Beside the host on the visitor's side, or the nearest free spot: pets visiting
                // one friend line up by it instead of heaping on one spot.
                const double side = actor.position.x() < other->position.x() ? -1 : 1;
                // The host is kept by id and looked up again on arrival, because it may be gone
                // before the visitor gets there.
                const PetID visited = a.pet;
                // With a body of 80 points and the host at x 500, a visitor coming from the left
                // asks for 500 - 72 = 428.
                go(actor, *there, freeSpot(*there, other->position.x() + side * 0.9 * s, actor), std::nullopt,
                   withPet(actor.pet.id, [this, visited](PetActor& visitor) {
                       if (const PetActor* host = stage_.actor(visited)) visitor.face(host->position.x());
                   }));
            } else if constexpr (std::is_same_v<A, InstinctChase>) {
                hooks_.chases().startInstinctChase(actor, a.target);
            } else if constexpr (std::is_same_v<A, Wander>) {
                if (const auto target = wanderTarget(actor))
                    go(actor, target->surface, target->x);
                else
                    sitFor(3);
            } else if constexpr (std::is_same_v<A, Nap>) {
                // A pet inside a zone closed to it moves out of the way and does not nap this
                // time.
                if (const auto zone = clearZone(actor.position, actor.display, actor.pet.id)) {
                    moveAside(actor, *zone);
                    return;
                }
                actor.mode = mode::Napping{now.adding(random_.uniform(25, 120))};
                actor.setPose(core::Pose::sleep, now);
                // Replaces the 2 to 5 second pause set before the action ran. It is a fixed 30
                // seconds, whatever length the nap was given.
                actor.nextBehavior = now.adding(30);
            } else if constexpr (std::is_same_v<A, Sit>) {
                if (actor.heat(now) > 0.25) {
                    hooks_.extras().sulk(actor, nullptr);
                    return;
                }
                sitFor(random_.uniform(3, 8) * activityFactor());
                actor.setPose(core::Pose::sit, now);
            } else if constexpr (std::is_same_v<A, Groom>) {
                sitFor(random_.uniform(2, 4));
                actor.setPose(actor.pet.kind == core::Kind::cat ? core::Pose::clap : core::Pose::stretch, now);
                // The shortest sit here is 2 seconds, so the grooming pose is over before the sit
                // is.
                later(1.5, actor.pet.id, [this](PetActor& pet) { pet.setPose(core::Pose::sit, this->now()); });
            } else if constexpr (std::is_same_v<A, LookAtPointer>) {
                actor.mode = mode::Looking{now.adding(2)};
                actor.setPose(core::Pose::sit, now);
            } else if constexpr (std::is_same_v<A, ChasePointer>) {
                // With reduced motion the pet only watches the pointer, for the same 2 seconds,
                // and says nothing.
                if (stage_.reduceMotion) {
                    actor.mode = mode::Looking{now.adding(2)};
                    return;
                }
                actor.mode = mode::Chasing{now.adding(2)};
                stage_.reports.send(report::Speak{actor.pet.id, brain::LineRequest{.key = "chase.pointer"}});
            } else if constexpr (std::is_same_v<A, SitOnWindowCorner>) {
                const auto corner = frontCornerSurface();
                if (!corner) {
                    sitFor(5);
                    return;
                }
                // arrived gives the pet a short sit before it runs this completion, which then
                // stretches the sit to 60 seconds.
                go(actor, corner->surface, corner->x, std::nullopt,
                   withPet(actor.pet.id, [this](PetActor& pet) { pet.mode = mode::Sitting{this->now().adding(60)}; }));
            } else if constexpr (std::is_same_v<A, SwingFromNotch>) {
                if (hooks_.moments().startNotchSwing(actor)) return;
                sitFor(random_.uniform(3, 6));
                actor.setPose(core::Pose::sit, now);
            } else if constexpr (std::is_same_v<A, GoHome>) {
                goOffscreen(actor, random_.uniform(60, 180));
            } else if constexpr (std::is_same_v<A, Build>) {
                // The pacer is told only when a project really started, so a refused one does not
                // count as a build.
                if (hooks_.projects().startProject(actor, 5.5))
                    stage_.buildPacer().didBuild(now, stage_.settings().buildRate, stage_.settings().activity, random_);
            } else if constexpr (std::is_same_v<A, ClaimWindow>) {
                hooks_.projects().claimWindow(actor);
            }
        },
        action.asVariant());
}

// Takes the first front window top in the stage's order, at a point 0.6 of a body in from its
// right end: with maxX 900 and a body of 80 that is 852. Empty when no window top is in front.
std::optional<Spot> StageWorld::frontCornerSurface() const {
    for (const Surface& s : stage_.surfaces()) {
        if (s.kind == Surface::Kind::windowTop && s.isFront) return Spot{s, s.maxX - 0.6 * body()};
    }
    return std::nullopt;
}

// Returns false and leaves the pet untouched when it cannot nap now. A pet in the air, climbing,
// scripted or on no surface is refused, since sleep would cut its movement short.
bool StageWorld::settleForNap(PetActor& actor, core::Date until) {
    using namespace mode;
    if (actor.hidden || !actor.surfaceID || !isOneOf<Sitting, Napping, Looking, Chasing, Walking, Idle>(actor.mode))
        return false;
    // A pet still walking in from beyond the edge would nap out of sight: it comes in first.
    const DisplayInfo* display = stage_.displayWithID(actor.display);
    const double half = 0.4 * stage_.pointSize();
    // Half the body must fit on both sides: with a body of 80, a pet at x 20 reaches to -12 and is
    // refused. When the display is unknown this check is skipped.
    if (display && (actor.position.x() - half < 0 || actor.position.x() + half > display->frame.width())) return false;
    actor.mode = Napping{until};
    actor.setPose(core::Pose::sleep, now());
    // Holds the next choice back until the nap is over, however long it is.
    actor.nextBehavior = until;
    return true;
}

bool StageWorld::nap(const PetID& pet, double seconds) {
    PetActor* actor = stage_.actor(pet);
    // The world is rescheduled only if the pet really lies down.
    if (!actor || !settleForNap(*actor, now().adding(seconds))) return false;
    scheduleWorld(false);
    return true;
}

void StageWorld::napAll(double seconds) {
    // One end time is worked out for the whole group, so pets that fall asleep here also wake
    // together. Those that cannot nap are passed over.
    const core::Date until = now().adding(seconds);
    for (const auto& [id, actor] : stage_.actors())
        settleForNap(*actor, until);
    scheduleWorld(false);
}

} // namespace kobble::stage
