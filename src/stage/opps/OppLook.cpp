// How a visitor looks each frame: its pose, frame, facing and eyes, its shadow, its bubble, and
// the paw prints and dust it leaves.
#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppKindSize.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/textures/PetPicture.hpp"
#include "scene/textures/TextureCache.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/opps/OppStaging.hpp"
#include "stage/world/StageWorld.hpp"

#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace kobble::stage {
namespace {

using render::OppPose;

// Used as a divisor by `advanceOpp` and `placeOpp`, so a count must be at least 1. A pose with one
// frame simply stays on frame 0.
int costumeFrames(core::Pose pose) {
    using P = core::Pose;
    switch (pose) {
    case P::walk:
    case P::run:
    case P::climb:
        return 6;
    case P::grabbed:
        return 4;
    case P::dance:
        return 16;
    case P::sit:
    case P::clap:
    case P::sleep:
    case P::fight:
    case P::fly:
    case P::box:
    case P::hang:
    case P::standoff:
    case P::jump:
    case P::teeter:
    case P::dizzy:
        return 2;
    default:
        return 1;
    }
}

// Gait poses don't come here from `advanceOpp`, since their frame follows the stride and not the
// clock.
double frameSeconds(OppPose pose) {
    switch (pose) {
    case OppPose::roar:
        return 0.22;
    case OppPose::sit:
        return 0.7;
    case OppPose::windup:
    case OppPose::land:
        return 0.14;
    case OppPose::startled:
        return 0.09;
    case OppPose::tumble:
        return 0.11;
    default:
        return 1;
    }
}

bool isGait(OppPose pose) { return pose == OppPose::walk || pose == OppPose::run || pose == OppPose::stalk; }

// Stretches or narrows the shadow's width only; its height is the same for every kind.
double shadowFactor(content::OppKind kind) {
    switch (kind) {
    case content::OppKind::trex:
        return 0.9;
    case content::OppKind::fox:
        return 0.85;
    case content::OppKind::croc:
        return 1.25;
    default:
        return 1;
    }
}

} // namespace

// The run must have a disguise, which is dereferenced unchecked: `placeOpp` asks `disguised()`
// first and `revealImposter` tests the plan.
scene::Texture OppStaging::costume(const OppRun& run, core::Pose pose, int frame, core::Mood mood) const {
    return parts_.art.cache.texture(scene::PetPicture{run.plan.disguise->look, pose, mood, frame, run.facingLeft, false},
                                    size(), backingScale(run.display));
}

// Picks the pose to draw, with the body's motion taking precedence over the acted `run.pose`. The
// order matters: a leap, landing or turn is settled before speed is looked at, and a skid before
// the gait, because a skidding body is still moving fast.
render::OppPose OppStaging::drawPose(const OppRun& run) const {
    const OppBody& body = run.body;
    if (body.is<OppBody::Windup>()) return OppPose::windup;
    // y grows upward, so a positive `vy` is the rising half. At the very top, where it is 0, the
    // falling pose is already shown.
    if (body.is<OppBody::Air>()) return body.vy > 0 ? OppPose::leapUp : OppPose::leapDown;
    if (body.is<OppBody::Landing>()) return OppPose::land;
    if (body.is<OppBody::Tumbling>()) return OppPose::tumble;
    if (body.is<OppBody::Climbing>()) return OppPose::run;
    if (body.is<OppBody::Turning>()) return OppPose::walk;
    if (body.skidding) return OppPose::skid;
    if (std::abs(body.vx) >= 6) {
        switch (body.pace) {
        case OppPace::creep:
            return OppPose::stalk;
        case OppPace::prowl:
            return OppPose::walk;
        default:
            return OppPose::run;
        }
    }
    // The body is nearly still here, so an acted pose that implies movement would look wrong.
    // Those become a walk, which `advanceOpp` holds on frame 0 below a speed of 6. This is what
    // shows in the first moments after `leaveOpp` has set the pose to run.
    switch (run.pose) {
    case OppPose::run:
    case OppPose::skid:
    case OppPose::windup:
    case OppPose::leapUp:
    case OppPose::leapDown:
    case OppPose::land:
        return OppPose::walk;
    default:
        return run.pose;
    }
}

