/*
 * Plays the steps of a scene in which one pet borrows a thing from another. Lending builds the
 * thing from the scene's parameters and stores it in the run, and the later steps read it from
 * there. A step starts its movement and returns at once, holding the scene either for a set time
 * or until a callback clears the run's arrival flag. Ending the scene fades its props and brings
 * each pet in it back in line with what it has on loan.
 */
#include "brain/mind/StageEffect.hpp"
#include "content/household/Belonging.hpp"
#include "render/belongings/BelongingArt.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/props/BelongingNodes.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/projects/StageBelongings.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {

namespace {

using render::BelongingArt;
using scene::Action;

bool isBorrowScene(const SurpriseRun& run) {
    return run.instance.type.starts_with("borrow.");
}

// Callbacks hold the run weakly, so a run already freed counts as over, just like one marked
// ended.
bool isLive(const std::weak_ptr<SurpriseRun>& run) {
    const auto held = run.lock();
    return held && !held->ended;
}

// Counts from now and replaces an earlier wait rather than adding to it.
void waitFor(SurpriseRun& run, const StageClock& clock, double seconds) {
    run.waitUntil = clock.now().adding(seconds);
}

// Where a pet gets on a ride parked at `parkedX`: just behind it on the pet's side, kept off the
// floor's ends; the floor's middle on a floor too short for that.
double boardingX(double petX, double parkedX, double size, const render::Ride& ride, double half,
                 const Surface& floor) {
    // Besides looking right, this keeps the clamp below valid: its lower bound must not exceed its
    // upper one.
    if (floor.width() <= 2 * half) return (floor.minX + floor.maxX) / 2;
    // With a half length of 40, a size of 100 and a half pet of 32, the offset is 18 + 32 = 50: a
    // pet at 100 boards a ride parked at 300 from 250.
    const double off = ride.halfLength * size / 100 * 0.45 + half;
    return std::clamp(petX <= parkedX ? parkedX - off : parkedX + off, floor.minX + half, floor.maxX - half);
}

// The x a pet walks to `distance` away toward the roomier side of its surface, kept half a pet
// inside it.
double awayOnSurface(double x, double distance, const Surface& surface, double P) {
    // Too narrow for the clamp below, whose bounds would cross, so the middle is used.
    if (surface.width() <= P) return (surface.minX + surface.maxX) / 2;
    // A tie goes right. On a surface from 0 to 1000, a pet at 300 asked to go 200 walks to 500,
    // and one at 800 walks to 600.
    const double dir = x - surface.minX <= surface.maxX - x ? 1 : -1;
    return std::clamp(x + distance * dir, surface.minX + 0.5 * P, surface.maxX - 0.5 * P);
}

} // namespace

// Looks only at the scene noted last, and counts a pet in whichever role it plays there.
bool StageBelongings::inBorrowScene(const core::Uuid& pet) const {
    const auto run = scene_.lock();
    if (!run || run->ended || !isBorrowScene(*run)) return false;
    return std::ranges::any_of(run->instance.roles, [&](const auto& role) { return role.second == pet; });
}

// Kept as a weak reference, so noting a scene does not keep its run alive. The steps below call
// this first, which makes their run the current one.
void StageBelongings::noteScene(const std::shared_ptr<SurpriseRun>& run) {
    scene_ = run;
}

// Turns the scene's text parameters into a full prop by way of the catalog. Gives nothing when the
// catalog, the item or a valid condition is missing.
std::optional<BelongingProp> StageBelongings::sceneThing(const SurpriseRun& run) const {
    const auto& params = run.instance.params;
    if (params.empty() || !catalog_) return std::nullopt;
    std::string id;
    // "prop" holds an id and wins when both are given. "item" holds a name, which has to be
    // searched for in the catalog to get the id.
    if (const auto prop = params.find("prop"); prop != params.end()) {
        id = prop->second;
    } else if (const auto name = params.find("item"); name != params.end()) {
        const auto found =
            std::ranges::find(catalog_->items, name->second, &content::BelongingDefinition::name);
        if (found == catalog_->items.end()) return std::nullopt;
        id = found->id;
    } else {
        return std::nullopt;
    }
    const auto given = params.find("condition");
    // A missing condition means fine, but one that is given and not recognised makes the whole
    // result empty.
    const auto condition = core::enumFromId<content::BelongingCondition>(
        given == params.end() ? "fine" : std::string_view(given->second));
    const auto* item = catalog_->item(id);
    if (!condition || !item) return std::nullopt;
    return BelongingProp{.item = id,
                         .prop = item->prop,
                         .how = item->how,
                         .color = item->color,
                         .color2 = item->color2,
                         .condition = *condition,
                         .nitro = item->nitro.value_or(false)};
}

