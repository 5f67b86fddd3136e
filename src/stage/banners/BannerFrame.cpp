// The banner's frame step: the flyer moves along its route and leans with its kit, the route's
// one event happens, and the banner swings after the flyer on its rope.
#include "audio/names/SoundEffect.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/banners/BannerFlights.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/WorldRandom.hpp"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {

using scene::Action;
using scene::FlightKit;

namespace {

// The most the banner's end may be from the hitch; swing pulls it back to this and drawBanner
// measures the slack against it.
constexpr double kRopeLength = 1.5;     // the rope's length in flyer sizes
constexpr double kDamping = 2.6;  // per second
constexpr double kSmallestStep = 1.0 / 240;
constexpr double kLargestStep = 0.05;
constexpr std::string_view kBannerDust = "#C9C3D3";
constexpr double kToDegrees = 180 / std::numbers::pi;

double speedOf(QPointF v) { return std::hypot(v.x(), v.y()); }

} // namespace

// Callers ask for this on every frame past a certain time. The key check lets a running fade go
// on, where starting it anew each frame would never let it finish.
void BannerFlights::fadeGone(scene::Node& node, double seconds) {
    if (!node.hasAction("gone")) node.run(Action::fadeOut(seconds), "gone");
}

void BannerFlights::puff(scene::Node& layer, QPointF at, double radius, std::string_view colour, double alpha, double z) {
    QColor fill = scene::hexColour(colour);
    fill.setAlphaF(alpha);
    auto node = scene::ShapeNode::circle(radius, {.fill = fill});
    node->setPosition(at);
    node->setZPosition(z);
    layer.addChild(node);
}

// Runs once a frame. Position comes from the time since the start, so a late frame does not delay
// the flyer, while the rope is integrated step by step from the last frame.
void BannerFlights::updateBanner(core::Date now) {
    if (!flight_) return;
    StageController& stage = parts_.controller;
    const auto display = std::ranges::find_if(stage.displays(), [&](const DisplayInfo& d) { return d.id == flight_->display; });
    const auto shown = display != stage.displays().end() ? stage.scene(flight_->display) : nullptr;
    if (!shown) return;
    const double t = elapsed(now);
    // A still banner has no body_ and ends by its own time; the half second taken off here is
    // added back in the next test, giving 10.5 s.
    const double limit = body_ ? routeInfo(body_->route).seconds : stillSeconds - 0.5;
    if (t > limit + 0.5) return takeDown();
    // If reduced motion is switched on in mid-flight, the banner stays where it is and still comes
    // down on time.
    if (stage.reduceMotion || !body_) return;

    BannerBody& body = *body_;
    // swing divides by dt, so it must not be zero. The upper bound keeps a long pause from
    // flinging the banner: after 2 s without frames the rope moves on by just 0.05 s.
    const double dt = std::clamp(now.since(body.last), kSmallestStep, kLargestStep);
    body.last = now;
    const BannerSky sky = BannerSky::of(*display, flyerSize(), flight_->size.width());
    const QPointF p = flightPath(body, t, sky), q = flightPath(body, t + 0.05, sky);
    scene::Node& layer = shown->effects();
    const auto flyer = layer.childNamed("banner-flyer");
    const double bh = flight_->size.height();
    if (!flyer) {
        // Without a pet the banner follows the path by itself, its leading edge at the path's x
        // and its middle at cruise height.
        place({body.leftward ? p.x() : p.x() - sky.bw, body.cruise - bh / 2}, 0);
        return;
    }
    const QPointF v = (q - p) / 0.05;
    flyer->setPosition(p);
    // Speed relative to covering the display, the banner and 4.5 s in ten seconds. With s 60, a
    // banner of 330 and W 1440 that is 204 a second, so 408 would give 2 and is held at 1.8.
    const double R = std::min(speedOf(v) / ((4.5 * sky.s + sky.bw + sky.W) / 10), 1.8);
    const double f = flight_->facesLeft ? 1 : -1;
    // The order matters: tilt and routeEvents turn and move the flyer, and hitch then reads its
    // finished transform to find the rope's fixed end.
    tilt(*flyer, v, R, f, t);
    if (!routeEvents(*flyer, layer, p, t, now, sky)) return;
    const QPointF fixed = hitch(*flyer, layer, f);
    swing(fixed, dt);
    drawBanner(fixed, layer, f);
}

