/*
 * Sends the pets into a little house on their display before the stage hides, and lets them out
 * again afterwards. putAway starts the flights and a timer; finishPutAway, run by that timer or
 * early by bringBack, parks the pets at the door and hides the stage under the hotkey reason.
 * hideoutDoors_ and putAwayZida_ carry the doors and pet ids over to bringBack, whereas hideouts_
 * holds a house only while it is open. poofAway hides the stage with no house at all.
 */
#include "scene/effects/Effects.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

const scene::Action& jiggle() {
    static const scene::Action wobble = scene::Action::sequence(
        {scene::Action::scaleTo(1.1, 0.9, 0.07), scene::Action::scaleTo(1.0, 1.0, 0.12)});
    return wobble;
}

// The house removes itself at the end, so callers can drop their pointer as soon as this is
// running.
scene::Action closeHouse() {
    return scene::Action::sequence({scene::Action::scaleTo(1.08, 0.08), scene::Action::scaleTo(0.01, 0.22),
                                    scene::Action::removeFromParent()});
}

scene::ShapeNode::Style outlined(std::string_view fill, double width) {
    return {.fill = scene::hexColour(fill),
            .stroke = scene::hexColour(scene::Effects::ink),
            .lineWidth = width,
            .cap = Qt::RoundCap,
            .join = Qt::RoundJoin};
}

// A point on the quadratic curve from `a` to `b` bent toward `c`.
QPointF onCurve(QPointF a, QPointF c, QPointF b, double t) {
    // The weights add up to 1, so t 0 gives a and t 1 gives b. Halfway, c counts for half: with
    // level ends and c 1.4 s higher, the top of the arc is 0.7 s up.
    const double u = 1 - t;
    return u * u * a + 2 * u * t * c + t * t * b;
}

} // namespace

std::shared_ptr<scene::Node> StageController::petHouse(double s) {
    // The origin is the middle of the bottom edge, so placing the house at a door point stands it
    // on the floor. With s 100 the walls are 105 wide and 62 high, and the roof peaks at 104.
    const double w = 1.05 * s;
    const double h = 0.62 * s;
    auto house = scene::Node::make();
    house->addChild(scene::ShapeNode::rect(QRectF(-w / 2, 0, w, h), 5, outlined("#F6E7C8", 2.2)));
    QPainterPath roof;
    roof.moveTo(-0.62 * w, h - 2);
    roof.lineTo(0, h + 0.42 * s);
    roof.lineTo(0.62 * w, h - 2);
    roof.closeSubpath();
    house->addChild(scene::ShapeNode::make(roof, outlined("#E5484D", 2.2)));
    const double d = 0.34 * s;
    house->addChild(scene::ShapeNode::rect(QRectF(-d / 2, 0, d, 0.72 * h), d / 2, outlined("#3B2F45", 2.0)));
    house->addChild(
        scene::ShapeNode::ellipse(QRectF(0.22 * w, 0.48 * h, 0.14 * s, 0.14 * s), outlined("#FFE38A", 1.6)));
    return house;
}

std::shared_ptr<scene::Node> StageController::raiseHouse(scene::StageScene& scene, QPointF door) const {
    auto house = petHouse(pointSize());
    house->setPosition(door);
    // Below the 45 given to pets flying in, so they pass in front of the house.
    house->setZPosition(40);
    house->setScale(0.01);
    scene.zida().addChild(house);
    house->run(
        scene::Action::sequence({scene::Action::scaleTo(1.12, 0.18), scene::Action::scaleTo(1.0, 0.1)}));
    return house;
}

std::vector<PetActor*> StageController::goingAway() const {
    std::vector<PetActor*> going;
    for (const auto& [id, actor] : actors_) {
        using namespace mode;
        // Pets in these modes don't fly to the house; setHidden fades them with the rest.
        if (actor->hidden ||
            isOneOf<Hopping, Climbing, Swinging, EdgeHanging, Flying, Falling, Dragged, WallClimb, Boxed>(
                actor->mode)) {
            continue;
        }
        going.push_back(actor.get());
    }
    return going;
}