void StageBelongings::lendBelonging(PetActor& owner, PetActor& borrower,
                                    const std::shared_ptr<SurpriseRun>& run) {
    noteScene(run);
    const auto thing = sceneThing(*run);
    // The scene still gets a short wait here, and the run's belonging is left as it was.
    if (!thing) {
        waitFor(*run, clock_, 0.8);
        return;
    }
    run->belonging = thing;
    // A vehicle is parked beside the borrower, on a spot chosen with the owner's x; anything else
    // is passed over and held once it arrives.
    if (isVehicle(*thing)) {
        parked_.parkNear(borrower, *thing, owner.position.x());
    } else {
        std::weak_ptr<SurpriseRun> weak = run;
        pass(*thing, owner, borrower, [this, weak, pet = borrower.pet.id, prop = *thing] {
            PetActor* actor = controller_.actor(pet);
            // The pass ends later, when the pet may have left, the scene may be over or another
            // scene may have been noted. In each of these cases the borrower is not shown holding
            // the thing.
            if (actor && isLive(weak) && scene_.lock() == weak.lock())
                applyBelonging(*actor, prop, BelongingMode::held);
        });
    }
    waitFor(*run, clock_, 1.7);
}

// Walks the pet to its parked ride and then hands it to the driving hook. The drive is taken by
// value because it has to outlast this call inside the arrival callback.
void StageBelongings::driveParked(PetActor& actor, DriveRun drive) {
    const ParkedVehicle* ride = parked_.find(actor.pet.id);
    const auto floor = ride ? controller_.floor(ride->display) : std::nullopt;
    const auto geometry = ride ? BelongingArt::ride(ride->prop.prop) : std::nullopt;
    // With no ride, floor or known shape there is nothing to drive, yet `then` still runs, since
    // the caller may be holding its scene for it. It runs inside this call.
    if (!floor || !geometry) {
        if (drive.then) drive.then();
        return;
    }
    const double x = boardingX(actor.position.x(), ride->x, belongingSize(ride->prop), *geometry, petPoints() / 2,
                               *floor);
    // Has to be set before the drive is moved into the callback, which does not look at the parked
    // ride again.
    drive.homeX = ride->x;
    actor.mode = mode::Scripted{};
    actor.arrive = nullptr;
    world_.go(actor, *floor, x, std::nullopt, [this, pet = actor.pet.id, drive = std::move(drive)] {
        PetActor* arrived = controller_.actor(pet);
        if (!arrived) return;
        arrived->mode = mode::Scripted{};
        // Without driving on the stage the pet only walked to its ride.
        if ((drive.interrupted && drive.interrupted()) || !hooks_.extras().drive(*arrived, drive))
            if (drive.then) drive.then();
    });
}