// Sets the flyer's lean in radians, counterclockwise positive. `f` is 1 facing left and -1 facing
// right, so a term times f leans forward either way. A jetpack in level flight at R 1 leans 0.34,
// about 19 degrees.
void BannerFlights::tilt(scene::Node& flyer, QPointF v, double R, double f, double t) {
    const double vx = v.x(), vy = v.y();
    const auto kit = body_->kit.value_or(FlightKit::jetpack);
    switch (kit) {
    case FlightKit::jetpack: return flyer.setRotation(0.0006 * vy + f * (0.22 * R + 0.12));
    case FlightKit::wings: return flyer.setRotation(0.0006 * vy + f * (0.18 * R + 0.2));
    case FlightKit::balloons:
        flyer.setRotation(0.04 * std::sin(1.7 * t));
        // The pet only sways; the balloons above it lean back against the motion.
        if (const auto drawn = flyer.childNamed("flight-kit")) drawn->setRotation(-f * (0.22 * R + 0.08));
        return;
    case FlightKit::propeller: return flyer.setRotation(f * (0.14 * R + 0.08));
    case FlightKit::rocket: return flyer.setRotation(0.05 * std::sin(7 * t) - 0.0015 * vx);
    case FlightKit::parachute: return flyer.setRotation(0.14 * std::cos(1.1 * t));
    // Taking vx without its sign measures climb or dive alike in both directions; f then turns the
    // nose up or down for the side it faces.
    case FlightKit::helmet: return flyer.setRotation(-0.8 * f * std::atan2(vy, std::abs(vx)) + 0.15 * f);
    case FlightKit::pulley: return flyer.setRotation(0.06 * std::sin(3 * t) - f * std::min(0.12 * R, 0.35));
    case FlightKit::hotAirBalloon: return flyer.setRotation(0.04 * std::sin(0.9 * t));
    case FlightKit::plane:
        // Climbing at 45 degrees would be 0.79, held at 0.45; a dive stops at 0.3.
        return flyer.setRotation(-f * std::clamp(std::atan2(vy, std::max(std::abs(vx), 1.0)), -0.3, 0.45));
    case FlightKit::ufo: return flyer.setRotation(0.05 * std::sin(2.2 * t));
    case FlightKit::paperPlane:
        // The nose points along the velocity; it is drawn to the left, hence the negated vector
        // when facing left. Near standstill the direction means little, so the last rotation
        // stays.
        if (speedOf(v) > 1) flyer.setRotation(f > 0 ? std::atan2(-vy, -vx) : std::atan2(vy, vx));
        return;
    case FlightKit::kite: return flyer.setRotation(0);
    case FlightKit::skydiver:
        // A quick flutter in free fall becomes a slow swing once the canopy is open.
        return flyer.setRotation(body_->launched ? 0.12 * std::cos(1.1 * t) : 0.08 * std::sin(6 * t));
    case FlightKit::bigBird: return flyer.setRotation(0.0008 * vy + 0.06 * f);
    case FlightKit::zeppelin: return flyer.setRotation(0.015 * std::sin(0.8 * t));
    }
}

