/*
 * Sends a pet to a free window top, plants its flag there, and settles what happens when another
 * pet turns up on the claimed window. The shared state is claims_, keyed by window ID: claimWindow
 * picks a window and starts the walk, plantFlag writes the entry on arrival, updateClaims moves
 * the flags or retires them, and checkWindowClaim looks up the owner and may hand over to
 * chaseOff. Walks and delays end in callbacks that hold IDs instead of actors and look the pets up
 * again, because a pet may be gone by then.
 */
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/reports/NeighbourReports.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

// Only the middle 60 percent of the front window counts as covering, and a single point near the
// middle of the surface is tested. A front window spanning x 0 to 1000 covers surfaces whose
// middle lies between 200 and 800, so a slight overlap doesn't rule a window out.
bool coveredByFront(const Surface& surface, const std::optional<QRectF>& front) {
    if (!front) return false;
    const QRectF inner = front->adjusted(0.2 * front->width(), 0.2 * front->height(), -0.2 * front->width(),
                                         -0.2 * front->height());
    return inner.contains(QPointF(surface.minX + surface.width() / 2, surface.y + 10));
}

// Flag offsets are taken from this edge in plantFlag and added back to it in updateClaims. Both
// must use the same edge, or the flag would jump on the first update.
double windowLeft(const Surface& surface) { return surface.windowMinX.value_or(surface.minX); }

// The origin is the foot of the pole, so setting the node's position to a point on a surface
// stands the flag there. Every length is a fraction of s except the line widths.
std::shared_ptr<scene::Node> flagNode(double s, std::string_view fur) {
    using scene::ShapeNode;
    const QColor ink = scene::hexColour("#241F2B");
    auto flag = scene::Node::make();
    QPainterPath pole;
    pole.addRect(QRectF(-0.025 * s, 0, 0.05 * s, 0.75 * s));
    flag->addChild(ShapeNode::make(pole, {.fill = scene::hexColour("#5D5866"), .stroke = ink, .lineWidth = 1}));
    QPainterPath pennant(QPointF(0.025 * s, 0.75 * s));
    pennant.lineTo(0.4 * s, 0.63 * s);
    pennant.lineTo(0.025 * s, 0.5 * s);
    pennant.closeSubpath();
    flag->addChild(ShapeNode::make(
        pennant, {.fill = scene::hexColour(fur), .stroke = ink, .lineWidth = 1.6, .join = Qt::RoundJoin}));
    return flag;
}

} // namespace

// Nothing is reserved here: the claim comes into being only when the pet arrives. Two pets can
// therefore be on their way to the same window, and the first to arrive gets it.
void StageProjectsLive::claimWindow(PetActor& actor) {
    const double s = size();
    const bool owns = std::ranges::any_of(claims_, [&](const auto& c) { return c.second.owner == actor.pet.id; });
    std::vector<const Surface*> candidates;
    // A window qualifies if it is wider than 2.6 pet sizes, on the pet's own display, unclaimed
    // and not behind the front window. The windowID test also makes the dereferences in this
    // condition and further down valid.
    for (const auto& surface : parts_.controller.surfaces())
        if (surface.kind == Surface::Kind::windowTop && surface.windowID && surface.width() > 2.6 * s &&
            surface.display == actor.display && !claims_.contains(*surface.windowID) &&
            !coveredByFront(surface, parts_.controller.frontWindow()))
            candidates.push_back(&surface);
    const auto here = std::ranges::find_if(candidates, [&](const Surface* c) { return actor.surfaceID == c->id; });
    // The window the pet already stands on wins over a random pick. With three candidates a draw
    // of 0.5 gives index 1, and the min keeps a draw of 1.0 inside the list. The empty case comes
    // first because size() - 1 would wrap around there.
    const Surface* target =
        here != candidates.end() ? *here
        : candidates.empty()
            ? nullptr
            : candidates[std::min(candidates.size() - 1,
                                  static_cast<std::size_t>(parts_.random.unit() * candidates.size()))];
    // A pet that already owns a claim gets no second walk; like one without a target, it just sits
    // for three seconds.
    if (owns || !target) {
        actor.mode = mode::Sitting{now().adding(3)};
        return;
    }
    // The ID is copied because target points into the controller's surfaces, which may have
    // changed by the time the walk ends.
    const WindowID window = *target->windowID;
    const core::Uuid pet = actor.pet.id;
    parts_.world.go(actor, *target, target->minX + 0.75 * s, std::nullopt,
                    later_.guarded([this, pet, window] {
                        // The window may have been claimed by another pet during the walk, so this
                        // is asked again on arrival.
                        PetActor* arrived = claims_.contains(window) ? nullptr : parts_.controller.actor(pet);
                        if (!arrived) return;
                        const auto on = parts_.controller.surface(*arrived);
                        // The pet must really stand on the chosen window; if it ended up
                        // elsewhere, no flag is planted.
                        if (on && on->windowID == window) plantFlag(*arrived, *on);
                    }));
}

