/*
 * Finds a pet to perform, hangs an envelope in the effects layer of that pet's display, and lets
 * node actions tell the rest. play places everything in one call and returns; the envelope's
 * action sequence then carries the fold and the flight, while a separate timer in release gives
 * the pet back. The two don't wait for each other, so the pet sits down while the plane is still
 * in the air. With less motion the stamped envelope only stands and fades.
 */
#include "stage/reactions/ReportSent.hpp"

#include "content/text/Localization.hpp"
#include "render/theme/Theme.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reactions/AlertProps.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

using scene::Action;
using scene::ShapeNode;

constexpr std::string_view stampRed = "#E5484D";

// The frame runs from -0.24 m to 0.24 m across and is centred in height too, so the tilt here and
// the shrinking in play both turn about the stamp's middle.
std::shared_ptr<scene::Node> stamp(double m, const render::Theme& theme) {
    auto node = scene::Node::make();
    node->addChild(ShapeNode::rect({-0.24 * m, -0.08 * m, 0.48 * m, 0.16 * m}, 4,
                                   {.stroke = scene::hexColour(stampRed), .lineWidth = 2.5}));
    node->addChild(scene::LabelNode::make(content::L("SENT"), {.size = 0.12 * m,
                                                                .color = scene::hexColour(stampRed),
                                                                .centredVertically = true,
                                                                .face = theme.font(0.12 * m, render::FontWeight::semibold)}));
    node->setRotation(-0.2);
    node->setZPosition(2);
    return node;
}

} // namespace

// One number drawn from the shared random source seeds a generator of this object's own, which the
// confetti is given instead of the shared source.
ReportSent::ReportSent(StageController& stage, StageHooks& hooks, StageClock& clock, WorldRandom& random,
                       const render::Theme& theme)
    : stage_(stage), hooks_(hooks), clock_(clock), theme_(theme), confetti_(core::PCG32::seeded(random(), 0x73656e74)) {}