bool BannerFlights::routeEvents(scene::Node& flyer, scene::Node& layer, QPointF p, double t, core::Date now,
                                const BannerSky& sky) {
    BannerBody& body = *body_;
    const double s = sky.s, T = routeInfo(body.route).seconds;
    const auto sound = [&](audio::SoundEffect effect) {
        parts_.controller.reports.send(report::Sound{effect});
    };
    // True the first time only, and asking spends it. It must therefore stand after the time test
    // in each condition, or the event would be used up before its moment.
    const auto once = [&] { return !std::exchange(body.launched, true); };
    const auto banner = flight_->pivot;
    switch (body.route) {
    case BannerRoute::kite:
        // On this route the path is the kite's, so the flyer, already set to p, is moved again to
        // its place as the walker.
        flyer.setPosition(kiteWalker(body, t, sky));
        if (const auto kite = layer.childNamed("banner-kite")) {
            kite->setPosition(p);
            // Leans against the sideways speed on top of the sway: 100 a second to the right turns
            // it by -0.08.
            kite->setRotation(0.25 * std::sin(1.3 * t) - 0.0008 * ((flightPath(body, t + 0.05, sky) - p) / 0.05).x());
            if (t > T - 1.2) fadeGone(*kite, 0.6);
        }
        if (t > T - 1.2) fadeGone(flyer, 0.6);
        break;
    case BannerRoute::cannon:
        // Flyer and banner have been following the path unseen since the start; the shot makes
        // both visible at the muzzle.
        if (t >= 1.3 && once()) {
            flyer.setAlpha(1);
            banner->setAlpha(1);
            sound(audio::SoundEffect::poof);
            scene::Effects::puff(cannonShot(body, sky).muzzle, layer, 1.6 * s, kBannerDust);
            if (const auto cannon = layer.childNamed("banner-prop")) {
                // The recoil goes against the shot, to the right for a leftward one, and back. The
                // cannon then waits, shrinks and removes itself about 2.1 s after firing.
                const double kick = body.leftward ? 0.25 * s : -0.25 * s;
                cannon->run(Action::sequence({Action::moveBy(kick, 0, 0.06), Action::moveBy(-kick, 0, 0.3), Action::wait(1.5),
                                              Action::scaleTo(0.01, 0.25), Action::removeFromParent()}));
            }
        }
        if (t > 7.7) fadeGone(flyer, 0.4);
        break;
    case BannerRoute::takeoff:
    case BannerRoute::landing:
        if (body.route == BannerRoute::takeoff && t > 4.5 && once()) banner->run(Action::fadeIn(0.4));
        if (body.route == BannerRoute::landing && t > 6 && once()) {
            puff(layer, p, 0.6 * s, kBannerDust, 1, 298);
            scene::Effects::puff(p, layer, 1.2 * s, kBannerDust);
            sound(audio::SoundEffect::thump);
            banner->run(Action::fadeOut(0.6));
        }
        // Puffs on frames that fall in the first 0.02 s of every 0.15 s, which needs no stored
        // time. At 60 frames a second that is one or two puffs each round.
        if (std::fmod(t, 0.15) < 0.02) {
            // Behind the tail, mapped through the flyer's lean into the layer, so the puff stays
            // put while the plane moves on.
            const QPointF at = flyer.localTransform().map(QPointF(flight_->facesLeft ? 1.2 * s : -1.2 * s, 0.4 * s));
            auto exhaust = scene::ShapeNode::circle(0.07 * s, {.fill = [] {
                                                        QColor c = scene::hexColour("#D9DCE3");
                                                        c.setAlphaF(0.8);
                                                        return c;
                                                    }()});
            exhaust->setPosition(at);
            exhaust->setZPosition(298);
            layer.addChild(exhaust);
            exhaust->run(Action::sequence({Action::group({Action::scaleTo(2, 0.8), Action::fadeOut(0.8)}), Action::removeFromParent()}));
        }
        break;
    case BannerRoute::skydiver:
        // Opening the canopy sets launched, which also changes the lean, the hitch and the
        // banner's weight. For a route of 10 s this comes at 4.2 s.
        if (t > 0.42 * T && once()) {
            sound(audio::SoundEffect::whoosh);
            if (auto* sprite = dynamic_cast<scene::PetSprite*>(&flyer)) sprite->setPose(core::Pose::hang, core::Mood::happy);
            if (const auto drawn = flyer.childNamed("flight-kit"))
                if (const auto canopy = drawn->childNamed("canopy"))
                    canopy->run(Action::group({Action::fadeIn(0.15),
                                               Action::sequence({Action::scaleTo(1.15, 0.2), Action::scaleTo(1, 0.15)})}));
        }
        // The banner's fade has no key of its own, so the flyer's stands for both and keeps this
        // frame after frame call from restarting it.
        if (t > 0.9 * T && !flyer.hasAction("gone")) {
            fadeGone(flyer, 0.8);
            banner->run(Action::fadeOut(0.8));
        }
        break;
    case BannerRoute::zeppelin: {
        // The banner sits rigidly on the airship, 1.82 s above the flyer's origin, and turns with
        // it. The rope is emptied, and returning false skips the swing that would pull the banner
        // off.
        const QPointF centre = flyer.localTransform().map(QPointF(0, 1.82 * s));
        place(centre - QPointF(sky.bw / 2, flight_->size.height() / 2), flyer.rotation() * kToDegrees);
        if (auto rope = std::dynamic_pointer_cast<scene::ShapeNode>(layer.childNamed("banner-rope"))) rope->setPath({});
        body.position = centre;
        return false;
    }
    case BannerRoute::zipline:
        if (t > T - 0.8)
            if (const auto line = layer.childNamed("banner-prop")) fadeGone(*line, 0.5);
        break;
    case BannerRoute::rocket:
        // lastPuff spaces the smoke by time, so the frame rate cannot raise it above one puff per
        // 0.06 s. It rises from the launch spot at anchorX, not from the moving rocket.
        if (t < 0.3 * T && now.since(body.lastPuff) > 0.06) {
            body.lastPuff = now;
            WorldRandom& random = parts_.random;
            auto smoke = scene::ShapeNode::circle(s * random.uniform(0.25, 0.45), {.fill = [] {
                                                      QColor c = scene::hexColour("#E6E8EE");
                                                      c.setAlphaF(0.92);
                                                      return c;
                                                  }()});
            smoke->setPosition({body.anchorX + random.uniform(-0.3 * s, 0.3 * s), 0.2 * s});
            smoke->setZPosition(297);
            layer.addChild(smoke);
            smoke->run(Action::sequence(
                {Action::group({Action::moveBy(3 * s * random.uniform(-1, 1), s * random.uniform(0.1, 0.8), 1.6),
                                Action::scaleTo(2.4, 1.6), Action::fadeOut(1.6)}),
                 Action::removeFromParent()}));
        }
        break;
    default: break;
    }
    return true;
}