void StageController::putAway() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (isPutAway()) return;
    hooks_.moments().letGoOfNotch();
    const auto going = goingAway();
    if (reduceMotion || isHidden() || going.empty()) {
        setHidden(true, HideReason::hotkey);
        return;
    }
    putAwayZida_.clear();
    double longest = 0;
    const double s = pointSize();
    const auto now = desktop_.clock.now();
    for (const DisplayInfo& d : displays_) {
        std::vector<PetActor*> pets;
        std::ranges::copy_if(going, std::back_inserter(pets),
                             [&](const PetActor* a) { return a->display == d.id; });
        const auto target = scene(d.id);
        const auto floorPiece = floor(d.id);
        if (pets.empty() || !target || !floorPiece) continue;

        const auto right =
            std::ranges::count_if(pets, [&](const PetActor* a) { return a->position.x() > midX(d.frame); });
        // The door goes to the side with more pets, and a tie goes right. With 1 of 3 pets on the
        // right, 2 < 3 picks the left; with 2 of 4, 4 < 4 fails and picks the right.
        const double doorX = 2 * right < static_cast<long>(pets.size()) ? floorPiece->minX + 1.3 * s
                                                                        : floorPiece->maxX - 1.3 * s;
        const QPointF door(doorX, floorPiece->y);
        hideoutDoors_[d.id] = door;
        auto& house = hideouts_[d.id];
        house = raiseHouse(*target, localPoint(door, d.id));

        const QPointF flightEnd = localPoint({doorX, floorPiece->y + 0.08 * s}, d.id);
        // The nearest pet leaves first, as the delay grows by 0.3 with each place in this order.
        std::ranges::stable_sort(pets, {},
                                 [&](const PetActor* a) { return std::abs(a->position.x() - doorX); });
        for (std::size_t k = 0; k < pets.size(); ++k) {
            PetActor& actor = *pets[k];
            actor.mode = mode::Scripted{};
            actor.arrive = nullptr;
            actor.face(doorX);
            actor.setPose(core::Pose::jump, now);
            const QPointF start = actor.sprite->position();
            // Flight time grows with distance up to a cap: 900 away takes 0.95, and from 1170 on
            // it stays at 1.1.
            const double t =
                std::min(std::hypot(start.x() - flightEnd.x(), start.y() - flightEnd.y()) / 1800 + 0.45, 1.1);
            const QPointF control((start.x() + flightEnd.x()) / 2,
                                  std::max(start.y(), flightEnd.y()) + 1.4 * s);
            const double delay = 0.25 + 0.3 * static_cast<double>(k);
            actor.sprite->setZPosition(45);
            actor.sprite->run(scene::Action::sequence(
                {scene::Action::wait(delay),
                 scene::Action::custom(t,
                                       [=](scene::Node& n, double e) {
                                           n.setPosition(onCurve(start, control, flightEnd, e / t));
                                       }),
                 scene::Action::group({scene::Action::scaleTo(0.25, 0.14), scene::Action::fadeOut(0.14)})}));
            // Timed for the pet's arrival, since its own sequence waits the same delay and then
            // flies for t.
            house->run(scene::Action::sequence({scene::Action::wait(delay + t), jiggle()}));
            putAwayZida_.push_back(actor.pet.id);
            longest = std::max(longest, delay + t + 0.14);
        }
    }
    sound(audio::SoundEffect::whoosh);
    // Leaves 0.45 after the last pet has shrunk away. The handle is kept so that bringBack can
    // tell a put-away is still running.
    putAwayWork_ = later(longest + 0.45, [](StageController& stage) { stage.finishPutAway(); });
}

void StageController::finishPutAway() {
    // bringBack can get here before the timer, which must then not run this a second time.
    if (putAwayWork_) desktop_.clock.cancel(*putAwayWork_);
    putAwayWork_.reset();
    for (auto& [id, house] : hideouts_) {
        house->removeAllActions();
        house->run(closeHouse());
    }
    hideouts_.clear();
    const auto now = desktop_.clock.now();
    for (const PetID& id : putAwayZida_) {
        PetActor* actor = this->actor(id);
        if (!actor) continue;
        // Stops a flight that was cut short and undoes the shrinking, while alpha 0 keeps the pet
        // out of sight.
        actor->sprite->removeAllActions();
        actor->sprite->setScale(1);
        actor->sprite->setAlpha(0);
        const auto door = hideoutDoors_.find(actor->display);
        const auto floorPiece = floor(actor->display);
        // The flight moved only the sprite, so the pet's own position and surface are brought to
        // the door here, before attach.
        if (door != hideoutDoors_.end() && floorPiece) {
            actor->position = door->second;
            actor->surfaceID = floorPiece->id;
            actor->windowOffset.reset();
        }
        actor->setPose(core::Pose::sit, now);
        actor->mode = mode::Sitting{now.adding(4)};
        attach(*actor);
    }
    sound(audio::SoundEffect::pop);
    setHidden(true, HideReason::hotkey);
}

