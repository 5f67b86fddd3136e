/*
 * Carries pets through the air on curves run as sprite actions, then turns the landing back into
 * stage state. In a balloon ride the runner's own sprite follows the curve; in a rescue the hero's
 * sprite flies, and the runner's sprite hangs from it between pickUp and setDown. The curves move
 * sprites only, so each landing has to write position, surface and window offset before attaching
 * the pet. `escaping` is raised at take-off and lowered on landing, which keeps the chase from
 * starting another leg meanwhile. Callbacks test that this object is alive and find the pets again
 * by id.
 */
#include "stage/chases/ChaseFlights.hpp"

#include "scene/effects/Effects.hpp"
#include "scene/flight/FlightKit.hpp"
#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/chases/ChaseRules.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reports/NeighbourReports.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/Gait.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kobble::stage {

namespace {

// Lifts the flying sprite over the others; both landings put it back to 0.
constexpr double flyingZ = 60;

// Starts at `a` and ends at `b`; `c` only pulls. Halfway the point is a/4 + c/2 + b/4.
QPointF quadAt(QPointF a, QPointF c, QPointF b, double t) { return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b; }

// Leaves `a` heading for `c1` and reaches `b` coming from `c2`, so the two controls set the
// directions of take-off and landing.
QPointF cubicAt(QPointF a, QPointF c1, QPointF c2, QPointF b, double t) {
    const double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * b;
}

// Turns elapsed time into progress from 0 to 1. The cap keeps a late frame from overshooting the
// end, and a duration of zero goes straight to the end instead of dividing by it.
scene::Action follow(double seconds, std::function<QPointF(double)> along) {
    return scene::Action::custom(seconds, [seconds, along = std::move(along)](scene::Node& node, double elapsed) {
        node.setPosition(along(seconds > 0 ? std::min(elapsed / seconds, 1.0) : 1.0));
    });
}

double distance(QPointF a, QPointF b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

void fadeOff(scene::Node& kit) {
    kit.run(scene::Action::sequence({scene::Action::fadeOut(0.25), scene::Action::removeFromParent()}));
}

} // namespace

ChaseFlights::ChaseFlights(StageParts parts) : parts_(std::move(parts)) {}

void ChaseFlights::say(const core::Uuid& pet, std::string key) {
    parts_.controller.reports.send(report::Speak{pet, brain::LineRequest{.key = std::move(key)}});
}

bool ChaseFlights::balloons(PetActor& runner, const ChaseSpot& to, std::function<void()> landed) {
    const auto scene = parts_.controller.scene(runner.display);
    // Checked before anything is touched, so a refused ride leaves the runner as it was.
    if (!scene) return false;
    const double l = parts_.controller.pointSize();
    const core::Date at = parts_.clock.now();
    // From here to the rotation, whatever else steers or animates the pet is cleared, so that the
    // curve alone decides where the sprite goes.
    runner.pursuit.reset();
    runner.escaping = true;
    runner.mode = mode::Scripted{};
    runner.speed = 0;
    runner.sprite->removeAllActions();
    runner.sprite->setRotation(0);
    say(runner.pet.id, "chase.daring");
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::pop});
    runner.setPose(core::Pose::hang, at);
    auto kit = scene::flightKit(scene::FlightKit::balloons, {.size = l});
    runner.sprite->addChild(kit);
    runner.sprite->setZPosition(flyingZ);
    const QPointF from = runner.sprite->position();
    const QPointF onto = parts_.controller.localPoint(QPointF(to.x, to.surface.y), runner.display);
    // The controls stand straight above the two ends, so the ride rises and comes down upright.
    // With l = 64, going from (100, 0) to (500, 300) puts them at (100, 396) and (500, 460).
    const QPointF c1(from.x(), std::max(from.y(), onto.y()) + 1.5 * l);
    const QPointF c2(onto.x(), onto.y() + 2.5 * l);
    const double d = ChaseRules::balloonSeconds(distance(from, onto));
    const auto alive = later_.alive();
    using scene::Action;
    // The rocking takes d/4 + d/2 + d/4 = d, so the pet is level again just as the curve ends.
    runner.sprite->run(
        Action::sequence(
            {Action::group({follow(d, [=](double t) { return cubicAt(from, c1, c2, onto, t); }),
                            Action::sequence({Action::rotateTo(0.08, d / 4), Action::rotateTo(-0.08, d / 2),
                                              Action::rotateTo(0, d / 4)})}),
             Action::perform([this, alive, id = runner.pet.id, to, kit, landed = std::move(landed)](scene::Node&) {
                 // `alive` has to be tested before `this` is used. `landed` is skipped when the
                 // runner has gone.
                 if (alive && balloonLanding(id, to, kit)) landed();
             })}),
        "balloons");
    parts_.hooks.motion().animateUntil(at.adding(d));
    return true;
}