// Chooses the next frame in one of three ways: by the clock for the costume, by distance covered
// for the visitor's gaits, and by the clock again for its other poses. Reduced motion stops the
// clocked frames except for the costume's walk and the roar.
void OppStaging::advanceOpp(OppRun& run, core::Date now) {
    if (run.disguised()) {
        const double seconds = run.costumePose == core::Pose::walk ? 0.11 : 0.5;
        if (now.since(run.lastFrame) < seconds) return;
        run.lastFrame = now;
        if (!parts_.controller.reduceMotion || run.costumePose == core::Pose::walk)
            run.frame = (run.frame + 1) % costumeFrames(run.costumePose);
        return;
    }
    const OppPose pose = drawPose(run);
    if (isGait(pose)) {
        // Tying the frame to the stride keeps the feet in step with the ground at any speed. A
        // stride of 0.4 gives 3.2, so frame 3 of 8.
        run.frame = std::abs(run.body.vx) < 6 ? 0 : static_cast<int>(8 * run.body.stride) % 8;
        return;
    }
    if (now.since(run.lastFrame) < frameSeconds(pose)) return;
    run.lastFrame = now;
    if (!parts_.controller.reduceMotion || pose == OppPose::roar)
        run.frame = (run.frame + 1) % render::OppArtwork::frameCount(pose);
}

// Carries the run's state over to its sprite once it has moved. In costume it sets only position,
// depth, texture and bubble, and returns before the squash, tilt and shadow of the real visitor.
void OppStaging::placeOpp(OppRun& run, core::Date now) {
    const DisplayInfo* display = displayOf(run);
    if (!display) return;
    const QRectF frame = display->frame;
    OppBody& body = run.body;
    // A leaving visitor walks past the display's edge, where there is no ground to ask for, so the
    // lookup is held one point inside. With a display from 0 to 1440, a visitor at -80 stands on
    // the ground found at 1.
    const double ground = display->groundY(std::clamp(run.position.x(), frame.left() + 1, frame.right() - 1));
    // Only a body standing on the display's own ground follows it. On a surface, or during a leap
    // or climb, the height belongs to the body.
    if (body.onGround() && !body.surfaceID) body.y = ground;
    run.position.setY(run.disguised() ? ground : body.y);
    run.sprite->setPosition(QPointF(run.position.x() - frame.left(), run.position.y() - frame.top()));
    const bool aloft = body.is<OppBody::Air>() || body.is<OppBody::Climbing>();
    run.sprite->setZPosition(aloft ? 50 : 40);
    const double scale = backingScale(run.display);
    if (run.disguised()) {
        // The frame may be left over from a pose with more frames: 5 from the walk becomes 1 for a
        // pose with two.
        const int f = run.frame % costumeFrames(run.costumePose);
        run.sprite->setTexture(costume(run, run.costumePose, f, core::Mood::happy));
        placeBubble(run, now);
        return;
    }
    // Height gained is partly taken from the width: an amount of 0.2 gives 1.2 high and 0.88 wide,
    // and -0.2 gives 0.8 high and 1.12 wide.
    run.sprite->setXScale(1 - 0.6 * run.squash.amount);
    run.sprite->setYScale(1 + run.squash.amount);
    const auto* climbing = std::get_if<OppBody::Climbing>(&body.motion);
    // A climber is turned a quarter circle toward its wall. The 0 on other frames brings it
    // upright again afterwards.
    run.sprite->setRotation(climbing ? climbing->climb.wall * std::numbers::pi / 2 : 0);
    const OppPose pose = drawPose(run);
    const auto eyes = now < run.eyesUntil ? run.eyes : std::nullopt;
    // The key covers what varies from frame to frame. Size and backing scale aren't in it, so an
    // entry stays as it was first drawn.
    const std::string key = std::string(core::enumId(pose)) + "-" + std::to_string(run.frame) + "-" +
                            (run.facingLeft ? "true" : "false") + "-" +
                            (eyes ? std::string(core::enumId(*eyes)) : std::string());
    auto found = run.textures.find(key);
    if (found == run.textures.end()) {
        // A failed drawing isn't stored, so the sprite keeps its last texture and the next frame
        // tries again.
        if (auto image = render::OppArtwork::image(run.plan.kind, pose, run.frame, eyes, size(), scale, run.facingLeft)) {
            found = run.textures.emplace(key, std::move(*image)).first;
            parts_.hooks.moments().rememberTexture(found->second);
        }
    }
    if (found != run.textures.end()) run.sprite->setTexture(found->second);
    placeShadow(run, *display);
    placeBubble(run, now);
}