// Needs a surface with a window ID and a scene for its display; otherwise it returns before
// anything is changed.
void StageProjectsLive::plantFlag(PetActor& actor, const Surface& surface) {
    const auto scene = parts_.controller.scene(surface.display);
    if (!surface.windowID || !scene) return;
    const double s = size();
    // The flag stands 0.45 sizes left of the pet. A pet that stopped at claimWindow's goal, 0.75
    // sizes in, gets it 0.3 sizes from the surface's left end.
    const double x = actor.position.x() - 0.45 * s;
    auto flag = flagNode(s, actor.pet.look.fur);
    flag->setPosition(parts_.controller.localPoint({x, surface.y}, surface.display));
    flag->setZPosition(-4);
    scene->zida().addChild(flag);
    // With reduced motion the flag simply appears at full size; otherwise it grows from a tenth,
    // overshoots to 1.15 and settles.
    if (!parts_.controller.reduceMotion) {
        flag->setScale(0.1);
        flag->run(scene::Action::sequence({scene::Action::scaleTo(1.15, 0.15), scene::Action::scaleTo(1.0, 0.1)}));
    }
    // The offset lets the flag follow its window: planted at x 530 on a window whose left edge is
    // 500 it is 30, and once the window moves to 800 the flag goes to 830. lastChallenge keeps its
    // far past default, so the first visitor meets no waiting time.
    claims_[*surface.windowID] = WindowClaim{.owner = actor.pet.id, .flag = flag, .offset = x - windowLeft(surface),
                                             .since = now()};
    if (parts_.controller.onEvent) parts_.controller.onEvent("window claimed");
    actor.setPose(core::Pose::clap, now());
    parts_.controller.emote(actor.pet.id, core::Mood::happy, 3);
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::pop});
    parts_.controller.reports.send(report::Speak{actor.pet.id, brain::LineRequest{.key = "window.claim"}});
    actor.mode = mode::Sitting{now().adding(8)};
}

// Goes through the claims once, and either moves a flag to where its window is now or ends the
// claim.
void StageProjectsLive::updateClaims() {
    const double s = size();
    for (auto it = claims_.begin(); it != claims_.end();) {
        const auto& surfaces = parts_.controller.surfaces();
        const auto top = std::ranges::find_if(surfaces, [&](const Surface& surface) {
            return surface.windowID == it->first && surface.kind == Surface::Kind::windowTop;
        });
        const PetActor* owner = parts_.controller.actor(it->second.owner);
        // A claim lives while its window top is still listed, its owner is present and not hidden,
        // and it is younger than claimSeconds. Failing one of these ends it.
        if (top != surfaces.end() && owner && !owner->hidden && now().since(it->second.since) < claimSeconds) {
            it->second.flag->setPosition(
                parts_.controller.localPoint({windowLeft(*top) + it->second.offset, top->y}, top->display));
            ++it;
            continue;
        }
        // The entry goes at once while the flag node sinks and fades for another 0.3 seconds, so
        // the window can be claimed again before the old flag has left.
        it->second.flag->run(scene::Action::sequence(
            {scene::Action::group({scene::Action::moveBy(0, -0.6 * s, 0.3), scene::Action::fadeOut(0.3)}),
             scene::Action::removeFromParent()}));
        // erase returns the next entry, which is why only the branch that keeps a claim advances
        // the iterator itself.
        it = claims_.erase(it);
    }
}