bool ChaseFlights::balloonLanding(const core::Uuid& id, const ChaseSpot& to, const std::shared_ptr<scene::Node>& kit) {
    // Comes before the lookup, so the balloons fade out even when the runner has gone.
    fadeOff(*kit);
    PetActor* found = parts_.controller.actor(id);
    if (!found) return false;
    PetActor& runner = *found;
    const core::Date at = parts_.clock.now();
    // The window may have moved during the ride: its top as it is now, else as it was.
    const Surface* moved = parts_.controller.surfaceByID(to.surface.id);
    // Taken as a copy by id, since `to.surface` dates from the start of the ride.
    const Surface landing = moved ? *moved : to.surface;
    runner.position = QPointF(landing.clamp(to.x, 0.4 * parts_.controller.pointSize()), landing.y);
    runner.surfaceID = landing.id;
    runner.windowOffset = landing.windowMinX ? std::optional(to.x - *landing.windowMinX) : std::nullopt;
    runner.sprite->setZPosition(0);
    // Lets the chase's watch act on this pet again, so it is lowered only once position and
    // surface are right.
    runner.escaping = false;
    runner.setPose(core::Pose::sit, at);
    runner.mode = mode::Sitting{at.adding(3)};
    parts_.controller.attach(runner);
    runner.sprite->squash(0.1);
    say(id, "chase.leap");
    return true;
}

// The surface is returned by value, so the result stays usable through a flight during which the
// list of surfaces may change.
std::pair<Surface, QPointF> ChaseFlights::safeSpot(PetActor& runner, double awayFromX) const {
    const double l = parts_.controller.pointSize();
    const auto middle = [](const Surface& s) { return (s.minX + s.maxX) / 2; };
    // Looks only at surfaces of one kind on the runner's display that are wider than 1.8 l.
    // Distance is measured from a surface's middle, and the first one found wins a tie.
    const auto farthest = [&](Surface::Kind kind, double beyond) {
        const Surface* best = nullptr;
        for (const Surface& s : parts_.controller.surfaces()) {
            if (s.display != runner.display || s.width() <= 1.8 * l || s.kind != kind) continue;
            const double far = std::abs(middle(s) - awayFromX);
            if (far > beyond && (!best || far > std::abs(middle(*best) - awayFromX))) best = &s;
        }
        return best;
    };
    // A window top counts only if its middle is more than 4 l away, 256 at l = 64. For floors the
    // limit is -1, which any distance beats, so a floor near the chaser is still taken.
    const Surface* chosen = farthest(Surface::Kind::windowTop, 4 * l);
    if (!chosen) chosen = farthest(Surface::Kind::floor, -1);
    // Declared outside the branch because `chosen` may point to it until the function returns.
    std::optional<Surface> own;
    if (!chosen) {
        own = parts_.controller.surface(runner);
        if (!own) {
            // With no surface at all, a floor one unit wide is made under the runner, and it is
            // set down where it is.
            Surface makeshift{.id = "floor-" + std::to_string(runner.display), .kind = Surface::Kind::floor,
                              .y = runner.position.y(), .minX = runner.position.x(),
                              .maxX = runner.position.x() + 1, .display = runner.display};
            return {makeshift, runner.position};
        }
        chosen = &*own;
    }
    const Surface& s = *chosen;
    // A wide surface uses the end away from the chaser. On 100 to 900 with the chaser at 200 and l
    // = 64, the left end is nearer, so x is 900 - 51.2 = 848.8. A narrow one keeps its middle.
    double x = middle(s);
    if (s.width() > l) {
        const bool maxNearer = std::abs(s.maxX - awayFromX) < std::abs(s.minX - awayFromX);
        x = s.clamp(maxNearer ? s.minX + 0.8 * l : s.maxX - 0.8 * l, l / 2);
    }
    return {s, QPointF(x, s.y)};
}

