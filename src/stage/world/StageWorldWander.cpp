/*
 * Picks places for pets to wander to, spaces them apart on a surface, ends walks that get nowhere
 * and sends pets off the screen edge. wanderTarget draws spots from wanderCandidate until one is
 * clear of the actor's rivals, and each spot's x goes through freeSpot. Distances scale with
 * body(), so a change of pet size moves the margins with it.
 */
#include "stage/world/StageWorld.hpp"

#include "stage/geometry/Rect.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/reports/PetReports.hpp"

#include <cmath>
#include <string>

namespace kobble::stage {

std::optional<Spot> StageWorld::wanderCandidate(PetActor& actor) {
    const double s = body();
    const double inset = 0.4 * s;
    const auto home = stage_.homeDisplayInfo(actor.pet.id);
    const auto& front = stage_.frontWindow();
    std::vector<const Surface*> candidates;
    for (const Surface& surface : stage_.surfaces()) {
        // Both ends lose an inset, so with a body of 100 a surface must be wider than 80.
        if (!(surface.width() > 2 * inset)) continue;
        // Surfaces on the actor's own display always pass here; others must win a draw, which
        // favours the pet's home display.
        if (surface.display != actor.display) {
            const double p = home ? (surface.display == home->id ? 0.6 : 0.06) : 0.15;
            if (!random_.chance(p)) continue;
        }
        // Only the middle 60% of the front window counts as covering, so a surface whose centre
        // lies near its border stays eligible.
        if (front) {
            const QRectF hidden = front->adjusted(0.2 * front->width(), 0.2 * front->height(), -0.2 * front->width(),
                                                  -0.2 * front->height());
            if (holds(hidden, QPointF((surface.minX + surface.maxX) / 2, surface.y + 10))) continue;
        }
        candidates.push_back(&surface);
    }
    const auto current = stage_.surface(actor);
    // Staying put skips the filters above, so it works even with no candidates. The width test
    // also keeps the clamp's lower bound below its upper one.
    if (random_.unit() < 0.55 && current && current->width() > 3 * inset) {
        const double reach = std::min(current->width() / 2, 400.0);
        const double wanted = std::clamp(actor.position.x() + random_.uniform(-reach, reach), current->minX + inset,
                                         current->maxX - inset);
        return Spot{*current, freeSpot(*current, wanted, actor)};
    }
    if (candidates.empty()) return std::nullopt;
    // The cap keeps the index valid should the draw round up to the size.
    const auto pick = std::min(static_cast<std::size_t>(random_.unit() * static_cast<double>(candidates.size())),
                               candidates.size() - 1);
    Surface chosen = *candidates[pick];
    // A ground pick is swapped 70% of the time for that display's floor surface, if that one isn't
    // ground itself and is wide enough.
    if (chosen.isGround) {
        const Surface* main = stage_.surfaceByID("floor-" + std::to_string(chosen.display));
        if (main && !main->isGround && main->width() > 2 * inset && random_.chance(0.7)) chosen = *main;
    }
    const double wanted = random_.uniform(chosen.minX + inset, std::max(chosen.minX + inset, chosen.maxX - inset));
    return Spot{chosen, freeSpot(chosen, wanted, actor)};
}

// Rivals delay a choice but don't prevent one: after ten draws the first crowded spot is used. The
// result is empty only when every draw was.
std::optional<Spot> StageWorld::wanderTarget(PetActor& actor) {
    const auto rivals = hooks_.extras().rivals(actor);
    if (rivals.empty()) return wanderCandidate(actor);
    const double s = body();
    std::optional<Spot> firstRejected;
    for (int attempt = 0; attempt < 10; ++attempt) {
        auto candidate = wanderCandidate(actor);
        if (!candidate) continue;
        const bool crowded = std::ranges::any_of(rivals, [&](const PetActor* rival) {
            const double dx = std::abs(rival->position.x() - candidate->x);
            // Sharing a surface demands far more distance than standing on different ones, where
            // height separates them too.
            if (rival->surfaceID == candidate->surface.id) return dx <= 5 * s;
            return dx <= 1.5 * s && std::abs(rival->position.y() - candidate->surface.y) <= 2.5 * s;
        });
        if (!crowded) return candidate;
        if (!firstRejected) firstRejected = std::move(candidate);
    }
    return firstRejected;
}

// Tries x first, then steps outward, right before left. With a body of 100, pets need 80 between
// them and steps are 48, so a pet standing exactly at base rules out ±48 and the next try is +96.
// If all twelve tries fail, base is returned although occupied.
double StageWorld::freeSpot(const Surface& surface, double x, const PetActor& placing) const {
    const double s = body();
    const double inset = 0.4 * s;
    const double spacing = 0.8 * s;
    const auto roomAt = [&](double c) {
        return std::ranges::none_of(stage_.actors(), [&](const auto& entry) {
            const PetActor& other = *entry.second;
            return entry.first != placing.pet.id && !other.hidden && other.surfaceID == surface.id &&
                   std::abs(other.standingX() - c) < spacing;
        });
    };
    const double base = surface.clamp(outsideZones(x, surface, placing.pet.id), inset);
    if (roomAt(base)) return base;
    for (int k = 1; k <= 6; ++k) {
        for (const double side : {1.0, -1.0}) {
            const double c = surface.clamp(base + side * k * 0.6 * spacing, inset);
            if (roomAt(c) && !clearZone(QPointF(c, surface.y + 1), surface.display, placing.pet.id)) return c;
        }
    }
    return base;
}

// Replaces the caller's list. The pointers are borrowed from the stage's actors and must not
// outlive them.
void StageWorld::neighbors(const PetActor& actor, std::vector<PetActor*>& found) const {
    using namespace mode;
    found.clear();
    for (const auto& [id, other] : stage_.actors()) {
        if (id == actor.pet.id || other->hidden || other->surfaceID != actor.surfaceID) continue;
        if (isOneOf<Sitting, Looking, Chasing, Offscreen, Dizzy, Flying, Idle, Peeking>(other->mode))
            found.push_back(other.get());
    }
}

// Returns true when it has ended the walk itself. Progress is measured from where the watch began:
// creeping 0.5 a second covers 1.75 in 3.5 seconds and counts as stuck, while 1 a second reaches 3
// in time and restarts the watch.
bool StageWorld::watchWalk(PetActor& actor, double targetX, core::Date now) {
    auto& watch = actor.walkWatch;
    const double x = actor.position.x();
    if (!watch || now.since(watch->seen) >= 1 || std::abs(x - watch->x) >= 3) {
        watch = PetActor::WalkWatch{x, now, now};
        return false;
    }
    watch->seen = now;
    if (now.since(watch->since) <= 3.5 || std::abs(targetX - x) <= 3) return false;
    report("unstuck " + actor.pet.name + ": stood at x " + std::to_string(std::lround(x)) + " on " +
           actor.surfaceID.value_or("nothing") + " walking toward " + std::to_string(std::lround(targetX)));
    // Cleared before arrived(), so a walk begun from there starts with a fresh watch.
    watch.reset();
    actor.speed = 0;
    actor.stride = 0;
    arrived(actor);
    return true;
}

void StageWorld::goOffscreen(PetActor& actor, double seconds) {
    const auto& displays = stage_.displays();
    if (displays.empty()) return;
    const auto own = std::ranges::find(displays, actor.display, &DisplayInfo::id);
    const DisplayInfo& d = own != displays.end() ? *own : displays.front();
    const double x = actor.position.x();
    // On a frame from 0 to 1440, a pet at 300 leaves left, towards -60; one exactly in the middle
    // goes right.
    const bool toLeft = x - minX(d.frame) < maxX(d.frame) - x;
    const double exitX = toLeft ? minX(d.frame) - 60 : maxX(d.frame) + 60;
    std::optional<Surface> floor;
    if (const Surface* known = stage_.surfaceByID(d.floorID(exitX)))
        floor = *known;
    else
        floor = stage_.floor(d.id);
    if (!floor) return;
    // Two legs: first to the reachable end of the floor, then past the edge, which the clamp would
    // forbid. Callbacks find the pet by id instead of holding the actor across the walk.
    go(actor, *floor, floor->clamp(exitX, 0.4 * body()), std::nullopt,
       withPet(actor.pet.id, [this, exitX, seconds](PetActor& pet) {
           walk(pet, exitX, pet.pet.walkSpeed, withPet(pet.pet.id, [this, seconds](PetActor& gone) {
                    // The absence is counted from the moment the pet is out, not from the call.
                    gone.mode = mode::Offscreen{now().adding(seconds)};
                    gone.hidden = true;
                    gone.sprite->setAlpha(0);
                    hooks_.bubbles().removeBubble(gone.pet.id);
                    stage_.reports.send(report::PetWentHome{gone.pet.id});
                }));
       }));
}

} // namespace kobble::stage
