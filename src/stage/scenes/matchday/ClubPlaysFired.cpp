// Entrances where something carries or fires each letter in.
#include "audio/names/SoundEffect.hpp"
#include "scene/effects/Effects.hpp"
#include "stage/scenes/matchday/ClubPlayKit.hpp"
#include "stage/world/WorldRandom.hpp"

namespace kobble::stage::clubplay {

void cannon(const ClubPlay& play) {
    const NodePtr gun = put(play, clubart::cannon("#3B3F4C", play.secondary), {-250, -19.6});
    gun->run(xTo(-140, 0.4));
    const QPointF muzzle(-108, -2.8);
    // The balls' actions refer to the gun weakly, so a pending shot doesn't keep it alive.
    const std::weak_ptr<scene::Node> heldGun = gun;
    for (std::size_t i = 0; i < count(play); ++i) {
        const QPointF to = rest(play, i);
        // Shots are 0.32 s apart and a ball flies for 0.3, so one lands before the next leaves:
        // the first is fired at 0.55 and lands at 0.85, the second is fired at 0.87.
        const double at = 0.55 + 0.32 * static_cast<double>(i);
        const NodePtr ball = put(play, scene::ShapeNode::circle(7, clubart::filled(clubInk)), muzzle);
        // Every ball is already at the muzzle from the start, unseen until the zero-length fade
        // shows it at its own shot.
        ball->setAlpha(0);
        // The puff goes where the muzzle is on the display: beside the panel, in the effects layer.
        // The ball is in the panel, so its action names the panel without holding it.
        const std::weak_ptr<scene::Node> panel = play.panel.root;
        scene::Node* effects = &play.effects;
        const auto sound = play.sound;
        ball->run(Action::sequence(
            {Action::wait(at), Action::fadeIn(0), Action::perform([heldGun, panel, effects, muzzle, sound](scene::Node&) {
                 // The recoil goes 8 back and 8 forward, so the gun doesn't drift from shot to
                 // shot, and its 0.2 s are over before the next one.
                 if (const auto shot = heldGun.lock())
                     shot->run(Action::sequence({Action::moveBy(-8, 0, 0.05), Action::moveBy(8, 0, 0.15)}));
                 // The muzzle is given in the panel's coordinates; adding the panel's position
                 // turns it into the effects layer's. A panel that is gone or has no parent gets
                 // no puff.
                 if (const auto root = panel.lock(); root && root->parent() != nullptr)
                     scene::Effects::puff(root->position() + muzzle, *effects, 26, "#C9C3D3");
                 sound(audio::SoundEffect::thump);
             }),
             followQuad(muzzle, {(to.x() - 108) * 0.5, 76}, to, 0.3, false), Action::removeFromParent()}));
        // The letter takes over at the moment the ball reaches its place.
        play.panel.reveal(i, at + 0.3);
    }
}

void seagulls(const ClubPlay& play) {
    for (const auto& [scale, at, delay] : {std::tuple{1.0, QPointF(-230, 30.8), 0.0}, std::tuple{0.8, QPointF(-280, 16.8), 0.25}}) {
        const NodePtr bird = put(play, clubart::gull(scale), at);
        bird->run(Action::sequence({Action::wait(delay), xTo(250, 2.2)}));
        // Squashing the height to 0.4 and back is the wing beat. It only touches the scale, so it
        // runs beside the flight.
        bird->run(forever({Action::scaleTo(scale, 0.4 * scale, 0.18), Action::scaleTo(scale, scale, 0.18)}));
    }
    for (std::size_t i = 0; i < count(play); ++i) {
        const QPointF to = rest(play, i);
        // When the first gull passes the letter, plus 0.2 s. That gull flies 480 from x = -230 in
        // 2.2 s at an even pace, so a letter at x = 0 drops at 230 / 480 × 2.2 + 0.2, about 1.25
        // s. A change to the gull's path, time or curve has to be made here too.
        const double at = (to.x() + 190 + 40) / 480 * 2.2 + 0.2;
        letter(play, i).setPosition(to + QPointF(0, 30));
        letter(play, i).run(Action::sequence({Action::wait(at), Action::moveBy(0, -30, 0.3)}));
        play.panel.reveal(i, at);
    }
}

void bubbles(const ClubPlay& play) {
    for (int k = 0; k < 18; ++k) {
        const double r = play.random.uniform(5, 14);
        const NodePtr bubble = put(play,
                                   scene::ShapeNode::circle(r, {.fill = clubart::faded("#FFFFFF", 0.18),
                                                                .stroke = clubart::faded("#FFFFFF", 0.85), .lineWidth = 1.5}),
                                   {play.random.uniform(-190, 190), -56 - r});
        // The fade fills the last 0.6 s of the 2.4 s climb, so a bubble is invisible when it is
        // removed. The last of the 18 starts at 1.36 s and is gone at 3.76.
        bubble->run(Action::sequence(
            {Action::wait(0.08 * k),
             Action::group({Action::moveBy(play.random.uniform(-20, 20), 142, 2.4),
                            Action::sequence({Action::wait(1.8), Action::fadeOut(0.6)})}),
             Action::removeFromParent()}));
    }
    for (std::size_t i = 0; i < count(play); ++i) {
        const QPointF to = rest(play, i);
        const double at = 0.3 + 0.25 * static_cast<double>(i);
        const NodePtr bubble = put(play,
                                   scene::ShapeNode::circle(28, {.fill = clubart::faded("#FFFFFF", 0.15),
                                                                 .stroke = QColor(Qt::white), .lineWidth = 2}),
                                   {to.x(), -86});
        // The bubble climbs for 0.7 s and bursts in 0.1, so the letter's at + 0.75 falls in the
        // middle of the burst. For the first letter that is 1.05 s, between 1.0 and 1.1.
        bubble->run(Action::sequence({Action::wait(at), Action::moveTo(to.x(), to.y(), 0.7),
                                      Action::group({Action::scaleTo(1.4, 0.1), Action::fadeOut(0.1)}),
                                      Action::removeFromParent()}));
        play.panel.reveal(i, at + 0.75);
    }
}

void cherries(const ClubPlay& play) {
    for (std::size_t i = 0; i < count(play); ++i) {
        const QPointF to = rest(play, i);
        const double at = 0.2 + 0.2 * static_cast<double>(i);
        const NodePtr pair = put(play, clubart::cherryPair(), {to.x(), 86});
        // The pair drops to 4 below the letter's rest, speeding up as it falls, and bounces once
        // by 12. Fall, bounce and shrinking take 0.45 + 0.24 + 0.15 = 0.84 s, so the letter shows
        // at + 0.85, right after the cherries have gone.
        pair->run(Action::sequence({Action::wait(at), yTo(to.y() - 4, 0.45, scene::TimingCurve::easeIn),
                                    Action::moveBy(0, 12, 0.12), Action::moveBy(0, -12, 0.12),
                                    Action::group({Action::scaleTo(0.1, 0.15), Action::fadeOut(0.15)}),
                                    Action::removeFromParent()}));
        play.panel.reveal(i, at + 0.85);
    }
}

void arrow(const ClubPlay& play) {
    const QPointF bull(138, 4);
    const NodePtr board = put(play, clubart::target(), bull);
    const NodePtr shaft = put(play, clubart::arrow(), {-250, 6});
    // Held weakly for the same reason as the cannon's gun: the shaft's action outlasts neither
    // node by owning it.
    const std::weak_ptr<scene::Node> heldBoard = board;
    const auto sound = play.sound;
    // The shaft strikes at 0.65 s, 0.1 before the first letter leaves the board. It stays until
    // 1.25 and then fades, nearly in step with the board's own fade from 1.2.
    shaft->run(Action::sequence({Action::wait(0.3), xTo(120, 0.35), Action::perform([heldBoard, sound](scene::Node&) {
                                     if (const auto hit = heldBoard.lock())
                                         hit->run(Action::sequence({Action::moveBy(6, 0, 0.04), Action::moveBy(-6, 0, 0.08)}));
                                     sound(audio::SoundEffect::thump);
                                 }),
                                 Action::wait(0.6), Action::fadeOut(0.3)}));
    board->run(Action::sequence({Action::wait(1.2), Action::fadeOut(0.3)}));
    for (std::size_t i = 0; i < count(play); ++i) {
        const QPointF to = rest(play, i);
        const double at = 0.75 + 0.12 * static_cast<double>(i);
        // The letters are stacked on the bull's-eye and spread from there; `to` was read before
        // this move.
        letter(play, i).setPosition(bull);
        letter(play, i).run(Action::sequence({Action::wait(at), Action::moveTo(to.x(), to.y(), 0.3)}));
        play.panel.reveal(i, at);
    }
}

void elephant(const ClubPlay& play) {
    put(play, clubart::elephant("#9AA3B5"), {-140, -14});
    const QPointF trunk(-110, 11.2);
    for (std::size_t i = 0; i < count(play); ++i) {
        const QPointF to = rest(play, i);
        const double at = 0.4 + 0.15 * static_cast<double>(i);
        const NodePtr drop = put(play, scene::ShapeNode::circle(5, clubart::filled("#9BD3F5")), trunk);
        drop->setAlpha(0);
        // The control point at y = 86 pulls the curve up but isn't reached: halfway, a drop bound
        // for y = 0 is at 11.2 / 4 + 86 / 2, about 46. It lands after 0.4 s, as its letter is
        // revealed.
        drop->run(Action::sequence({Action::wait(at), Action::fadeIn(0),
                                    followQuad(trunk, {(trunk.x() + to.x()) * 0.5, 86}, to, 0.4, false),
                                    Action::removeFromParent()}));
        play.panel.reveal(i, at + 0.4);
    }
}

} // namespace kobble::stage::clubplay