void ChaseFlights::rescue(PetActor& runner, PetActor& hero, const std::vector<core::Uuid>& chasers,
                          std::function<void()> done) {
    const auto scene = parts_.controller.scene(runner.display);
    const auto surface = parts_.controller.surface(runner);
    // Nothing has been changed yet at this point, so the caller's chase can simply go on from
    // `done`.
    if (!scene || !surface) return done();
    using enum scene::FlightKit;
    const std::vector<scene::FlightKit> kits = Gait::flies(hero.pet.look.kind)
                                                   ? std::vector{bigBird, wings}
                                                   : std::vector{plane, bigBird, ufo, rocket, paperPlane, hotAirBalloon};
    // Scales a random number to an index: with six kits, 0.5 gives 3, the rocket. The cap keeps a
    // value of 1 from running past the end.
    const auto pick = std::min(
        static_cast<std::size_t>(parts_.random.unit() * static_cast<double>(kits.size())), kits.size() - 1);
    const scene::FlightKit gear = kits[pick];
    const double l = parts_.controller.pointSize();
    const core::Date at = parts_.clock.now();
    // Raised while the runner is still on foot, so that the chase's watch neither pounces nor
    // starts a new leg before the hero arrives.
    runner.escaping = true;
    runner.pursuit.reset();
    hero.mode = mode::Scripted{};
    hero.pursuit.reset();
    hero.speed = 0;
    hero.sprite->removeAllActions();
    hero.sprite->setRotation(0);
    say(hero.pet.id, "chase.rescue");
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
    // The runner keeps running toward where it is picked up, about 1.1 s on.
    const double dir = runner.facingLeft ? -1 : 1;
    const double x = runner.position.x();
    // A runner at 300 facing right at speed 200 is met at 520 and walks there at 220 / 1.1 = 200,
    // in step with the hero's 1.1 s approach. Where the surface's edge cuts the way short, the
    // walk keeps a pace of at least 90 and the runner gets there early.
    const double pickX = surface->clamp(x + dir * std::clamp(runner.speed, 120.0, 260.0) * 1.1, 0.6 * l);
    parts_.world.walk(runner, pickX, std::max(std::abs(pickX - x) / 1.1, 90.0));
    const PetActor* first = chasers.empty() ? nullptr : parts_.controller.actor(chasers.front());
    // Without a chaser to flee from, one is assumed 3 l behind the runner.
    const double awayFromX = first ? first->position.x() : x - 3 * dir * l;
    const auto [spot, point] = safeSpot(runner, awayFromX);
    hero.face(pickX);
    hero.setPose(scene::ridingPose(gear) == core::Pose::hang ? core::Pose::hang : core::Pose::sit, at);
    auto kit = scene::flightKit(gear, {.size = l, .trail = scene->effects().shared_from_this()});
    // The kit is mirrored for a hero that faces right; pickUp sets this again for the direction of
    // the carry.
    kit->setXScale(hero.facingLeft ? 1 : -1);
    hero.sprite->addChild(kit);
    hero.sprite->setZPosition(flyingZ);
    const QPointF start = hero.sprite->position();
    // Both stops lie 0.95 l above the ground because pickUp hangs the runner 0.9 l below the hero,
    // which leaves its sprite close to the height it was running at.
    const QPointF up =
        parts_.controller.localPoint(QPointF(pickX, runner.position.y() + 0.95 * l), runner.display);
    const QPointF down =
        parts_.controller.localPoint(QPointF(point.x(), point.y() + 0.95 * l), runner.display);
    const QPointF c1((start.x() + up.x()) / 2, std::max(start.y(), up.y()) + 2.4 * l);
    const QPointF c2((up.x() + down.x()) / 2, std::max(up.y(), down.y()) + 3 * l);
    const bool right = down.x() >= up.x();
    // Ids are copied because the callbacks run long after the two references may have become
    // invalid.
    const core::Uuid runnerID = runner.pet.id, heroID = hero.pet.id;
    const auto alive = later_.alive();
    using scene::Action;
    // The approach lasts the 1.1 s that the runner's walk was timed for. The carry covers 520
    // units a second but takes at least 1.3 s: 1040 units last 2 s, 300 last 1.3 s.
    hero.sprite->run(
        Action::sequence({follow(1.1, [=](double t) { return quadAt(start, c1, up, t); }),
                          Action::perform([this, alive, runnerID, heroID, kit, right, chasers](scene::Node&) {
                              if (alive) pickUp(runnerID, heroID, *kit, right, chasers);
                          }),
                          follow(std::max(distance(up, down) / 520, 1.3),
                                 [=](double t) { return quadAt(up, c2, down, t); }),
                          Action::perform([this, alive, runnerID, heroID, kit, spot, point, right, chasers,
                                           done](scene::Node&) {
                              // setDown dereferences both lookups unchecked, so both pets must be
                              // found here first. If either has gone, `done` is not called.
                              if (!alive || !parts_.controller.actor(runnerID) ||
                                  !parts_.controller.actor(heroID))
                                  return;
                              setDown(runnerID, heroID, kit, spot, point, right, chasers);
                              done();
                          })}),
        "rescue");
    parts_.hooks.motion().scheduleWorld(true);
}