// A forced outcome skips the waiting time and replaces the answer asked for, but the owner must
// still be free to react.
void StageProjectsLive::checkWindowClaim(PetActor& visitor, std::optional<brain::WindowWelcome> forced) {
    const auto surface = parts_.controller.surface(visitor);
    if (!surface || surface->kind != Surface::Kind::windowTop || !surface->windowID) return;
    const auto claim = claims_.find(*surface->windowID);
    if (claim == claims_.end() || claim->second.owner == visitor.pet.id) return;
    PetActor* owner = parts_.controller.actor(claim->second.owner);
    const auto at = now();
    // An owner that can't react leaves lastChallenge as it was, so the next check may still bring
    // a reaction.
    if (!owner || owner->hidden || !owner->isAvailableForBehavior(at) || owner->isHolding || owner->isStationed ||
        (owner->pet.simmer && owner->pet.simmer->isApart(at)))
        return;
    // More than 20 seconds must have passed since the last reaction, whichever visitor caused it.
    if (!forced && at.since(claim->second.lastChallenge) <= 20) return;
    claim->second.lastChallenge = at;
    const auto outcome =
        forced.value_or(parts_.controller.reports.ask(ask::WindowWelcome{owner->pet.id, visitor.pet.id}));
    owner->face(visitor.position.x());
    switch (outcome) {
    case brain::WindowWelcome::welcome:
        parts_.controller.emote(owner->pet.id, core::Mood::love, 3);
        parts_.controller.reports.send(
            report::Speak{owner->pet.id, brain::LineRequest{.key = "window.welcome"}});
        return;
    case brain::WindowWelcome::watch:
        parts_.controller.emote(owner->pet.id, core::Mood::sus, 4);
        return;
    case brain::WindowWelcome::chaseOff:
        parts_.controller.emote(owner->pet.id, core::Mood::angry, 5);
        parts_.controller.reports.send(
            report::Speak{owner->pet.id, brain::LineRequest{.key = "window.mine"}});
        owner->nextBehavior = at.adding(10);
        chaseOff(*owner, visitor, *surface);
        return;
    }
}

// Owner and visitor move on separate timers: the visitor leaves after 0.3 seconds whether or not
// the owner has reached it.
void StageProjectsLive::chaseOff(PetActor& owner, PetActor& visitor, const Surface& surface) {
    const double s = size();
    const double m = 0.4 * s;
    // The owner stops 0.8 sizes short of the visitor on its own side. With s at 100, an owner at
    // 200 and a visitor at 500 give 420.
    const double toward = owner.position.x() < visitor.position.x() ? visitor.position.x() - 0.8 * s
                                                                     : visitor.position.x() + 0.8 * s;
    // std::clamp needs its lower bound to be no greater than the upper one, so a surface too
    // narrow for both margins uses its middle instead.
    const double target = surface.width() > 2 * m ? std::clamp(toward, surface.minX + m, surface.maxX - m)
                                                  : surface.minX + surface.width() / 2;
    owner.speed = 0;
    owner.mode = mode::Idle{};
    if (!parts_.controller.reduceMotion) owner.setPose(core::Pose::run, now());
    const core::Uuid ownerID = owner.pet.id;
    const core::Uuid visitorID = visitor.pet.id;
    parts_.world.walk(owner, target, 240, [this, ownerID] {
        if (PetActor* o = parts_.controller.actor(ownerID)) o->setPose(core::Pose::standoff, now());
        later(1.2, [ownerID](StageProjectsLive& self) {
            if (PetActor* o = self.parts_.controller.actor(ownerID)) o->setPose(core::Pose::sit, self.now());
        });
    });
    later(0.3, [ownerID, visitorID](StageProjectsLive& self) {
        PetActor* v = self.parts_.controller.actor(visitorID);
        if (!v || v->hidden) return;
        self.parts_.controller.emote(visitorID, core::Mood::sad, 4);
        self.parts_.controller.reports.send(
            report::Speak{visitorID, brain::LineRequest{.key = "window.leave"}});
        // Down onto the floor piece under it (a panel's side piece, say), else the display's floor.
        const auto& displays = self.parts_.controller.displays();
        const auto display = std::ranges::find(displays, v->display, &DisplayInfo::id);
        const Surface* under = display == displays.end()
                                   ? nullptr
                                   : self.parts_.controller.surfaceByID(display->floorID(v->position.x()));
        // Landing at the visitor's own x makes it drop straight down. If no floor is found it
        // stays where it is, and the report below is sent all the same.
        const auto floor = under ? std::optional(*under) : self.parts_.controller.floor(v->display);
        if (floor) {
            v->nextBehavior = self.now().adding(8);
            self.parts_.world.hop(*v, *floor, v->position.x());
        }
        self.parts_.controller.reports.send(report::WindowDefended{ownerID, visitorID});
    });
}

} // namespace kobble::stage
