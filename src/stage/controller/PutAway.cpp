/*
 * Puts the pets away with a short show and brings them out again. start sends the pets that are
 * free to go into a house on each display and books finish for after the last landing; finish
 * places them unseen at the doors and hides the stage for the hotkey reason. bringBack plays the
 * reverse, ending flights still under way first. The ids in zida_ and the points in doors_ carry
 * over between the two. poof needs no houses and leaves no ids, so no pet hops out after it.
 */
#include "stage/controller/PutAway.hpp"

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
    const double u = 1 - t;
    return u * u * a + 2 * u * t * c + t * t * b;
}

} // namespace

PutAway::PutAway(StageController& stage, StageHooks& hooks, StageClock& clock)
    : stage_(stage), hooks_(hooks), clock_(clock) {}

PutAway::~PutAway() {
    if (work_) clock_.cancel(*work_);
}

// Sizes follow s, with y going up from the sill. For s = 100 the walls are 105 wide and 62 high,
// the door is 34 wide and about 45 high, and the roof peaks at 104.
std::shared_ptr<scene::Node> PutAway::house(double s) {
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

std::shared_ptr<scene::Node> PutAway::raiseHouse(scene::StageScene& scene, QPointF door) const {
    auto house = PutAway::house(stage_.pointSize());
    house->setPosition(door);
    house->setZPosition(40);
    // Pops up in 0.28 s. In start the first pet lands 0.7 s after the call at the earliest (0.25
    // wait, 0.45 flight), so the house stands by then.
    house->setScale(0.01);
    scene.zida().addChild(house);
    house->run(
        scene::Action::sequence({scene::Action::scaleTo(1.12, 0.18), scene::Action::scaleTo(1.0, 0.1)}));
    return house;
}

// Hidden pets and those in the middle of a move get no flight. The pointers belong to the stage
// and hold only while their actors stay, so start keeps ids for finish.
std::vector<PetActor*> PutAway::goingAway() const {
    std::vector<PetActor*> going;
    for (const auto& [id, actor] : stage_.actors()) {
        using namespace mode;
        if (actor->hidden ||
            isOneOf<Hopping, Climbing, Swinging, EdgeHanging, Flying, Falling, Dragged, WallClimb, Boxed>(
                actor->mode)) {
            continue;
        }
        going.push_back(actor.get());
    }
    return going;
}

void PutAway::start() {
    if (stage_.isPutAway()) return;
    hooks_.moments().letGoOfNotch();
    const auto going = goingAway();
    if (stage_.reduceMotion || stage_.isHidden() || going.empty()) {
        stage_.setHidden(true, HideReason::hotkey);
        return;
    }
    zida_.clear();
    double longest = 0;
    const double s = stage_.pointSize();
    const auto now = clock_.now();
    for (const DisplayInfo& d : stage_.displays()) {
        std::vector<PetActor*> pets;
        std::ranges::copy_if(going, std::back_inserter(pets),
                             [&](const PetActor* a) { return a->display == d.id; });
        const auto target = stage_.scene(d.id);
        const auto floorPiece = stage_.floor(d.id);
        // Pets of a display passed over here are not listed in zida_. If no display qualifies,
        // longest stays 0 and finish still hides the stage after 0.45 s.
        if (pets.empty() || !target || !floorPiece) continue;

        const auto right =
            std::ranges::count_if(pets, [&](const PetActor* a) { return a->position.x() > midX(d.frame); });
        // The door goes to the side with more pets, and a tie goes right: with 1 of 3 right of the
        // middle, 2 < 3 puts it left; with 2 of 4, 4 < 4 fails and puts it right.
        const double doorX = 2 * right < static_cast<long>(pets.size()) ? floorPiece->minX + 1.3 * s
                                                                        : floorPiece->maxX - 1.3 * s;
        const QPointF door(doorX, floorPiece->y);
        doors_[d.id] = door;
        auto& house = houses_[d.id];
        house = raiseHouse(*target, stage_.localPoint(door, d.id));

        const QPointF flightEnd = stage_.localPoint({doorX, floorPiece->y + 0.08 * s}, d.id);
        // The place in this order sets the delay below, so the nearest pet leaves first.
        std::ranges::stable_sort(pets, {},
                                 [&](const PetActor* a) { return std::abs(a->position.x() - doorX); });
        for (std::size_t k = 0; k < pets.size(); ++k) {
            PetActor& actor = *pets[k];
            // Keeps the flight from being broken off: spaceChanged, for one, makes other visible
            // pets fall but passes over this mode.
            actor.mode = mode::Scripted{};
            actor.arrive = nullptr;
            actor.face(doorX);
            actor.setPose(core::Pose::jump, now);
            const QPointF start = actor.sprite->position();
            // Longer ways take longer up to a cap: 900 points take 0.95 s, and from 1170 points on
            // it is 1.1 s.
            const double t =
                std::min(std::hypot(start.x() - flightEnd.x(), start.y() - flightEnd.y()) / 1800 + 0.45, 1.1);
            // Between level ends the curve rises half as high as its control point, so 1.4 times s
            // here gives a leap of 0.7 times s.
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
            house->run(scene::Action::sequence({scene::Action::wait(delay + t), jiggle()}));
            zida_.push_back(actor.pet.id);
            longest = std::max(longest, delay + t + 0.14);
        }
    }
    stage_.reports.send(report::Sound{audio::SoundEffect::whoosh});
    // The controller owns this and cancels the call as it goes.
    work_ = clock_.after(longest + 0.45, [this] { finish(); });
}

void PutAway::finish() {
    // Reached from the timer, or early from bringBack, where the booked call must not come a
    // second time. Once work_ is reset, isPutAway rests on the hotkey reason set at the end.
    if (work_) clock_.cancel(*work_);
    work_.reset();
    for (auto& [id, house] : houses_) {
        house->removeAllActions();
        house->run(closeHouse());
    }
    // The closing action removes each node from its scene as its last step; houseShowing() is
    // false from here on.
    houses_.clear();
    const auto now = clock_.now();
    for (const core::Uuid& id : zida_) {
        PetActor* actor = stage_.actor(id);
        if (!actor) continue;
        // A flight cut short leaves the sprite in mid-action, so its actions and scale are reset;
        // alpha 0 keeps the pet unseen until it hops out.
        actor->sprite->removeAllActions();
        actor->sprite->setScale(1);
        actor->sprite->setAlpha(0);
        const auto door = doors_.find(actor->display);
        const auto floorPiece = stage_.floor(actor->display);
        if (door != doors_.end() && floorPiece) {
            actor->position = door->second;
            actor->surfaceID = floorPiece->id;
            actor->windowOffset.reset();
        }
        actor->setPose(core::Pose::sit, now);
        actor->mode = mode::Sitting{now.adding(4)};
        stage_.attach(*actor);
    }
    stage_.reports.send(report::Sound{audio::SoundEffect::pop});
    stage_.setHidden(true, HideReason::hotkey);
}

void PutAway::bringBack() {
    // finish sets the hotkey reason that the next check asks for, so a call in mid-flight turns
    // the pets round at once.
    if (work_) finish();
    if (!stage_.isHidden(HideReason::hotkey)) return;
    stage_.setHidden(false, HideReason::hotkey);
    // Another hide reason may still stand, and then there is no hop to show; the ids are dropped.
    if (stage_.reduceMotion || stage_.isHidden()) {
        zida_.clear();
        return;
    }
    const double s = stage_.pointSize();
    std::map<DisplayID, int> counts;
    for (const core::Uuid& id : zida_) {
        PetActor* actor = stage_.actor(id);
        if (!actor) continue;
        const auto door = doors_.find(actor->display);
        const auto target = stage_.scene(actor->display);
        if (door == doors_.end() || !target) continue;
        auto& house = houses_[actor->display];
        if (!house) house = raiseHouse(*target, stage_.localPoint(door->second, actor->display));
        const int n = counts[actor->display]++;
        const DisplayInfo* d = stage_.displayWithID(actor->display);
        const double dir = door->second.x() > (d ? midX(d->frame) : 0) ? -1 : 1;

        actor->mode = mode::Scripted{};
        actor->sprite->removeAction("fade");
        actor->sprite->setAlpha(0);
        actor->sprite->setScale(0.25);
        actor->facingLeft = dir < 0;
        actor->sprite->setFacingLeft(actor->facingLeft);
        actor->setPose(core::Pose::jump, clock_.now());

        // n numbers the pets of one display from 0, so they land side by side at 1.1, 2.05 and 3.0
        // times s from the door, leaving 0.28 s apart.
        const double dist = (1.1 + 0.95 * n) * dir * s;
        const double delay = 0.3 + 0.28 * n;
        const QPointF from = stage_.localPoint(door->second, actor->display);
        std::weak_ptr<int> alive = stage_.lifetime();
        actor->sprite->run(scene::Action::sequence(
            {scene::Action::wait(delay),
             scene::Action::group({scene::Action::fadeIn(0.1), scene::Action::scaleTo(1.0, 0.18)}),
             scene::Action::custom(
                 0.5,
                 [=](scene::Node& node, double e) {
                     const double p = e / 0.5;
                     // The factor p * (1 - p) is 0 at both ends and 0.25 halfway, so the hop peaks
                     // 0.9 times s above the door and lands level with it.
                     node.setPosition({from.x() + dist * p, from.y() + 4 * 0.9 * s * p * (1 - p)});
                 }),
             scene::Action::perform([this, alive, id](scene::Node&) {
                 // The action may outlast the controller, and this object with it, so the check
                 // comes before any use of this. The pet may have left meanwhile, hence the lookup
                 // by id.
                 if (!alive.lock()) return;
                 PetActor* settled = stage_.actor(id);
                 if (!settled) return;
                 stage_.settleFromSprite(*settled);
                 const auto now = clock_.now();
                 settled->setPose(core::Pose::sit, now);
                 settled->sprite->squash(0.15);
                 settled->mode = mode::Sitting{now.adding(3)};
             })}));
        house->run(scene::Action::sequence({scene::Action::wait(delay), jiggle()}));
    }
    int most = 0;
    for (const auto& [display, count] : counts)
        most = std::max(most, count);
    // The fullest display sets the time for all houses. With 3 pets the last one lands at 0.3 +
    // 0.56 + 0.18 + 0.5 = 1.54 s, and the houses start closing at 2.04 s, half a second later.
    const double closeDelay = most > 0 ? most * 0.28 + 0.3 + 0.9 : 1.2;
    for (auto& [id, house] : houses_) {
        house->run(scene::Action::sequence({scene::Action::wait(closeDelay), closeHouse()}));
    }
    houses_.clear();
    zida_.clear();
    stage_.reports.send(report::Sound{audio::SoundEffect::pop});
    hooks_.motion().scheduleWorld(true);
}

void PutAway::poof() {
    if (stage_.isPutAway()) return;
    hooks_.moments().letGoOfNotch();
    if (!stage_.reduceMotion) {
        for (const auto& [id, actor] : stage_.actors()) {
            if (actor->hidden) continue;
            if (auto target = stage_.scene(actor->display)) {
                scene::Effects::puff(stage_.localPoint(actor->position, actor->display), target->effects(),
                                     stage_.pointSize(), "#C9C3D3");
            }
        }
        stage_.reports.send(report::Sound{audio::SoundEffect::poof});
    }
    zida_.clear();
    stage_.setHidden(true, HideReason::hotkey);
}

} // namespace kobble::stage
