/*
 * Keeps the desks, mugs, breathing balloons and phones of pets in maps keyed by pet id, and draws
 * them onto a pet's sprite from those entries. A change to an entry normally goes through rebuild,
 * where applyStations strips the old drawings and adds fresh ones, so the maps and not the sprite
 * hold the truth. tickStations moves the balloon and the phone's feed, while deskPost and
 * breathePost keep a stationed pet in its place. A change of clothes runs on clock callbacks
 * instead, whose tokens wait in a set shared with the catching code.
 */
#include "stage/stations/PetStations.hpp"

#include "brain/mind/StageEffect.hpp"
#include "render/paint/HexColour.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/stations/DeskRig.hpp"
#include "stage/stations/SitUpRig.hpp"
#include "stage/stations/StationArt.hpp"
#include "stage/types/PetSize.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

// Waiting callbacks capture `this`, so they are cancelled before the maps they touch are gone. A
// change of clothes that has not reached its swap is dropped with them.
PetStations::~PetStations() {
    for (const auto token : pending_)
        parts_.clock.cancel(token);
}

double PetStations::size() const {
    return points(parts_.controller.settings().petSize);
}

std::optional<StageStations::DeskMode> PetStations::deskMode(const core::Uuid& pet) const {
    const auto found = desks_.find(pet);
    return found == desks_.end() ? std::nullopt : std::optional(found->second.mode);
}

// Draws nothing for a pet without an actor. Its entries stay in the maps, so the next
// applyStations for it shows the current state.
void PetStations::rebuild(const core::Uuid& pet) {
    if (auto* actor = parts_.controller.actor(pet)) applyStations(*actor);
}

// Redraws from nothing, so it can be called any number of times without piling up drawings. The
// changing screen is not among the names removed: a rebuild halfway through a change of clothes
// leaves it standing until endChange.
void PetStations::applyStations(PetActor& actor) {
    for (const auto name : {stations::deskNode, stations::breatheNode, stations::sitUpNode, stations::phoneNode})
        while (const auto old = actor.sprite->childNamed(name)) old->removeFromParent();
    const core::Uuid& id = actor.pet.id;
    const double s = size();
    if (const auto desk = desks_.find(id); desk != desks_.end()) {
        auto rig = std::make_shared<stations::DeskRig>(s, render::hexColour(actor.pet.look.fur),
                                                       parts_.controller.reduceMotion);
        rig->setProgress(desk->second.progress);
        rig->apply(desk->second.mode);
        actor.sprite->addChild(rig->root());
        // Kept so that later progress can be drawn in place; deskPost also needs it and does
        // nothing for a desk that has not been drawn.
        desk->second.rig = std::move(rig);
    }
    if (sittingUp_.contains(id))
        actor.sprite->addChild(stations::SitUpRig(s, parts_.controller.reduceMotion).root());
    if (breathing_.contains(id)) actor.sprite->addChild(stations::breatheBalloon(s));
    if (phones_.contains(id)) actor.sprite->addChild(stations::phone(s));
    // A phone does not count as a station: it is a passing scene with its own end, and phoneMoment
    // turns stationed pets away. With two stations, taking one away leaves the flag set.
    actor.isStationed = desks_.contains(id) || sittingUp_.contains(id) || breathing_.contains(id);
    if (actor.isStationed) sitStill(actor, postSeconds);
}

// Replaces the end of a sit already under way, so it can shorten one as well as lengthen it: a
// rebuild 2 s into a 15 s sit leaves 8 s to go, not 13.
void PetStations::sitStill(PetActor& actor, double seconds) const {
    // Only a settled pet is set down; one being carried or falling sits when it lands.
    if (!std::holds_alternative<mode::Idle>(actor.mode) && !std::holds_alternative<mode::Sitting>(actor.mode) &&
        !std::holds_alternative<mode::Looking>(actor.mode))
        return;
    const core::Date now = parts_.clock.now();
    actor.mode = mode::Sitting{now.adding(seconds)};
    actor.setPose(core::Pose::sit, now);
}

void PetStations::tickStations(PetActor& actor, core::Date now) {
    // Comes before the early return below, since a pet that hops for a catch need be neither
    // breathing nor on its phone.
    tickCatchHop(actor, now);
    // Only a pet breathing or on its phone has drawings that move: the other ticks look up nothing.
    if (breathing_.empty() && phones_.empty()) return;
    const core::Uuid& id = actor.pet.id;
    if (const auto since = breathing_.find(id); since != breathing_.end()) {
        if (const auto node = actor.sprite->childNamed(stations::breatheNode))
            stations::breathe(*node, size(),
                              parts_.controller.reduceMotion ? std::nullopt
                                                             : std::optional(stations::breathFill(now.since(since->second))));
    }
    if (const auto phone = phones_.find(id); phone != phones_.end()) {
        // endPhone erases the entry `phone` points to, so the tick has to stop here and not read
        // it again.
        if (now >= phone->second.until) return endPhone(id);
        if (parts_.controller.reduceMotion) return;
        if (const auto node = actor.sprite->childNamed(stations::phoneNode))
            if (const auto screen = node->childNamed("screen"))
                if (const auto feed = screen->childNamed("feed")) {
                    // Up by one screen of posts, then round again.
                    const double loop = size() * 0.26;
                    // The loop is four rows of 0.065 sizes, after which the post colours repeat,
                    // so the jump back does not show. At size 100 the feed climbs 12 points a
                    // second: after 3 s it has gone 36, which wraps at 26 to 10.
                    feed->setPosition({0, std::fmod(now.since(phone->second.since) * scrollSpeed * size(), loop)});
                }
    }
}

