// Entrances where the letters ride in on, rise from or leave with the figure.
#include "audio/names/SoundEffect.hpp"
#include "stage/scenes/matchday/ClubPlayKit.hpp"

namespace kobble::stage::clubplay {
namespace {

// The letters wait `from + i × step` and then move by `by` over `seconds`, popping as they set off.
void rise(const ClubPlay& play, QPointF start, QPointF by, double from, double step, double seconds) {
    for (std::size_t i = 0; i < count(play); ++i) {
        const double at = from + step * static_cast<double>(i);
        // rest() reads the letter's present position, so it gives the resting place only until
        // this line moves the letter. The move below is relative, so `by` has to undo `start` for
        // the letter to end at rest, as {0, 40} undoes {0, -40} for the wolf.
        letter(play, i).setPosition(rest(play, i) + start);
        letter(play, i).run(Action::sequence({Action::wait(at), Action::moveBy(by.x(), by.y(), seconds)}));
        play.panel.reveal(i, at);
    }
}

} // namespace

void cottage(const ClubPlay& play) {
    const NodePtr roofs = put(play, clubart::roofline(380), {0, -106});
    roofs->setZPosition(6);
    roofs->run(yTo(-46, 0.5));
    for (std::size_t i = 0; i < count(play); ++i) {
        // Copied before the letter is moved, because rest() would return the new position
        // afterwards.
        const QPointF to = rest(play, i);
        // The first letter leaves 0.05 s after the roofs have finished their 0.5 s climb. The
        // third leaves at 0.85 and is in place at 1.1.
        const double at = 0.55 + 0.15 * static_cast<double>(i);
        letter(play, i).setPosition({to.x(), -56});
        letter(play, i).run(Action::sequence({Action::wait(at), Action::moveTo(to.x(), to.y(), 0.25)}));
        play.panel.reveal(i, at);
    }
}

void ship(const ClubPlay& play) {
    const NodePtr boat = put(play, clubart::sailingShip(play.secondary, "#5A2E1A"), {-310, -11.2});
    // In the middle at 1.2 s, off again at 3.4 s. The rocking below runs beside it because it only
    // turns the boat, while xTo only changes x.
    boat->run(Action::sequence({xTo(0, 1.2), Action::wait(2.2), xTo(330, 1.2)}));
    boat->run(forever({Action::rotateTo(0.04, 0.6), Action::rotateTo(-0.04, 0.6)}));
    for (std::size_t i = 0; i < count(play); ++i) {
        scene::LabelNode& l = letter(play, i);
        resize(l, 34);
        recolour(l, clubart::hex(clubInk));
        l.setPosition(rest(play, i) + QPointF(0, 22));
        // Keeps step with the boat: 3.4 is its 1.2 of sailing in plus 2.2 of waiting, and both
        // then cover 330 in 1.2 s. Change one and the letters slide off the ship.
        l.run(Action::sequence({Action::wait(3.4), Action::moveBy(330, 0, 1.2)}));
    }
    play.panel.revealAll(1.1, 0.12);
}

void cockerel(const ClubPlay& play) {
    const QPointF at(-134, -11.2);
    const NodePtr bird = put(play, clubart::cockerel(play.secondary), at);
    bird->run(Action::sequence({Action::moveBy(0, 14, 0.15), Action::moveBy(0, -14, 0.15), Action::rotateTo(0.25, 0.15)}));
    for (std::size_t i = 0; i < count(play); ++i) {
        const QPointF to = rest(play, i);
        // The hop and the tilt take 0.15 s a part, three parts in all, so the first letter leaves
        // as the tilt ends.
        const double when = 0.45 + 0.1 * static_cast<double>(i);
        // The letters all start from one point up and to the right of the bird, then fan out to
        // their places.
        letter(play, i).setPosition(at + QPointF(30, 30));
        letter(play, i).run(Action::sequence({Action::wait(when), Action::moveTo(to.x(), to.y(), 0.25)}));
        play.panel.reveal(i, when);
    }
}

void wolf(const ClubPlay& play) {
    const NodePtr head = put(play, clubart::wolfHead("#8A8F9C"), {-138, -8.4});
    // The head has tilted back by 0.45 s, just before the first letter rises at 0.5.
    head->run(Action::sequence({Action::wait(0.2), Action::rotateTo(0.45, 0.25)}));
    rise(play, {0, -40}, {0, 40}, 0.5, 0.15, 0.35);
    play.sound(audio::SoundEffect::roar);
}

void tractor(const ClubPlay& play) {
    // A white kit gets a blue tractor instead.
    const std::string body = play.primary == "#FFFFFF" ? "#3A64A8" : play.primary;
    const NodePtr puller = put(play, clubart::tractor(body), {-450, -16.8});
    puller->run(Action::sequence({xTo(38, 1.4), Action::wait(2), xTo(470, 1.2)}));
    // The shaking changes y and cancels itself out; xTo writes x and keeps the current y, so the
    // two can run together.
    puller->run(forever({Action::moveBy(0, 2, 0.08), Action::moveBy(0, -2, 0.08)}));
    for (std::size_t i = 0; i < count(play); ++i) {
        scene::LabelNode& l = letter(play, i);
        const QPointF to = rest(play, i);
        resize(l, 34);
        l.setPosition({to.x() - 532, to.y()});
        // Timed to the tractor: both stop at 1.4 s, stand until 3.4 and then travel 432 in 1.2 s
        // (the tractor from 38 to 470). The letter halts 60 short of its rest and leaves from
        // there.
        l.run(Action::sequence({Action::wait(0.1), xTo(to.x() - 60, 1.3), Action::wait(2), Action::moveBy(432, 0, 1.2)}));
        play.panel.reveal(i, 0.1);
    }
}

} // namespace kobble::stage::clubplay
