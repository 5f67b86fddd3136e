/*
 * Runs a lap as a chain of callbacks: mount, drive out, an optional boost up and down, drive back,
 * dismount. Each step hands over to the next from the end of a walk, hop or sprite action, and
 * they share one DriveRun through a shared pointer. The parked ride is taken out of the parked set
 * on mounting and put back on dismounting, so in between it exists as the pet's belonging. Steps
 * that need the ride look it up again, because it can change while the pet moves. A step that
 * can't go on usually leads to finish(), which dismounts before calling the lap's `then`.
 */
#include "stage/extras/vehicles/Riding.hpp"

#include "render/belongings/BelongingArt.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/projects/StageBelongings.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <QPainterPath>
#include <algorithm>

namespace kobble::stage {

namespace {

using render::BelongingArt;
using scene::Action;
using scene::TimingCurve;

// stopFlames() finds the flame nodes by this name, so flame() has to set it on each one.
constexpr const char* flameName = "flame";
// In pet sizes: the clearance around a vehicle, the jump on, the hop off, a boost's landing margin.
constexpr double clearance = 0.5;
constexpr double jumpOn = 0.55;
constexpr double hopOff = 0.45;
constexpr double nitroMargin = 0.3;

// `x` kept `margin` inside the surface, or the middle of one too narrow for that.
double within(const Surface& surface, double x, double margin) {
    // Besides centring on a narrow surface, this keeps the lower bound of the clamp below the
    // upper one, which std::clamp requires.
    if (surface.width() <= 2 * margin) return (surface.minX + surface.maxX) / 2;
    return std::clamp(x, surface.minX + margin, surface.maxX - margin);
}

// Towards the farther end of the surface: +1 when the pet stands no farther from its left end.
double fartherEnd(const Surface& surface, double x) {
    // On a surface from 0 to 1000, a pet at 300 gets +1 and one at 700 gets -1; an exact tie at
    // 500 gives +1.
    return x - surface.minX <= surface.maxX - x ? 1 : -1;
}

std::shared_ptr<scene::Node> flame(double k, double halfLength) {
    const QColor ink("#241F2B");
    QPainterPath outer({0, 0});
    outer.lineTo(-34 * k, 9 * k);
    outer.quadTo(-35.7 * k, 3.6 * k, -42.5 * k, 0);
    outer.lineTo(-34 * k, -9 * k);
    outer.closeSubpath();
    QPainterPath inner({0, 0});
    inner.lineTo(-20 * k, 5 * k);
    inner.quadTo(-21 * k, 2 * k, -25 * k, 0);
    inner.lineTo(-20 * k, -5 * k);
    inner.closeSubpath();
    auto node = scene::Node::make();
    node->setName(flameName);
    node->addChild(scene::ShapeNode::make(
        outer, {.fill = QColor("#FF9A62"), .stroke = ink, .lineWidth = 1.4, .join = Qt::RoundJoin}));
    auto core = scene::ShapeNode::make(
        inner, {.fill = QColor("#FFD84D"), .stroke = ink, .lineWidth = 0, .join = Qt::RoundJoin});
    core->setZPosition(0.01);
    node->addChild(core);
    node->setPosition({-(halfLength + 3) * k, 20 * k});
    node->setZPosition(0.2);
    node->run(
        Action::repeatForever(Action::sequence({Action::scaleXTo(1.25, 0.06), Action::scaleXTo(0.8, 0.07)})));
    return node;
}

} // namespace

Riding::~Riding() = default;

double Riding::base() const {
    return stage_.pointSize();
}

// Only the id is captured and the actor is looked up when the callback runs, so a pet removed
// during a walk or an action makes the step do nothing instead of using a dangling reference.
// Nothing after that step runs either, including the lap's `then`.
std::function<void()> Riding::withPet(const core::Uuid& pet, std::function<void(PetActor&)> body) const {
    return later_.guarded([this, pet, body = std::move(body)] {
        if (PetActor* actor = stage_.actor(pet)) body(*actor);
    });
}

// At 100 points per second and a pet size of 100, a 10 second lap goes 500 points out; 20 seconds
// would give 1000 and is cut to 700, and 4 seconds would give 200 and is raised to 350. Reduced
// motion ignores speed and time and gives 250.
double Riding::outwardDistance(double rideSpeed, double seconds, double pet, bool reduceMotion) {
    if (reduceMotion) return 2.5 * pet;
    return std::clamp(rideSpeed * seconds * 0.5, 3.5 * pet, 7 * pet);
}

// The drawn scale of the shown belonging, or 0 without one. Callers multiply it by a length in art
// units and divide by 100 to get points.
double Riding::size(const PetActor& actor) const {
    const BelongingState* shown = belongings_.shown(actor.pet.id);
    return shown ? belongings_.belongingSize(shown->prop) : 0;
}

// In art units, not points. The fallback stands in when the pet shows no belonging or one without
// ride geometry: driveOut() passes 0 so that half a pet size decides its margin, the boost steps
// pass 40.
double Riding::halfLength(const PetActor& actor, double fallback) const {
    const BelongingState* shown = belongings_.shown(actor.pet.id);
    const auto ride = shown ? BelongingArt::ride(shown->prop.prop) : std::nullopt;
    return ride ? ride->halfLength : fallback;
}

// The ride's speed is a factor on the pet's calm speed; without ride geometry the factor is 1.
double Riding::rideSpeed(const PetActor& actor) const {
    const BelongingState* shown = belongings_.shown(actor.pet.id);
    const auto ride = shown ? BelongingArt::ride(shown->prop.prop) : std::nullopt;
    return world_.calmSpeed(actor) * (ride ? ride->speed : 1);
}

// Both checks must come before mount(), which uses the parked entry and its ride geometry without
// testing them. The run is copied to the heap because the later steps outlive this call and the
// caller's reference.
bool Riding::drive(PetActor& actor, const DriveRun& run) {
    const ParkedVehicle* parked = belongings_.parked().find(actor.pet.id);
    if (!parked || !BelongingArt::ride(parked->prop.prop)) return false;
    auto lap = std::make_shared<DriveRun>(run);
    mount(actor, [this, lap](PetActor& pet) { driveOut(pet, lap); });
    return true;
}

void Riding::mount(PetActor& actor, std::function<void(PetActor&)> then) {
    // A copy, since `seated` removes the parked entry and still needs its prop and direction
    // afterwards.
    const ParkedVehicle vehicle = belongings_.parked().at(actor.pet.id);
    const auto ride = BelongingArt::ride(vehicle.prop.prop);
    const double s = belongings_.belongingSize(vehicle.prop) / 100;
    // The seat offset follows the direction the vehicle faces: with a belonging size of 120, a
    // seat of 10 and the centre at 500, the pet sits at 512 facing right and at 488 facing left.
    const double seatX = vehicle.x + (vehicle.facingLeft ? -1 : 1) * ride->seat * s;
    const double lift = ride->lift * s;
    actor.mode = mode::Scripted{};
    actor.arrive = nullptr;
    // Runs once the pet is on the seat. The parked ride goes without a fade before the same prop
    // is applied as a ridden belonging, so it isn't shown twice. The actions moved only the
    // sprite, so the actor's own position is set here.
    auto seated = [this, vehicle, seatX, then = std::move(then)](PetActor& pet) {
        belongings_.parked().remove(pet.pet.id, false);
        pet.position.setX(seatX);
        pet.facingLeft = vehicle.facingLeft;
        pet.sprite->removeAllActions();
        pet.sprite->setRotation(0);
        belongings_.applyBelonging(pet, vehicle.prop, BelongingMode::riding);
        belongings_.ridePose(pet);
        stage_.attach(pet);
        then(pet);
    };
    // With reduced motion the pet is seated within this call, so `then` can run before mount()
    // returns.
    if (stage_.reduceMotion) return seated(actor);
    actor.face(seatX);
    actor.setPose(core::Pose::jump, clock_.now());
    // The jump rises by lift plus jump and falls by jump alone, so the sprite ends raised by the
    // lift. At pet size 100 and a lift of 20 it goes up 75 and down 55; each half covers half the
    // way to the seat.
    const double half = (seatX - actor.position.x()) / 2;
    const double jump = jumpOn * base();
    actor.sprite->run(
        Action::sequence({Action::moveBy(half, lift + jump, 0.22).withCurve(TimingCurve::easeOut),
                          Action::moveBy(half, -jump, 0.2).withCurve(TimingCurve::easeIn),
                          Action::perform([go = withPet(actor.pet.id, seated)](scene::Node&) { go(); })}));
}

void Riding::driveOut(PetActor& actor, const Lap& lap) {
    const BelongingState* shown = belongings_.shown(actor.pet.id);
    const auto surface = stage_.surface(actor);
    // The ride or the surface may have gone since mounting; the lap then ends through finish(), so
    // `then` still gets called.
    if (!shown || shown->mode != BelongingMode::riding || !surface) return finish(actor, lap);
    const double speed = rideSpeed(actor);
    const double distance = outwardDistance(speed, lap->seconds, base(), stage_.reduceMotion);
    // Keeps the whole ride on the surface: size 120 with a half length of 50 needs 60 points,
    // which wins over half of a 100 point pet.
    const double margin = std::max(0.5 * base(), size(actor) * halfLength(actor, 0) / 100);
    const double x = actor.position.x();
    const double target = within(*surface, x + fartherEnd(*surface, x) * distance, margin);
    world_.walk(actor, target, speed, withPet(actor.pet.id, [this, lap](PetActor& pet) {
                    pet.mode = mode::Scripted{};
                    // Tested before the crash and the boost, so an interrupted lap does neither
                    // and the pet gets off where it is.
                    if (lap->interrupted && lap->interrupted()) return finish(pet, lap);
                    if (lap->crashAtEnd) {
                        // The crash takes the pet over, still mounted.
                        lap->crashAtEnd();
                        // This path skips finish() and its dismount, so `then` has to be called
                        // here.
                        if (lap->then) lap->then();
                        return;
                    }
                    // The chance is compared with a fresh random draw. If no window top fits, the
                    // pet drives back as if no boost had come up.
                    if (lap->nitroChance > random_.unit() && !stage_.reduceMotion)
                        if (const auto target = nitroTarget(pet)) return nitroUp(pet, *target, lap);
                    driveBack(pet, lap);
                }));
    // Set after walk() has started, so the riding pose is the last one applied; the other ridden
    // walks do the same.
    belongings_.ridePose(actor);
}

std::optional<Surface> Riding::nitroTarget(const PetActor& actor) const {
    const BelongingState* shown = belongings_.shown(actor.pet.id);
    const auto floor = stage_.floor(actor.display);
    if (!shown || shown->mode != BelongingMode::riding || !floor) return std::nullopt;
    const double length = 2 * halfLength(actor, 40);
    std::vector<const Surface*> candidates;
    for (const Surface& top : stage_.surfaces()) {
        if (top.kind != Surface::Kind::windowTop || top.display != actor.display) continue;
        // With a floor at y 0 and a pet size of 100, the top must lie above 150 and below 900. It
        // must also be wider than 1.6 ride lengths: size 120 and half length 50 make a 120 point
        // ride, which needs more than 192.
        if (top.y > floor->y + 1.5 * base() && top.y < floor->y + 9 * base() &&
            top.width() > size(actor) * length / 100 * 1.6)
            candidates.push_back(&top);
    }
    if (candidates.empty()) return std::nullopt;
    // The draw is scaled to an index: 0.5 among three candidates picks index 1. The minimum keeps
    // a draw of exactly 1 inside the list.
    const auto pick =
        std::min(candidates.size() - 1,
                 static_cast<std::size_t>(random_.unit() * static_cast<double>(candidates.size())));
    return *candidates[pick];
}

// Aims up to two pet sizes to either side of the pet, kept inside the window top. The landing
// callback holds its own copy of `target`, because the caller's surface is gone by the time the
// hop ends.
void Riding::nitroUp(PetActor& actor, const Surface& target, const Lap& lap) {
    const double margin = nitroMargin * base() + size(actor) * halfLength(actor, 40) / 100;
    const double x = within(target, actor.position.x() + random_.uniform(-1, 1) * 2 * base(), margin);
    startFlames(actor);
    world_.hop(actor, target, x, withPet(actor.pet.id, [this, target, margin, lap](PetActor& pet) {
                   stopFlames(pet);
                   pet.mode = mode::Scripted{};
                   belongings_.ridePose(pet);
                   // After landing, the ride rolls up to three pet sizes towards the farther end
                   // before it hops down.
                   const double along = within(
                       target, pet.position.x() + fartherEnd(target, pet.position.x()) * 3 * base(), margin);
                   world_.walk(pet, along, rideSpeed(pet),
                               withPet(pet.pet.id, [this, lap](PetActor& rider) { nitroDown(rider, lap); }));
                   belongings_.ridePose(pet);
               }));
}

void Riding::nitroDown(PetActor& actor, const Lap& lap) {
    const auto floor = stage_.floor(actor.display);
    const BelongingState* shown = belongings_.shown(actor.pet.id);
    // Checked again because the ride may have been taken off while the pet was on the window top.
    if (!floor || !shown || shown->mode != BelongingMode::riding) return finish(actor, lap);
    const double margin = size(actor) * halfLength(actor, 40) / 100 + nitroMargin * base();
    startFlames(actor);
    world_.hop(actor, *floor, within(*floor, actor.position.x(), margin),
               withPet(actor.pet.id, [this, lap](PetActor& pet) {
                   stopFlames(pet);
                   pet.mode = mode::Scripted{};
                   belongings_.ridePose(pet);
                   driveBack(pet, lap);
               }));
}

// Without `returnHome`, or with no surface to drive on, the pet gets off where it stands. The home
// position is kept half a pet size inside the surface.
void Riding::driveBack(PetActor& actor, const Lap& lap) {
    const auto surface = stage_.surface(actor);
    if (!lap->returnHome || !surface) return finish(actor, lap);
    const double home = within(*surface, lap->homeX, clearance * base());
    world_.walk(actor, home, rideSpeed(actor),
                withPet(actor.pet.id, [this, lap](PetActor& pet) { finish(pet, lap); }));
    belongings_.ridePose(actor);
}

void Riding::finish(PetActor& actor, const Lap& lap) {
    dismount(actor, [lap](PetActor&) {
        if (lap->then) lap->then();
    });
}

// Reverses mount(): the ride becomes a parked vehicle at once and the pet hops off beside it. A
// pet without a ride skips all of this and goes straight to `then`, so callers needn't check
// first.
void Riding::dismount(PetActor& actor, std::function<void(PetActor&)> then) {
    const BelongingState* shown = belongings_.shown(actor.pet.id);
    const auto ride = shown ? BelongingArt::ride(shown->prop.prop) : std::nullopt;
    if (!shown || !ride) return then(actor);
    // Copied out, because taking the belonging off below would leave `shown` out of date.
    const BelongingProp prop = shown->prop;
    const double s = belongings_.belongingSize(prop) / 100;
    // The seat offset of mount() with its sign turned: a pet at 488 facing left, with a 12 point
    // offset, puts the vehicle's centre back at 500.
    const double vehicleX = actor.position.x() + (actor.facingLeft ? 1 : -1) * ride->seat * s;
    const double gap = clearance * base();
    double landing = vehicleX;
    if (const auto floor = stage_.floor(actor.display)) {
        const double middle = (floor->minX + floor->maxX) / 2;
        // Lands on the side towards the floor's middle, clear of the ride: a vehicle at 500 left
        // of the middle, with 60 points of half length and a 50 point gap, gives 610.
        landing = within(*floor, vehicleX + (vehicleX < middle ? 1 : -1) * (ride->halfLength * s + gap), gap);
    }
    // Read before the belonging is taken off, so the hop comes down from the height the pet sat
    // at.
    const double lift = actor.rideLift;
    actor.mode = mode::Scripted{};
    actor.arrive = nullptr;
    belongings_.stopMoving(actor);
    belongings_.applyBelonging(actor, std::nullopt, BelongingMode::parked);
    belongings_.parked().park(actor.pet.id, prop, actor.display, vehicleX, actor.facingLeft, std::nullopt);
    auto landed = [this, landing, then = std::move(then)](PetActor& pet) {
        pet.position.setX(landing);
        pet.sprite->removeAllActions();
        pet.sprite->setRotation(0);
        pet.setPose(core::Pose::sit, clock_.now());
        stage_.attach(pet);
        then(pet);
    };
    if (stage_.reduceMotion) return landed(actor);
    actor.face(landing);
    actor.setPose(core::Pose::jump, clock_.now());
    const double half = (landing - actor.position.x()) / 2;
    const double hop = hopOff * base();
    // The fall is longer than the rise by the lift: at pet size 100 and a lift of 20, up 45 and
    // down 65, which brings the sprite back to the ground.
    actor.sprite->run(
        Action::sequence({Action::moveBy(half, hop, 0.2).withCurve(TimingCurve::easeOut),
                          Action::moveBy(half, -(lift + hop), 0.2).withCurve(TimingCurve::easeIn),
                          Action::perform([go = withPet(actor.pet.id, landed)](scene::Node&) { go(); })}));
}

void Riding::startFlames(PetActor& actor) {
    const BelongingState* shown = belongings_.shown(actor.pet.id);
    if (stage_.reduceMotion || !shown || shown->mode != BelongingMode::riding || !shown->node) return;
    scene::Node* parent = shown->node->parent();
    const auto ride = BelongingArt::ride(shown->prop.prop);
    if (!parent || !ride) return;
    // Added beside the vehicle's node under the same parent, so the flame's offset is measured in
    // the space the vehicle is drawn in.
    parent->addChild(flame(belongings_.belongingSize(shown->prop) / 100, ride->halfLength));
}

void Riding::stopFlames(PetActor& actor) {
    const BelongingState* shown = belongings_.shown(actor.pet.id);
    scene::Node* parent = shown && shown->node ? shown->node->parent() : nullptr;
    if (!parent) return;
    // Removes every flame under the parent, so none stays behind if more than one was started.
    while (const auto old = parent->childNamed(flameName))
        old->removeFromParent();
}

} // namespace kobble::stage