// True means the pet's next move has been settled here, either by sitting on or by setting off.
// The next behaviour is timed only after a spot is found, so a false return leaves the pet's
// schedule untouched.
bool PetStations::deskPost(PetActor& actor) {
    const auto desk = desks_.find(actor.pet.id);
    if (desk == desks_.end() || !desk->second.rig || !isSettled(actor.mode)) return false;
    const auto spot = deskSpot(actor, deskWidth * desk->second.rig->size());
    if (!spot) return false;
    const core::Date now = parts_.clock.now();
    actor.nextBehavior = now.adding(parts_.random.uniform(6, 12) * parts_.world.activityFactor());
    // Near enough counts as being there, or small differences in the spot would keep the pet
    // walking. At size 100 it stays put up to 60 points away on the same surface.
    if (actor.surfaceID == spot->surface.id && std::abs(actor.position.x() - spot->x) <= 0.6 * size()) {
        actor.mode = mode::Sitting{now.adding(parts_.random.uniform(8, 16))};
        actor.setPose(core::Pose::sit, now);
        return true;
    }
    // The world's completion runs only while the world, and so its clock, lives.
    parts_.world.go(actor, spot->surface, spot->x, std::nullopt,
                    parts_.world.withPet(actor.pet.id, [&clock = parts_.clock](PetActor& arrived) {
                        arrived.mode = mode::Sitting{clock.now().adding(postSit)};
                        arrived.setPose(core::Pose::sit, clock.now());
                    }));
    return true;
}

std::optional<Spot> PetStations::deskSpot(const PetActor& actor, double width) const {
    const auto floor = parts_.controller.floor(actor.display);
    if (!floor) return std::nullopt;
    const double s = size();
    // Stays null when no window top qualifies, and the floor is taken then, however narrow. Of
    // equally wide tops the first one listed wins.
    const Surface* widest = nullptr;
    for (const Surface& top : parts_.controller.surfaces()) {
        if (top.kind != Surface::Kind::windowTop || !top.isFront || top.display != actor.display ||
            top.width() < 0.5 * s + width)
            continue;
        if (!widest || top.width() > widest->width()) widest = &top;
    }
    const Surface& on = widest ? *widest : *floor;
    const double half = width / 2;
    // Leaves a quarter of a size free at the right end, but never pushes the desk's left edge off
    // the surface. At size 100 and width 155, a floor from 0 to 400 gives 297.5; one from 0 to 160
    // gives 77.5, its left limit. A surface no wider than the desk gets it in the middle.
    const double x =
        on.width() > width ? std::max(on.maxX - half - 0.25 * s, on.minX + half) : (on.minX + on.maxX) / 2;
    return Spot{on, x};
}

bool PetStations::breathePost(PetActor& actor) {
    if (!breathing_.contains(actor.pet.id)) return false;
    const core::Date now = parts_.clock.now();
    actor.nextBehavior = now.adding(postSeconds);
    // A sit already under way keeps its own end. A new one lasts 10 s, longer than the 8 s to the
    // next look, so the pet is still seated when that comes.
    if (!std::holds_alternative<mode::Sitting>(actor.mode)) actor.mode = mode::Sitting{now.adding(postSit)};
    actor.setPose(core::Pose::sit, now);
    return true;
}

// Switching on a desk that is already there keeps its mode and progress, though it is drawn
// afresh. Switching off forgets both, so the next desk starts from the defaults.
void PetStations::setDesk(const core::Uuid& pet, bool on) {
    if (on)
        desks_.try_emplace(pet);
    else
        desks_.erase(pet);
    rebuild(pet);
}

// Ignored for a pet without a desk: reporting progress never creates one.
void PetStations::setDesk(const core::Uuid& pet, DeskMode mode, double progress) {
    const auto found = desks_.find(pet);
    if (found == desks_.end()) return;
    Desk& desk = found->second;
    const DeskMode was = desk.mode;
    desk.mode = mode;
    // The finite check comes first because clamp would let a NaN through to the drawing. 1.4
    // becomes 1, and NaN or infinity becomes 0.
    desk.progress = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    // The drawn desk follows in place, so its motion goes on and only what changed is redrawn.
    if (desk.rig && desk.rig->root()->parent()) {
        desk.rig->setProgress(desk.progress);
        if (mode != was) desk.rig->apply(mode);
        return;
    }
    rebuild(pet);
}