// Where the rope is fastened, in the layer's coordinates. On the kite route that is under the kite
// rather than on the flyer.
QPointF BannerFlights::hitch(const scene::Node& flyer, const scene::Node& layer, double f) const {
    const double s = flyerSize();
    if (body_->route == BannerRoute::kite)
        if (const auto kite = layer.childNamed("banner-kite")) return kite->localTransform().map(QPointF(0, -0.55 * s));
    // Positive x is behind a flyer facing left. For the plane with s 60 the point is (75, 30), and
    // facing right it becomes (-75, 30).
    QPointF at{0.3 * s, 0.4 * s};
    switch (body_->kit.value_or(FlightKit::jetpack)) {
    case FlightKit::balloons: at = {0.3 * s, 0.15 * s}; break;
    case FlightKit::rocket: at = {0, -1.13 * s}; break;
    case FlightKit::parachute:
    case FlightKit::pulley:
    case FlightKit::zeppelin: at = {0, 0}; break;
    case FlightKit::hotAirBalloon: at = {0, -0.05 * s}; break;
    case FlightKit::plane: at = {1.25 * s, 0.5 * s}; break;
    case FlightKit::ufo: at = {0, -0.1 * s}; break;
    case FlightKit::paperPlane: at = {0.85 * s, 0.3 * s}; break;
    case FlightKit::skydiver: at = body_->launched ? QPointF(0, 0) : QPointF(0.3 * s, 0.5 * s); break;
    case FlightKit::bigBird: at = {1.2 * s, 0.05 * s}; break;
    default: break;
    }
    // Given for a flyer facing left; mirrored for one facing right.
    return flyer.localTransform().map(QPointF(at.x() * f, at.y()));
}

