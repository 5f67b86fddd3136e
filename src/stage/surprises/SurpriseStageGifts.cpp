/*
 * Plays two friendly scenes between a pair of pets: a leapfrog game and a gift box flying from one
 * to the other. playTogether walks both pets to a shared spot, where the first pet's arrival is
 * what the run waits for and the second pet's only starts its hops. handGift sets no gate of its
 * own, so its caller has to hold the run while the box flies. Both scenes ask the motion hook to
 * keep animating for the length of their actions.
 */
#include "stage/surprises/SurpriseStage.hpp"

#include "brain/mind/StageEffect.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/world/StageWorld.hpp"

#include <QColor>
#include <algorithm>
#include <numeric>

namespace kobble::stage {

namespace {

// A pink box with a yellow ribbon and bow, `d` wide, standing on its node's origin.
std::shared_ptr<scene::Node> giftBox(double d) {
    // The length is passed along with the data, so the colour text need not end in a null
    // character.
    const QColor ink(QString::fromLatin1(scene::Effects::ink.data(), scene::Effects::ink.size()));
    auto box = scene::ShapeNode::rect(QRectF(-0.5 * d, 0, d, 0.8 * d), 3,
                                      {.fill = QColor("#FF6B9A"), .stroke = ink, .lineWidth = 2, .join = Qt::RoundJoin});
    box->setZPosition(60);
    box->addChild(scene::ShapeNode::rect(QRectF(-0.08 * d, 0, 0.16 * d, 0.8 * d), 0, {.fill = QColor("#FFD84D")}));
    // The bow is centred at 0.85 of the width and so overlaps the lid: for a box 100 wide it spans
    // 72.5 to 97.5 in height, and the box ends at 80.
    box->addChild(scene::ShapeNode::ellipse(QRectF(-0.25 * d, 0.85 * d - 0.125 * d, 0.5 * d, 0.25 * d),
                                            {.fill = QColor("#FFD84D"), .stroke = ink, .lineWidth = 1.2}));
    return box;
}

// The four hops of a leapfrog: over by `across` (pet sizes times `s`), up by `lift`.
scene::Action leapfrog(double s, double across, double lift) {
    // One round goes over and back and ends where it began. It takes 0.25 + 0.15 + 0.25 + 0.15 =
    // 0.8 seconds, so four rounds last the 3.2 seconds that playTogether asks to have animated.
    return scene::Action::repeat(
        scene::Action::sequence({scene::Action::moveBy(across * s, lift * s, 0.25), scene::Action::moveBy(0, -lift * s, 0.15),
                                 scene::Action::moveBy(-across * s, lift * s, 0.25),
                                 scene::Action::moveBy(0, -lift * s, 0.15)}),
        4);
}

} // namespace

void SurpriseStage::playTogether(PetActor& a, PetActor& b, SurpriseRun& run) {
    // Both pets play on the first pet's surface, wherever the second one stands.
    const auto surface = stage_.surface(a);
    if (!surface) return;
    std::vector<double> onlookers;
    for (const auto& [id, actor] : stage_.actors())
        if (actor.get() != &a && actor.get() != &b && !actor->hidden && actor->display == a.display)
            onlookers.push_back(actor->position.x());
    const double s = size();
    const double mid = (surface->minX + surface->maxX) / 2;
    // Away from the onlookers, to leave them a view.
    const bool right = !onlookers.empty() &&
                       mid > std::accumulate(onlookers.begin(), onlookers.end(), 0.0) / static_cast<double>(onlookers.size());
    // With the surface from 0 to 1000, a pet size of 100 and onlookers at 200 and 300, the middle
    // (500) lies right of their mean (250), so the pair plays at 800. Without onlookers it plays
    // near the left end, at 200.
    const double v = right ? surface->maxX - 2 * s : surface->minX + 2 * s;
    const double w = 0.6 * s;
    // The pets stand w to either side of x, so the clamp keeps both on the surface. std::clamp
    // needs its low bound no higher than its high one, which the width test ensures; a narrower
    // surface uses its middle.
    const double x = surface->width() > 2 * w ? std::clamp(v, surface->minX + w, surface->maxX - w) : mid;
    const auto hops = [this, s](double across, double lift) {
        // The raw this is fine to hold here, because arrival and withPet check that the stage
        // still exists before they run the body.
        return [this, s, across, lift](PetActor& arrived) {
            arrived.mode = mode::Scripted{};
            if (stage_.reduceMotion) return;
            arrived.setPose(core::Pose::jump, clock_.now());
            arrived.sprite->run(leapfrog(s, across, lift));
            hooks_.motion().animateUntil(clock_.now().adding(3.2));
        };
    };
    // The opposite signs make the pets swap sides: they start 1.2 sizes apart and each crosses 0.9
    // towards the other. Only this first walk goes through arrival, since that call sets the run's
    // gate.
    world_.go(a, *surface, x - w, 200, arrival(run, a.pet.id, hops(0.9, 0.25)));
    world_.go(b, *surface, x + w, 220, withPet(b.pet.id, hops(-0.9, 0.3)));
    stage_.emote(a.pet.id, core::Mood::happy, 8);
    stage_.emote(b.pet.id, core::Mood::happy, 8);
}

void SurpriseStage::handGift(PetActor& from, PetActor& to) {
    const auto scene = stage_.scene(from.display);
    if (!scene) return;
    const double s = size();
    const QPointF start = stage_.localPoint(from.position + QPointF(0, 0.4 * s), from.display);
    const QPointF end = stage_.localPoint(to.position + QPointF(0, 0.4 * s), to.display);
    auto box = giftBox(0.3 * s);
    box->setPosition(start);
    scene->effects().addChild(box);
    // With reduced motion this zero-length move stands, and the box appears at the receiver at
    // once.
    scene::Action flight = scene::Action::moveTo(end.x(), end.y(), 0);
    if (!stage_.reduceMotion) {
        // The control point of the curve sits half a pet size above the higher end. With both ends
        // at height 40 and a size of 100 it is at 90, and the box peaks at 65 halfway through.
        const QPointF control((start.x() + end.x()) / 2, std::max(start.y(), end.y()) + 0.5 * s);
        flight = scene::Action::custom(0.6, [start, control, end](scene::Node& node, double elapsed) {
            const double t = std::clamp(elapsed / 0.6, 0.0, 1.0);
            node.setPosition((1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end);
        });
    }
    // The flight of 0.6 seconds, the rest of 0.5 and the fade of 0.15 add up to the 1.25 seconds
    // animated below; the box then removes itself.
    box->run(scene::Action::sequence(
        {flight, scene::Action::wait(0.5),
         scene::Action::group({scene::Action::scaleTo(1.3, 0.15), scene::Action::fadeOut(0.15)}),
         scene::Action::removeFromParent()}));
    hooks_.motion().animateUntil(clock_.now().adding(1.25));
    // The sparkle comes while the box is fading. The receiver is kept by id, since the pet may
    // have left the stage by then.
    clock_.after(1.2, [weak = std::weak_ptr(self_), receiver = to.pet.id] {
        if (const auto self = weak.lock()) (*self)->hooks_.bubbles().effect(receiver, brain::StageEffect::sparkle);
    });
}

} // namespace kobble::stage