void StageController::bringBack() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // Ends an unfinished put-away first. That sets the hotkey reason, which the next check looks
    // for.
    if (putAwayWork_) finishPutAway();
    if (!hideReasons_.contains(HideReason::hotkey)) return;
    setHidden(false, HideReason::hotkey);
    // Another reason may still hide the stage. finishPutAway has already parked the pets, so
    // forgetting the ids only skips the hop out.
    if (reduceMotion || isHidden()) {
        putAwayZida_.clear();
        return;
    }
    const double s = pointSize();
    std::map<DisplayID, int> counts;
    for (const PetID& id : putAwayZida_) {
        PetActor* actor = this->actor(id);
        if (!actor) continue;
        const auto door = hideoutDoors_.find(actor->display);
        const auto target = scene(actor->display);
        if (door == hideoutDoors_.end() || !target) continue;
        auto& house = hideouts_[actor->display];
        // finishPutAway emptied hideouts_, so the first pet on each display raises a new house and
        // the others share it.
        if (!house) house = raiseHouse(*target, localPoint(door->second, actor->display));
        const int n = counts[actor->display]++;
        const DisplayInfo* d = displayWithID(actor->display);
        const double dir = door->second.x() > (d ? midX(d->frame) : 0) ? -1 : 1;

        actor->mode = mode::Scripted{};
        // setHidden has just started a fade-in on every pet. It would show this one before its
        // turn, so it is dropped and the alpha goes back to 0.
        actor->sprite->removeAction("fade");
        actor->sprite->setAlpha(0);
        actor->sprite->setScale(0.25);
        actor->facingLeft = dir < 0;
        actor->sprite->setFacingLeft(actor->facingLeft);
        actor->setPose(core::Pose::jump, desktop_.clock.now());

        // Each later pet lands further out, towards the middle: with s 100 the first goes 110 from
        // the door and the second 205.
        const double dist = (1.1 + 0.95 * n) * dir * s;
        const double delay = 0.3 + 0.28 * n;
        const QPointF from = localPoint(door->second, actor->display);
        std::weak_ptr<int> alive = alive_;
        actor->sprite->run(scene::Action::sequence(
            {scene::Action::wait(delay),
             scene::Action::group({scene::Action::fadeIn(0.1), scene::Action::scaleTo(1.0, 0.18)}),
             scene::Action::custom(
                 0.5,
                 [=](scene::Node& node, double e) {
                     const double p = e / 0.5;
                     // The added height is 0 at both ends and greatest at p 0.5, where 4 * p * (1
                     // - p) is 1, so the hop is 0.9 s high.
                     node.setPosition({from.x() + dist * p, from.y() + 4 * 0.9 * s * p * (1 - p)});
                 }),
             scene::Action::perform([this, alive, id](scene::Node&) {
                 // This runs after a delay, when the controller or the pet may be gone, so both
                 // are checked and the pet is found again by id.
                 if (!alive.lock()) return;
                 PetActor* settled = this->actor(id);
                 if (!settled) return;
                 settleFromSprite(*settled);
                 const auto now = desktop_.clock.now();
                 settled->setPose(core::Pose::sit, now);
                 settled->sprite->squash(0.15);
                 settled->mode = mode::Sitting{now.adding(3)};
             })}));
        house->run(scene::Action::sequence({scene::Action::wait(delay), jiggle()}));
    }
    int most = 0;
    for (const auto& [display, count] : counts)
        most = std::max(most, count);
    // Closes 0.5 after the last landing. With two pets on a display, the second starts at 0.58, is
    // fully grown at 0.76 and lands at 1.26, and the house closes at 1.76.
    const double closeDelay = most > 0 ? most * 0.28 + 0.3 + 0.9 : 1.2;
    for (auto& [id, house] : hideouts_) {
        house->run(scene::Action::sequence({scene::Action::wait(closeDelay), closeHouse()}));
    }
    hideouts_.clear();
    putAwayZida_.clear();
    sound(audio::SoundEffect::pop);
    hooks_.motion().scheduleWorld(true);
}

void StageController::poofAway() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (isPutAway()) return;
    hooks_.moments().letGoOfNotch();
    if (!reduceMotion) {
        for (const auto& [id, actor] : actors_) {
            if (actor->hidden) continue;
            if (auto target = scene(actor->display)) {
                scene::Effects::puff(localPoint(actor->position, actor->display), target->effects(),
                                     pointSize(), "#C9C3D3");
            }
        }
        sound(audio::SoundEffect::poof);
    }
    // With no ids left, bringBack raises no house and the pets fade in where they are.
    putAwayZida_.clear();
    setHidden(true, HideReason::hotkey);
}

} // namespace kobble::stage