// One lap on foot with the thing shown as ridden: out toward the roomier side, then home at the
// same speed. `then` runs after the lap, or at once when the pet stands on no surface.
void StageBelongings::rideLap(PetActor& actor, const BelongingProp& prop, double seconds,
                              std::function<bool()> interrupted, std::function<void()> then) {
    const auto surface = controller_.surface(actor);
    const auto finish = [this, pet = actor.pet.id, then](bool walkedOff) {
        // A pet that never set off keeps its mode and pose; one that did is stopped and seated.
        if (PetActor* pup = controller_.actor(pet); pup && walkedOff) {
            pup->mode = mode::Scripted{};
            stopMoving(*pup);
            pup->setPose(core::Pose::sit, clock_.now());
        }
        then();
    };
    if (!surface) {
        finish(false);
        return;
    }
    applyBelonging(actor, prop, BelongingMode::riding);
    const double P = petPoints();
    const double calm = world_.calmSpeed(actor);
    const double v = controller_.reduceMotion ? calm : calm * BelongingArt::walkingSpeed;
    // The way out gets half the time, held between 3 and 6 pet sizes. With P 64 and v 60, 10 s
    // gives 300 points, while 4 s gives 120, raised to 192. Reduced motion uses a fixed 2.5 sizes,
    // and the surface's end can shorten either.
    const double distance =
        controller_.reduceMotion ? 2.5 * P : std::min(6 * P, std::max(3 * P, seconds * v * 0.5));
    const double home = actor.position.x();
    const double target = awayOnSurface(home, distance, *surface, P);
    world_.walk(actor, target, v, [this, pet = actor.pet.id, home, v, interrupted, finish] {
        PetActor* out = controller_.actor(pet);
        if (!out) return;
        // Checked only at the far end: an interrupted pet stops there instead of walking home.
        if (interrupted()) {
            finish(true);
            return;
        }
        world_.walk(*out, home, v, [finish] { finish(true); });
    });
}

void StageBelongings::rideBelonging(PetActor& actor, double seconds,
                                    const std::shared_ptr<SurpriseRun>& run) {
    noteScene(run);
    if (!run->belonging) {
        waitFor(*run, clock_, 1);
        return;
    }
    // Set before the ride starts, because the callback that clears it can run inside the call when
    // there is nothing to ride. Set afterwards, the flag would stay up and hold the scene.
    run->waitingForArrival = true;
    std::weak_ptr<SurpriseRun> weak = run;
    const auto done = [weak] {
        if (const auto held = weak.lock()) held->waitingForArrival = false;
    };
    const auto interrupted = [weak] { return !isLive(weak); };
    const BelongingProp thing = *run->belonging;
    if (isVehicle(thing)) {
        // A damaged loan gets no nitro and ends its drive in a crash.
        const bool damaged = run->instance.type.starts_with("borrow.damaged");
        DriveRun drive{.seconds = seconds,
                       .returnHome = true,
                       .nitroChance = thing.nitro && !damaged ? 0.5 : 0,
                       .interrupted = interrupted,
                       .then = done};
        if (damaged)
            drive.crashAtEnd = [this, weak, pet = actor.pet.id] {
                const auto held = weak.lock();
                if (PetActor* rider = controller_.actor(pet); rider && held) crashBelonging(*rider, held);
            };
        driveParked(actor, std::move(drive));
        return;
    }
    rideLap(actor, thing, seconds, interrupted, [this, weak, pet = actor.pet.id] {
        const auto held = weak.lock();
        PetActor* pup = controller_.actor(pet);
        if (!held || !pup) return;
        // Reads the run again instead of the copy taken at the start, so a change made to the
        // thing during the lap is kept.
        if (held->belonging) applyBelonging(*pup, held->belonging, BelongingMode::held);
        held->waitingForArrival = false;
    });
}