// Moves the banner's end as a damped weight on a rope that can go slack but not stretch.
void BannerFlights::swing(QPointF fixed, double dt) {
    BannerBody& body = *body_;
    const double s = flyerSize();
    const bool hangs = routeInfo(body.route).hangs;
    const bool heavy = body.route == BannerRoute::kite || body.route == BannerRoute::ufo;
    // A light pull of 70 lets a towed banner trail almost level, while hanging ones drop firmly.
    // Against the damping, a free fall settles at g / 2.6: about 27 a second for 70 and 200 for
    // 520.
    const double g = heavy ? 1100 : hangs || (body.route == BannerRoute::skydiver && body.launched) ? 520 : 70;
    const QPointF velocity(body.velocity.x() * (1 - kDamping * dt), body.velocity.y() + (-kDamping * body.velocity.y() - g) * dt);
    QPointF candidate = body.position + velocity * dt;
    const QPointF away = candidate - fixed;
    const double reach = speedOf(away);
    // With s 60 the rope is 90 long, so an end 120 away is brought in to three quarters of that
    // distance along the same line.
    if (reach > kRopeLength * s) candidate = fixed + away * (kRopeLength * s / reach);
    // Taken from the move really made, so the rope's pull carries into the next frame; keeping the
    // free velocity would let speed build up against a taut rope.
    body.velocity = (candidate - body.position) / dt;
    body.position = candidate;
}

void BannerFlights::drawBanner(QPointF fixed, scene::Node& layer, double f) {
    const BannerBody& body = *body_;
    const double s = flyerSize();
    const double bw = flight_->size.width(), bh = flight_->size.height();
    const double x = body.position.x(), y = body.position.y();
    QPainterPath rope;
    if (routeInfo(body.route).hangs) {
        // Here body_'s position is the middle of the banner's top edge. Straight under the hitch
        // the tilt is 0; at 30 degrees off the plumb line it would be 18 and is held at 10.
        place({x - bw / 2, y - bh}, std::clamp(-0.6 * std::atan2(x - fixed.x(), fixed.y() - y) * kToDegrees, -10.0, 10.0));
        if (body.route == BannerRoute::kite)
            if (const auto kite = layer.childNamed("banner-kite"))
                if (const auto flyer = layer.childNamed("banner-flyer")) {
                    const QPointF hand = flyer->localTransform().map(QPointF(f > 0 ? -0.32 * s : 0.32 * s, 0.35 * s));
                    const QPointF held = kite->localTransform().map(QPointF(0, -0.1 * s));
                    rope.moveTo(hand);
                    // The control point lies at 0.3 of the height instead of half, so the string
                    // sags: from a hand at 50 to a kite at 350 it is at 140.
                    rope.quadTo({(hand.x() + held.x()) / 2, std::min(hand.y(), held.y()) + 0.3 * (held.y() - hand.y())}, held);
                }
        // Two straight lines run from the hitch to points near the banner's top corners.
        rope.moveTo(fixed);
        rope.lineTo(x - bw / 2 + 10, y - 5);
        rope.moveTo(fixed);
        rope.lineTo(x + bw / 2 - 38, y - 5);
    } else {
        const double d = body.leftward ? 1 : -1;
        // When towed, body_'s position is 10 inside the leading edge, at half height. The tilt
        // follows 0.35 of the rope's slope: 10 degrees gives 3.5, and 6 is the most.
        place({body.leftward ? x - 10 : x - bw + 10, y - bh / 2},
              std::clamp(d * 0.35 * std::atan2(y - fixed.y(), std::abs(x - fixed.x())) * kToDegrees, -6.0, 6.0));
        // A rope of 90 with its ends 60 apart has 30 of slack, so its control point drops 24 below
        // the middle. A taut rope keeps a drop of 3.
        const double slack = std::max(kRopeLength * s - speedOf(body.position - fixed), 0.0);
        rope.moveTo(fixed);
        rope.quadTo((fixed + body.position) / 2 - QPointF(0, 3 + 0.7 * slack), body.position);
    }
    // The one rope node is given a new path each frame; if it has been removed, the banner simply
    // moves without a drawn rope.
    if (auto line = std::dynamic_pointer_cast<scene::ShapeNode>(layer.childNamed("banner-rope"))) line->setPath(rope);
}

} // namespace kobble::stage