double PetStations::deskProgress(const core::Uuid& pet) const {
    const auto found = desks_.find(pet);
    return found == desks_.end() ? 0 : found->second.progress;
}

void PetStations::setSittingUp(const core::Uuid& pet, bool sitting) {
    if (sitting)
        sittingUp_.insert(pet);
    else
        sittingUp_.erase(pet);
    rebuild(pet);
}

void PetStations::setBreathing(const core::Uuid& pet, bool on) {
    // Switching on again restarts the breath from empty, as its phase is counted from this moment.
    if (on)
        breathing_.insert_or_assign(pet, parts_.clock.now());
    else
        breathing_.erase(pet);
    rebuild(pet);
    // Has to follow rebuild, whose own sitStill sets a sit of 8 s; this one replaces it with 15 s.
    if (auto* actor = parts_.controller.actor(pet); actor && on) sitStill(*actor, breatheSitSeconds);
}

bool PetStations::freeForAScene(const PetActor& actor) const {
    return !actor.hidden && !parts_.controller.isHidden() && !parts_.hooks.surprises().surpriseRunning();
}

// False means `swap` will not be called, so the caller still has the change to make. True means it
// has run already or is set for 1.1 s from now, halfway through the screen's 2.2 s.
bool PetStations::changeClothes(const core::Uuid& pet, std::function<void()> swap) {
    PetActor* actor = parts_.controller.actor(pet);
    if (actor == nullptr || !freeForAScene(*actor) || !actor->surfaceID || changing_.contains(pet)) return false;
    if (!std::holds_alternative<mode::Sitting>(actor->mode) && !std::holds_alternative<mode::Looking>(actor->mode) &&
        !std::holds_alternative<mode::Idle>(actor->mode))
        return false;
    // Without motion, or without a scene to show the screen in, the clothes change at once.
    if (parts_.controller.reduceMotion || !parts_.controller.scene(actor->display)) {
        if (swap) swap();
        parts_.hooks.bubbles().effect(pet, brain::StageEffect::sparkle);
        return true;
    }
    sitStill(*actor, screenGoes);
    actor->sprite->addChild(stations::changingScreen(size()));
    const auto swapToken = parts_.clock.after(swapAfter, [swap = std::move(swap)] {
        if (swap) swap();
    });
    pending_.insert(swapToken);
    // Strikes off both tokens, as the swap's callback does not touch the set itself. The swap
    // comes at 1.1 s and this at 2.2 s, so the clothes change while the screen still stands.
    const auto goneToken = parts_.clock.after(screenGoes, [this, pet, swapToken] {
        pending_.erase(swapToken);
        endChange(pet);
    });
    pending_.insert(goneToken);
    // Bars a second change for this pet until endChange clears it, so two screens never overlap.
    changing_[pet] = goneToken;
    return true;
}

// The entry goes even when the actor has left meanwhile; otherwise the pet could not change again
// on its return.
void PetStations::endChange(const core::Uuid& pet) {
    const auto found = changing_.find(pet);
    if (found == changing_.end()) return;
    pending_.erase(found->second);
    changing_.erase(found);
    if (auto* actor = parts_.controller.actor(pet))
        while (const auto old = actor->sprite->childNamed(stations::changingNode)) old->removeFromParent();
}

// Asks more than a change of clothes does: the pet must hold nothing, have no station or rivals,
// and be available for a behaviour. A length that is zero, negative or not finite is refused,
// since the end time is built from it.
bool PetStations::phoneMoment(const core::Uuid& pet, double seconds) {
    PetActor* actor = parts_.controller.actor(pet);
    const core::Date now = parts_.clock.now();
    if (actor == nullptr || !freeForAScene(*actor) || !std::isfinite(seconds) || seconds <= 0) return false;
    if (actor->isHolding || actor->isStationed || phones_.contains(pet) ||
        !parts_.hooks.extras().rivals(*actor).empty() || !actor->isAvailableForBehavior(now))
        return false;
    // No callback is set for the end. tickStations compares the time with `until` and puts the
    // phone away, so the scene ends on a tick of this pet.
    phones_[pet] = Phone{.since = now, .until = now.adding(seconds)};
    actor->mode = mode::Sitting{now.adding(seconds)};
    actor->setPose(core::Pose::sit, now);
    actor->sprite->addChild(stations::phone(size()));
    return true;
}

// The entry must go before the rebuild, which would otherwise draw the phone again.
void PetStations::endPhone(const core::Uuid& pet) {
    phones_.erase(pet);
    rebuild(pet);
}

} // namespace kobble::stage