void ReportSent::play(const std::optional<core::Uuid>& pet, const std::string& accent) {
    PetActor* actor = pet ? stage_.actor(*pet) : nullptr;
    // No id and an id without an actor both fall back to the first visible pet. A named pet that
    // exists but is hidden is not replaced: the check below then ends the play.
    if (!actor)
        for (const auto& [id, candidate] : stage_.actors())
            if (!candidate->hidden) {
                actor = candidate.get();
                break;
            }
    // This and the scene check come before the pet or the layer is touched, so an early return
    // leaves no pet stuck in Scripted mode.
    if (!actor || actor->hidden || stage_.isHidden()) return;
    const auto scene = stage_.scene(actor->display);
    if (!scene) return;
    const double m = stage_.pointSize();
    const bool still = stage_.reduceMotion;
    scene::Node& layer = scene->effects();
    const QPointF p = stage_.localPoint(actor->position + QPointF(actor->facingLeft ? -0.55 * m : 0.55 * m, 0.55 * m),
                                        actor->display);

    const auto envelope = AlertProps::envelope(1.3 * m, accent);
    envelope->setPosition(p);
    envelope->setZPosition(120);
    layer.addChild(envelope);
    auto sent = stamp(m, theme_);
    // Large and transparent at first, to shrink onto the envelope below. With less motion no
    // action runs on the stamp, so it must have its final look at once.
    sent->setScale(still ? 1 : 2.4);
    sent->setAlpha(still ? 1 : 0);
    envelope->addChild(sent);

    const core::Uuid id = actor->pet.id;
    actor->mode = mode::Scripted{};
    actor->setPose(core::Pose::clap, clock_.now());
    stage_.emote(id, core::Mood::happy, 4);
    stage_.reports.send(report::Speak{id, {"report.sent", {}}});
    stage_.reports.send(report::Sound{audio::SoundEffect::thump});
    scene::Effects::confetti(p + QPointF(0, 0.4 * m), layer, 2 * m, still, confetti_);

    if (still) {
        // 2.5 s standing and 0.3 s fading make 2.8 s, the same as releaseStill, so the pet is let
        // go as the envelope goes. Change them together.
        envelope->run(Action::sequence({Action::wait(2.5), Action::fadeOut(0.3), Action::removeFromParent()}));
        release(id, releaseStill);
        return;
    }
    sent->run(Action::group({Action::fadeIn(0.08), Action::scaleTo(1, 0.14)}));
    // The squash starts just before the stamp lands at 0.14 s and is over by 0.25 s, well ahead of
    // the fold at 0.9 s.
    envelope->run(Action::sequence({Action::wait(0.1), Action::scaleTo(1, 0.85, 0.05), Action::scaleTo(1, 1, 0.1)}),
                  "squash");

    double w = 1400, h = 900;
    const auto& displays = stage_.displays();
    if (const auto found = std::ranges::find(displays, actor->display, &DisplayInfo::id); found != displays.end()) {
        const QRectF frame = found->frame;
        w = frame.width();
        // Heights grow upward here, so bottom() is the upper edge. With a frame from 0 to 1000, a
        // safeTop of 30 and a visible frame ending at 960, h is min(970, 960) - 0 = 960.
        h = std::min(frame.bottom() - found->safeTop, found->visibleFrame.bottom()) - frame.y();
    }
    // The plane heads for the farther side edge and ends 2 m beyond it. With w 1400, h 900, m 100
    // and p.x 300 it flies right to (1600, 765).
    const bool right = p.x() < w / 2;
    const double d = right ? 1 : -1;
    const QPointF end(right ? w + 2 * m : -2 * m, 0.85 * h);
    const QPointF c1(p.x() + 2 * m * d, p.y() + 3.5 * m), c2((p.x() + end.x()) / 2, 0.35 * h);
    // A cubic Bézier curve from p to end, pulled by c1 and c2. The clamp keeps a late last frame
    // from overshooting, and the values are captured by copy because the action runs after play
    // has returned.
    const auto flight = Action::custom(flightSeconds, [=](scene::Node& node, double elapsed) {
        const double u = std::clamp(elapsed / flightSeconds, 0.0, 1.0), v = 1 - u;
        node.setPosition(v * v * v * p + 3 * v * v * u * c1 + 3 * v * u * u * c2 + u * u * u * end);
    });
    // Swaps the look but keeps the node, since the running sequence and the position belong to it.
    // Removing the children takes the stamp away as well.
    const auto fold = Action::perform([m, accent, d](scene::Node& node) {
        node.removeAllChildren();
        auto plane = AlertProps::paperPlane(1.2 * m, accent);
        plane->setXScale(d);
        node.addChild(plane);
        if (auto* shape = dynamic_cast<ShapeNode*>(&node)) shape->setStyle({});
    });
    // Weak, because the layer owns the envelope and the envelope owns this action: a strong
    // pointer would close a cycle.
    const std::weak_ptr<scene::Node> trailLayer = layer.shared_from_this();
    const QColor dotColour = [&] {
        QColor c = AlertProps::accent(accent);
        c.setAlphaF(0.7);
        return c;
    }();
    // The envelope is a direct child of the layer, so its position can be used for a mark
    // unchanged. Marks hang on the layer, not the envelope, because the last ones are still fading
    // when the envelope is removed.
    const auto dot = Action::perform([trailLayer, dotColour](scene::Node& node) {
        const auto into = trailLayer.lock();
        if (!into || !node.parent()) return;
        auto mark = ShapeNode::circle(2, {.fill = dotColour});
        mark->setPosition(node.position());
        mark->setZPosition(119);
        mark->run(Action::sequence({Action::fadeOut(1.2), Action::removeFromParent()}));
        into->addChild(mark);
    });
    // 30 dots at 0.08 s take 2.4 s, within the 2.6 s flight, so the flight sets the group's length
    // and the envelope goes at about 3.5 s.
    envelope->run(Action::sequence({Action::wait(0.9), fold,
                                    Action::group({flight, Action::repeat(Action::sequence({Action::wait(0.08), dot}), trailDots)}),
                                    Action::removeFromParent()}));
    release(id, releaseAfter);
    hooks_.motion().scheduleWorld(true);
}

// Carries the id rather than the actor across the delay and looks it up again, as the pet may have
// left by then.
void ReportSent::release(const core::Uuid& pet, double after) {
    later_.after(after, [this, pet] {
        PetActor* actor = stage_.actor(pet);
        if (!actor) return;
        stage_.settleFromSprite(*actor);
        const auto now = clock_.now();
        actor->setPose(core::Pose::sit, now);
        actor->mode = mode::Sitting{now.adding(3)};
    });
}

} // namespace kobble::stage
