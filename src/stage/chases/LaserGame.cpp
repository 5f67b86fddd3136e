/*
 * Runs the laser pointer game from one optional `LaserRun`, which exists exactly while a game is
 * on. `start` fills it and ticks once, and each `tick` first checks the reasons to end, then moves
 * the dot, measures how long the pointer has rested and gives every pet that can take part
 * something to do. Chasers run along their own ledge, pounce, or travel to the ledge under the
 * dot; the others watch. Speaking and reporting can call back into the game, so `run_` may be gone
 * after a pet has had its turn.
 */
#include "stage/chases/LaserGame.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::stage {

namespace {

constexpr double restReach = 24; // points the pointer may drift and still rest
// Seconds the pointer must have rested before a pet pounces or sets off for another ledge.
constexpr double restBefore = 0.45;
// Seconds between two trips to another ledge, counted for each pet.
constexpr double goEvery = 2.5;
// Seconds between two pounces, counted for each pet.
constexpr double pounceEvery = 1.6;
// Seconds between two chase lines, shared by all pets of the game.
constexpr double lineEvery = 6;
constexpr double dotZ = 400;

QColor hex(const char* rgb, double alpha = 1) {
    QColor c(rgb);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

// True if the pet has an entry no older than `seconds`. A pet without an entry gives false, so its
// first go is not held back.
bool within(const std::map<core::Uuid, core::Date>& last, const core::Uuid& pet, core::Date now, double seconds) {
    const auto found = last.find(pet);
    return found != last.end() && now.since(found->second) <= seconds;
}

} // namespace

LaserGame::LaserGame(StageParts parts) : parts_(std::move(parts)) {}

void LaserGame::event(const std::string& line) const {
    if (parts_.controller.onEvent) parts_.controller.onEvent(line);
}

void LaserGame::say(const core::Uuid& pet, std::string key) {
    parts_.controller.reports.send(report::Speak{pet, brain::LineRequest{.key = std::move(key)}});
}

std::shared_ptr<scene::Node> LaserGame::dot(bool reduceMotion) {
    auto dot = scene::Node::make();
    dot->setName("laserDot");
    dot->setZPosition(dotZ);
    auto glow = scene::ShapeNode::circle(11, {.fill = hex("#FF2D2D", 0.28)});
    dot->addChild(glow);
    dot->addChild(scene::ShapeNode::circle(5, {.fill = hex("#FF2D2D"), .stroke = hex("#B3001B"), .lineWidth = 1}));
    auto shine = scene::ShapeNode::circle(1.6, {.fill = hex("#FFFFFF", 0.85)});
    shine->setPosition(QPointF(-1.5, 1.5));
    dot->addChild(shine);
    // Only the glow pulses, growing to 1.35 and back in 0.7 seconds; the core and the shine keep
    // their size.
    if (!reduceMotion)
        glow->run(scene::Action::repeatForever(
            scene::Action::sequence({scene::Action::scaleTo(1.35, 0.35), scene::Action::scaleTo(1, 0.35)})));
    return dot;
}

void LaserGame::start(const std::set<core::Uuid>& chasers, double seconds, const std::set<HeldKey>& holding) {
    if (parts_.controller.isHidden() || run_) return;
    event("laser on");
    const core::Date at = parts_.clock.now();
    const QPointF pointer = parts_.controller.pointer();
    // The rest counts from the start, so a pointer that is already still can draw a pounce after
    // 0.45 seconds.
    run_ = LaserRun{.chasers = chasers, .until = at.adding(seconds), .holding = holding, .restPoint = pointer,
                      .restSince = at};
    parts_.controller.schedulePointer(true);
    parts_.hooks.motion().scheduleWorld(true);
    // Places the dot without waiting for the next world tick. It can also end the game right away
    // if a required key is no longer held.
    tick(at);
}

void LaserGame::stop() {
    if (!run_) return;
    event("laser off");
    // The run is moved out and `run_` cleared before anything is said or reported, so code called
    // from here already finds the game over and a nested `stop` does nothing.
    const LaserRun run = std::move(*run_);
    run_.reset();
    const core::Date at = parts_.clock.now();
    if (run.dot)
        run.dot->run(
            scene::Action::sequence({scene::Action::fadeOut(parts_.controller.reduceMotion ? 0 : 0.15),
                                     scene::Action::removeFromParent()}));
    // Only chasers still in the chasing mode are made to sit. One that is walking to another ledge
    // finishes its walk.
    for (const core::Uuid& id : run.chasers)
        if (PetActor* pet = parts_.controller.actor(id);
            pet && !pet->hidden && std::holds_alternative<mode::Chasing>(pet->mode)) {
            pet->mode = mode::Sitting{at.adding(2)};
            pet->setPose(core::Pose::sit, at);
            pet->nextBehavior = at.adding(3);
        }
    // The first visible pet in id order speaks for all of them.
    for (const core::Uuid& id : run.chased)
        if (PetActor* pet = parts_.controller.actor(id); pet && !pet->hidden) {
            parts_.controller.emote(id, core::Mood::sus, 3);
            say(id, "laser.gone");
            break;
        }
    parts_.controller.reports.send(report::LaserEnded{});
}

bool LaserGame::takesPart(const PetActor& pet, core::Date now) {
    if (pet.hidden || pet.isHolding || pet.isStationed || (pet.pet.simmer && pet.pet.simmer->isApart(now))) return false;
    using namespace mode;
    // A pet walking in pursuit of another belongs to a chase and is left to it.
    if (std::holds_alternative<Walking>(pet.mode)) return !pet.pursuit;
    return isOneOf<Sitting, Napping, Looking, Chasing, Idle>(pet.mode);
}

void LaserGame::tick(core::Date now) {
    if (!run_) return;
    if (now >= run_->until || parts_.controller.isHidden()) return stop();
    // The keys come with this tick's answer: a release the server never reported cannot keep it going.
    const Pointer::Reading reading = parts_.controller.pointerWithKeys();
    // Every key from the start must still be down: started with two and holding one, the game
    // ends. An empty set is included in any other, so a game without keys goes on.
    if (!std::ranges::includes(reading.held, run_->holding)) return stop();
    LaserRun& run = *run_;
    const QPointF p = reading.location;
    placeDot(run, p);
    // Drift is measured from the rest point, not from the last tick, so slow movement adds up: at
    // 10 points a tick the third tick reaches 30 and restarts the rest.
    if (std::hypot(p.x() - run.restPoint.x(), p.y() - run.restPoint.y()) > restReach) {
        run.restPoint = p;
        run.restSince = now;
    }
    const double rest = now.since(run.restSince);
    // Gathered before any pet acts, so the loop that may speak does not walk the controller's own
    // table.
    std::vector<PetActor*> pets;
    for (const auto& [id, actor] : parts_.controller.actors())
        if (takesPart(*actor, now)) pets.push_back(actor.get());
    for (PetActor* pet : pets) {
        const core::Uuid& id = pet->pet.id;
        // With reduced motion no chaser gets a surface, and all pets just watch.
        const auto surface = run.chasers.contains(id) && !parts_.controller.reduceMotion
                                 ? parts_.controller.surface(*pet)
                                 : std::nullopt;
        if (!surface) {
            watchDot(*pet, p, now);
            continue;
        }
        // A chaser sent to a ledge keeps walking for 2.5 seconds before it is reconsidered. One
        // walking for another reason has no recent entry and turns to the dot at once.
        if (std::holds_alternative<mode::Walking>(pet->mode) && within(run.lastGo, id, now, goEvery - 1e-9)) continue;
        run.chased.insert(id);
        goForDot(*pet, *surface, p, rest, now);
        if (!run_) return; // a line heard by the application may end the game
    }
}

void LaserGame::goForDot(PetActor& pet, const Surface& on, QPointF p, double rest, core::Date now) {
    LaserRun& run = *run_;
    const double l = parts_.controller.pointSize();
    const core::Uuid& id = pet.pet.id;
    const auto under = parts_.world.landingSurface(p.x(), p.y() + 2, -std::numeric_limits<double>::max());
    // The dot also counts as on this ledge from 4 points below it to just under 3 sizes above it,
    // within its width: for a ledge at 100 and a size of 80, from 96 to below 340.
    const bool onOwn = (under && under->id == on.id) ||
                       (on.minX <= p.x() && p.x() <= on.maxX && p.y() >= on.y - 4 && p.y() - on.y < 3 * l);
    if (onOwn) {
        // The arrival callback belongs to the walk that is cut off here and must not run for the
        // chase.
        if (!std::holds_alternative<mode::Chasing>(pet.mode)) pet.arrive = nullptr;
        pet.mode = mode::Chasing{now.adding(0.5)};
        const double t = on.clamp(p.x(), 0.3 * l);
        const auto last = run.lastPounce.find(id);
        const bool rested = last == run.lastPounce.end() || now.since(last->second) > pounceEvery;
        // With a size of 80 the pet must be within 36 points sideways and the dot less than 104
        // above the ledge.
        if (std::abs(t - pet.position.x()) < 0.45 * l && p.y() - on.y < 1.3 * l && rest > restBefore && rested) {
            run.lastPounce[id] = now;
            // Aims 0.2 sizes past the dot in the direction the pet faces.
            parts_.world.hop(pet, on, p.x() + 0.2 * l * (pet.facingLeft ? -1 : 1));
            // A one in three chance. The cap at 2 covers a draw of exactly 1, which would
            // otherwise give 3.
            if (now.since(run.lastLine) > lineEvery &&
                std::min(static_cast<int>(parts_.random.unit() * 3), 2) == 0) {
                run.lastLine = now;
                say(id, "laser.chase");
            }
        }
        return;
    }
    if (!under || rest <= restBefore || within(run.lastGo, id, now, goEvery)) return watchDot(pet, p, now);
    run.lastGo[id] = now;
    parts_.world.go(pet, *under, under->clamp(p.x(), 0.4 * l), pet.pet.walkSpeed * 2.6 + 70);
}

// The looking mode lasts 0.6 seconds and is renewed by each tick. Poses other than walking,
// running and sleeping are kept.
void LaserGame::watchDot(PetActor& pet, QPointF dot, core::Date now) {
    pet.mode = mode::Looking{now.adding(0.6)};
    const core::Pose pose = pet.pose();
    if (pose == core::Pose::walk || pose == core::Pose::sleep || pose == core::Pose::run) pet.setPose(core::Pose::sit, now);
    pet.face(dot.x());
}

void LaserGame::placeDot(LaserRun& run, QPointF at) {
    const auto display = parts_.controller.display(at);
    if (!display) return;
    const auto scene = parts_.controller.scene(display->id);
    if (!scene) return;
    // Each display has its own scene, so crossing to another one removes the dot and builds a new
    // one there.
    if (!run.dot || run.display != display->id) {
        if (run.dot) run.dot->removeFromParent();
        run.dot = dot(parts_.controller.reduceMotion);
        scene->effects().addChild(run.dot);
        run.display = display->id;
    }
    run.dot->setPosition(parts_.controller.localPoint(at, display->id));
}

} // namespace kobble::stage