void StageBelongings::crashBelonging(PetActor& actor, const std::shared_ptr<SurpriseRun>& run) {
    noteScene(run);
    // A second crash for the same run only waits, so the thing is not thrown twice and its
    // condition does not drop twice.
    if (run->crashed) {
        waitFor(*run, clock_, 0.3);
        return;
    }
    const auto scene = controller_.scene(actor.display);
    // Comes before the crashed flag is set, so an attempt that finds no thing or no scene leaves a
    // later one free to work.
    if (!run->belonging || !scene) {
        waitFor(*run, clock_, 0.6);
        return;
    }
    run->crashed = true;
    using Condition = content::BelongingCondition;
    const auto after = run->instance.params.find("after");
    const auto named =
        after == run->instance.params.end() ? std::nullopt : core::enumFromId<Condition>(after->second);
    // The scene may name the condition afterwards; if it is missing or unknown, it follows from
    // the present one. Stored in the run, so the thing drawn below and the one given back later
    // both show the damage.
    run->belonging->condition = named.value_or(content::afterCrash(run->belonging->condition));
    const BelongingProp& thing = *run->belonging;
    const double P = petPoints();
    const double size = belongingSize(thing);
    const double dir = actor.facingLeft ? -1 : 1;
    actor.mode = mode::Scripted{};
    actor.arrive = nullptr;
    stopMoving(actor);
    // Taken off the pet before the thrown copy appears, or the thing would be seen twice.
    applyBelonging(actor, std::nullopt, BelongingMode::held);

    auto thrown = scene::BelongingNodes::node(thing.prop, thing.color, thing.color2, thing.condition, size);
    thrown->setZPosition(30);
    thrown->setXScale(dir);
    scene->effects().addChild(thrown);
    // Listed in the run so that ending the scene can fade it out; the dust below removes itself.
    run->props.push_back(thrown);
    const auto ride = BelongingArt::ride(thing.prop);
    const double half = ride ? ride->halfLength : 30;
    // Ahead of the pet by half the thing plus 0.6 of a pet: a half length of 40 at size 100 with P
    // 64 lands 78.4 points away, on the side the pet faces.
    const QPointF landing = controller_.localPoint(
        {actor.position.x() + (half * size / 100 + 0.6 * P) * dir, actor.position.y()}, actor.display);
    auto dust = scene::Effects::dustCloud(controller_.localPoint(actor.position, actor.display), P,
                                          controller_.reduceMotion);
    scene->effects().addChild(dust);
    dust->run(Action::sequence({Action::wait(2), Action::fadeOut(0.2), Action::removeFromParent()}));
    // No flight and no tumble: the thing lies at its landing spot at once and the pet is simply
    // dizzy.
    if (controller_.reduceMotion) {
        thrown->setPosition(landing);
        actor.setPose(core::Pose::dizzy, clock_.now());
        waitFor(*run, clock_, 1.2);
        return;
    }
    const QPointF start = controller_.localPoint(actor.position + QPointF(0, 0.2 * P), actor.display);
    // The middle point of a curve from start to landing. It pulls the path upward but is not
    // reached: halfway, the thing is at a quarter start, half control and a quarter landing.
    const QPointF control((start.x() + landing.x()) / 2, start.y() + 0.9 * P);
    thrown->setPosition(start);
    // After the half-second arc, a small hop up and down by 0.12 P carries the thing 0.25 P past
    // the landing point.
    thrown->run(Action::sequence(
        {Action::group({Action::custom(0.5,
                                       [start, control, landing](scene::Node& node, double elapsed) {
                                           // Clamped because a frame can run past 0.5 s; at t = 1
                                           // the formula gives exactly the landing point.
                                           const double t = std::clamp(elapsed / 0.5, 0.0, 1.0), u = 1 - t;
                                           node.setPosition(u * u * start + 2 * u * t * control +
                                                            t * t * landing);
                                       }),
                        Action::rotateBy(-4 * std::numbers::pi * dir, 0.5)}),
         Action::moveBy(0.15 * P * dir, 0.12 * P, 0.1), Action::moveBy(0.1 * P * dir, -0.12 * P, 0.1)}));
    actor.setPose(core::Pose::jump, clock_.now());
    const auto alive = later_.alive();
    // Moves the sprite alone, 0.75 P forward in 0.45 s, with rise and fall cancelling out. The
    // actor is looked up again by id at the end, as it may be gone by then.
    actor.sprite->run(Action::sequence({Action::group({Action::moveBy(0.5 * P * dir, 0.6 * P, 0.25),
                                                       Action::rotateBy(-2 * std::numbers::pi * dir, 0.25)}),
                                        Action::moveBy(0.25 * P * dir, -0.6 * P, 0.2),
                                        Action::perform([this, alive, pet = actor.pet.id](scene::Node&) {
                                            PetActor* landed = alive ? controller_.actor(pet) : nullptr;
                                            if (!landed) return;
                                            // Clears the full turn left in the angle by the
                                            // somersault.
                                            landed->sprite->setRotation(0);
                                            landed->mode = mode::Scripted{};
                                            controller_.attach(*landed);
                                            landed->setPose(core::Pose::dizzy, clock_.now());
                                        })}));
    // Long enough for both the pet's 0.45 s tumble and the thing's 0.7 s flight.
    waitFor(*run, clock_, 1.6);
}