void OppStaging::placeShadow(OppRun& run, const DisplayInfo& display) {
    const OppBody& body = run.body;
    double ground = body.y;
    if (body.is<OppBody::Air>() || body.is<OppBody::Climbing>()) {
        // The search begins one point above the feet. If nothing lies below, the shadow stays at
        // the body's own height.
        if (const auto below = parts_.world.landingSurface(body.x, body.y + 1, body.y - 4000))
            ground = below->y;
    }
    const double S = size();
    // The shadow shrinks as the body rises, down to 0.35. At size 64 the full range is 160 points,
    // so 80 up gives 0.5 and anything from 104 up gives 0.35.
    const double q = std::max(1 - std::max(body.y - ground, 0.0) / (2.5 * S), 0.35);
    run.shadow->setXScale(std::max(run.sprite->size().width() * 0.46 * shadowFactor(run.plan.kind) / 10, 1.0) * q);
    run.shadow->setYScale(std::max(S / 30, 1.0) * q);
    run.shadow->setPosition(QPointF(body.x - display.frame.left(), ground - display.frame.top() + 1));
    if (parts_.controller.reduceMotion) return;
    const double alpha = run.sprite->alpha();
    // On the ground this gives 0.5, and at the smallest shadow about 0.4. Once the sprite has
    // faded to 0.5 or less the shadow takes its alpha, so both vanish together.
    run.shadow->setAlpha(alpha > 0.5 ? 0.35 + q * 0.5 * 0.3 : alpha);
}

void OppStaging::placeBubble(OppRun& run, core::Date now) {
    if (!run.bubble) return;
    if (now > run.bubbleUntil) {
        run.bubble->removeFromParent();
        run.bubble.reset();
        return;
    }
    const QSizeF box = run.sprite->size();
    const QPointF at = run.sprite->position();
    // The anchor says how much of the sprite lies below its position, so only the rest counts
    // toward the top: 100 high with an anchor of 0.1 reaches 90 above it.
    const double top = at.y() + box.height() * (1 - run.sprite->anchor().y());
    run.bubble->setPosition(QPointF(std::round(at.x() - run.bubbleSize.width() / 2), std::round(top + 4)));
}

void OppStaging::pawPrint(const OppRun& run) {
    const DisplayInfo* display = displayOf(run);
    const auto scene = parts_.controller.scene(run.display);
    if (!display || !scene) return;
    const double s = 0.14 * size() * render::oppKindSize(run.plan.kind).scale;
    const double d = run.facingLeft ? -1 : 1;
    QPainterPath path;
    path.addEllipse(QRectF(-s / 2, -0.4 * s, s, 0.8 * s));
    // The toes lie ahead of the pad in the walking direction, spread across it, so the print
    // points the way the visitor went.
    for (const double toe : {-0.32, 0.0, 0.32}) path.addEllipse(QPointF(d * 0.55 * s, toe * s), 0.2 * s, 0.2 * s);
    auto print = scene::ShapeNode::make(path, {.fill = QColor(0x24, 0x1f, 0x2b, 102)});
    print->setName("oppPaw");
    print->setPosition(QPointF(run.position.x() - display->frame.left(), run.position.y() - display->frame.top() + 0.3 * s));
    print->setZPosition(2);
    // A print removes itself after 20 seconds in all, so nothing else has to keep hold of it.
    print->run(scene::Action::sequence({scene::Action::wait(14), scene::Action::fadeOut(6), scene::Action::removeFromParent()}));
    scene->effects().addChild(std::move(print));
}

void OppStaging::dust(const OppRun& run, double amount, bool behind) {
    const auto scene = parts_.controller.scene(run.display);
    if (!scene) return;
    const double S = size();
    const double f = run.facingLeft ? -1 : 1;
    // Dust rises 0.6 of a pet size behind the visitor, or 0.2 in front. At size 64, facing left at
    // 500, that is 538.4 or 487.2.
    const double x = behind ? run.position.x() - f * S * 0.6 : run.position.x() + f * S * 0.2;
    const QPointF at = parts_.controller.localPoint(QPointF(x, run.position.y() + 0.05 * S), run.display);
    scene::Effects::puff(at, scene->effects(), amount * 0.4 * S * render::oppKindSize(run.plan.kind).scale, "#E7DCCB");
}

} // namespace kobble::stage