void ChaseFlights::pickUp(const core::Uuid& runnerID, const core::Uuid& heroID, scene::Node& kit, bool flyingRight,
                          const std::vector<core::Uuid>& chasers) {
    PetActor* runner = parts_.controller.actor(runnerID);
    PetActor* hero = parts_.controller.actor(heroID);
    // If either pet has gone, nothing is hung on the hero, though its flight goes on.
    if (!runner || !hero) return;
    const double l = parts_.controller.pointSize();
    runner->mode = mode::Scripted{};
    runner->speed = 0;
    runner->carried = true;
    runner->setPose(core::Pose::grabbed, parts_.clock.now());
    // The actions stop before the sprite changes parent, since a walk still running would drag it
    // about in the hero's coordinates. The position set below is relative to the hero, and the
    // depth of -1 puts the runner behind it.
    runner->sprite->removeAllActions();
    runner->sprite->removeFromParent();
    hero->sprite->addChild(runner->sprite);
    runner->sprite->setPosition(QPointF(0, -0.9 * l));
    runner->sprite->setZPosition(-1);
    hero->facingLeft = !flyingRight;
    hero->sprite->setFacingLeft(hero->facingLeft);
    runner->facingLeft = hero->facingLeft;
    runner->sprite->setFacingLeft(runner->facingLeft);
    kit.setXScale(flyingRight ? -1 : 1);
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::pop});
    for (std::size_t i = 0; i < chasers.size(); ++i) {
        PetActor* chaser = parts_.controller.actor(chasers[i]);
        // A hidden or departed chaser is passed over. The line below belongs to the first in the
        // list alone, so if that one is passed over nobody says it.
        if (!chaser || chaser->hidden) continue;
        chaser->face(runner->position.x());
        parts_.controller.emote(chasers[i], core::Mood::angry, 5);
        if (i == 0) say(chasers[i], "chase.robbed");
    }
}

void ChaseFlights::setDown(const core::Uuid& runnerID, const core::Uuid& heroID,
                           const std::shared_ptr<scene::Node>& kit, const Surface& on, QPointF at, bool flyingRight,
                           const std::vector<core::Uuid>& chasers) {
    // Both pets must exist; rescue checks this just before the call.
    PetActor& runner = *parts_.controller.actor(runnerID);
    PetActor& hero = *parts_.controller.actor(heroID);
    const double l = parts_.controller.pointSize();
    const core::Date time = parts_.clock.now();
    // The window it was headed for may have closed: the runner's own surface, else the spot as it was.
    const Surface* current = parts_.controller.surfaceByID(on.id);
    const auto own = current ? std::nullopt : parts_.controller.surface(runner);
    const Surface surface = current ? *current : own ? *own : on;
    fadeOff(*kit);
    // Frees the runner's sprite from the hero's, so that placing one no longer moves the other.
    runner.sprite->removeFromParent();
    runner.carried = false;
    runner.escaping = false;
    const double runnerX = surface.clamp(at.x(), 0.4 * l);
    // The hero lands behind the runner as seen in flight: flying right with the runner at 500 and
    // l = 64, it sits at 452. Near an edge the clamp can bring them closer together.
    const double heroX = surface.clamp(runnerX + 0.75 * l * (flyingRight ? -1 : 1), 0.4 * l);
    for (auto [pet, x] : {std::pair{&runner, runnerX}, std::pair{&hero, heroX}}) {
        pet->position = QPointF(x, surface.y);
        pet->surfaceID = surface.id;
        // The offset is measured from the window's left edge: x = 452 on a window starting at 300
        // gives 152. Surfaces without a window store none.
        pet->windowOffset = surface.windowMinX ? std::optional(x - *surface.windowMinX) : std::nullopt;
    }
    hero.sprite->setZPosition(0);
    for (PetActor* pet : {&runner, &hero}) {
        pet->mode = mode::Sitting{time.adding(3)};
        pet->setPose(core::Pose::sit, time);
        // Later than the end of the sitting at 3 s, so the pair stays together for a moment after
        // the rescue.
        pet->nextBehavior = time.adding(6);
        parts_.controller.attach(*pet);
        pet->sprite->squash(0.1);
    }
    runner.face(heroX);
    hero.face(runnerX);
    if (const auto scene = parts_.controller.scene(runner.display))
        scene::Effects::puff(
            parts_.controller.localPoint(QPointF((runnerX + heroX) / 2, surface.y + 0.1 * l), runner.display),
            scene->effects(), l, ChaseRules::dustColour);
    parts_.controller.emote(runnerID, core::Mood::love, 5);
    parts_.controller.emote(heroID, core::Mood::happy, 4);
    say(runnerID, "chase.saved");
    // The report names only the lead chaser, while the moment noted below includes them all.
    const std::optional<core::Uuid> chaser = chasers.empty() ? std::nullopt : std::optional(chasers.front());
    parts_.controller.reports.send(report::Rescued{heroID, runnerID, chaser});
    std::vector<core::Uuid> cast{runnerID, heroID};
    cast.insert(cast.end(), chasers.begin(), chasers.end());
    parts_.hooks.moments().noteMoment("rescue", cast, 3);
}

} // namespace kobble::stage