void StageBelongings::giveBelongingBack(PetActor& borrower, PetActor& owner,
                                        const std::shared_ptr<SurpriseRun>& run) {
    noteScene(run);
    std::optional<BelongingProp> thing = run->belonging;
    // When the run holds nothing, whatever the borrower is shown with goes back instead.
    if (!thing)
        if (const auto* now = shown(borrower.pet.id)) thing = now->prop;
    if (!thing) {
        waitFor(*run, clock_, 0.6);
        return;
    }
    if (isVehicle(*thing)) {
        // A vehicle is not handed over; it rolls off from where it is parked, given the owner's x.
        parked_.rollAway(borrower.pet.id, owner.position.x());
    } else {
        stopMoving(borrower);
        applyBelonging(borrower, std::nullopt, BelongingMode::held);
        pass(*thing, borrower, owner, {});
    }
    // Waits for the handover to be nearly done, and keeps the owner's id rather than a reference,
    // since the pet could leave meanwhile.
    later_.after(1.2,
                 [this, pet = owner.pet.id] { hooks_.bubbles().effect(pet, brain::StageEffect::sparkle); });
    // From here the run counts as having no thing, so a later ride, crash or keep step just waits
    // briefly.
    run->belonging.reset();
    waitFor(*run, clock_, 1.5);
}

void StageBelongings::keepBelonging(PetActor& borrower, PetActor* owner,
                                    const std::shared_ptr<SurpriseRun>& run) {
    noteScene(run);
    const auto surface = controller_.surface(borrower);
    if (!run->belonging || !surface) {
        waitFor(*run, clock_, 0.6);
        return;
    }
    std::weak_ptr<SurpriseRun> weak = run;
    const auto done = [weak] {
        if (const auto held = weak.lock()) held->waitingForArrival = false;
    };
    // Raised before either way of leaving begins, since `done` may run inside the call.
    run->waitingForArrival = true;
    if (isVehicle(*run->belonging)) {
        driveParked(borrower, DriveRun{.seconds = 6,
                                       .returnHome = false,
                                       .interrupted = [weak] { return !isLive(weak); },
                                       .then = done});
        return;
    }
    applyBelonging(borrower, run->belonging, BelongingMode::parked);
    const double P = petPoints();
    // Away from the owner, and to the right when there is none or both stand at the same x. With P
    // 64, a borrower at 300 and its owner at 500, the walk goes to 108 if the surface reaches that
    // far.
    const double dir = owner && borrower.position.x() < owner->position.x() ? -1 : 1;
    const double x = surface->width() <= P ? (surface->minX + surface->maxX) / 2
                                           : std::clamp(borrower.position.x() + 3 * P * dir,
                                                        surface->minX + 0.5 * P, surface->maxX - 0.5 * P);
    world_.walk(borrower, x, world_.calmSpeed(borrower) * 1.3, [this, pet = borrower.pet.id, done] {
        // The scene is released even when the pet is gone by now, so it is not left waiting.
        if (PetActor* walked = controller_.actor(pet)) walked->mode = mode::Scripted{};
        done();
    });
}

void StageBelongings::endBelongingScene(const std::shared_ptr<SurpriseRun>& run) {
    // Scenes of other types keep their props and their pets' things untouched.
    if (!isBorrowScene(*run) && run->instance.type != "loan.report") return;
    // Only if this run is still the noted one; a scene noted since then stays current.
    if (scene_.lock() == run) scene_.reset();
    for (const auto& prop : run->props)
        prop->run(Action::sequence({Action::fadeOut(0.25), Action::removeFromParent()}));
    run->props.clear();
    for (const auto& [role, pet] : run->instance.roles) {
        if (PetActor* actor = controller_.actor(pet)) {
            // A pet caught in the middle of a ride is stopped before its thing is synced, or it
            // would walk on.
            if (const auto* now = shown(pet); now && now->mode == BelongingMode::riding) stopMoving(*actor);
            syncBorrowed(*actor);
        } else if (!borrowed_.contains(pet)) {
            // A pet that is not on the stage has no actor to sync, so its parked ride is removed
            // here, unless a loan to it is still on record.
            parked_.remove(pet, true);
        }
    }
}

} // namespace kobble::stage
