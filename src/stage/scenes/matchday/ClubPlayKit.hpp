#pragma once

// What the motifs' entrances share: absolute moves of one coordinate, paths to follow, the
// letters' resting places.
#include "scene/graph/Action.hpp"
#include "scene/graph/LabelNode.hpp"
#include "stage/scenes/matchday/ClubArtKit.hpp"
#include "stage/scenes/matchday/ClubFigures.hpp"
#include "stage/scenes/matchday/ClubGoalPanel.hpp"
#include "stage/scenes/matchday/ClubMotifPlays.hpp"

#include <cmath>
#include <memory>

namespace kobble::stage::clubplay {

using scene::Action;
using clubart::NodePtr;

// Moves x alone (or y alone) to `to` over `seconds`, from wherever the node is when it starts.
inline Action xTo(double to, double seconds, scene::TimingCurve curve = scene::TimingCurve::linear) {
    auto from = std::make_shared<std::optional<double>>();
    return Action::custom(seconds, [from, to, seconds, curve](scene::Node& n, double elapsed) {
        if (!*from) *from = n.position().x();
        const double f = scene::curved(curve, seconds > 0 ? elapsed / seconds : 1);
        n.setPosition({**from + (to - **from) * f, n.position().y()});
    });
}
inline Action yTo(double to, double seconds, scene::TimingCurve curve = scene::TimingCurve::linear) {
    auto from = std::make_shared<std::optional<double>>();
    return Action::custom(seconds, [from, to, seconds, curve](scene::Node& n, double elapsed) {
        if (!*from) *from = n.position().y();
        const double f = scene::curved(curve, seconds > 0 ? elapsed / seconds : 1);
        n.setPosition({n.position().x(), **from + (to - **from) * f});
    });
}

// Along a cubic Bézier (a quadratic one is its special case) in absolute positions, optionally
// turned along its direction.
inline Action follow(QPointF p0, QPointF c1, QPointF c2, QPointF p3, double seconds, bool turned) {
    return Action::custom(seconds, [=](scene::Node& n, double elapsed) {
        const double t = seconds > 0 ? std::min(elapsed / seconds, 1.0) : 1, u = 1 - t;
        n.setPosition(u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3);
        if (!turned) return;
        const QPointF d = 3 * u * u * (c1 - p0) + 6 * u * t * (c2 - c1) + 3 * t * t * (p3 - c2);
        if (d.x() != 0 || d.y() != 0) n.setRotation(std::atan2(d.y(), d.x()));
    });
}
inline Action followQuad(QPointF p0, QPointF c, QPointF p2, double seconds, bool turned) {
    return follow(p0, p0 + 2.0 / 3 * (c - p0), p2 + 2.0 / 3 * (c - p2), p2, seconds, turned);
}

inline Action forever(std::vector<Action> steps) { return Action::repeatForever(Action::sequence(std::move(steps))); }

// Adds `node` at `at` to the motif layer.
inline NodePtr put(const ClubPlay& play, NodePtr node, QPointF at) {
    node->setPosition(at);
    play.panel.motifLayer->addChild(node);
    return node;
}

inline std::size_t count(const ClubPlay& play) { return play.panel.letters.size(); }
inline scene::LabelNode& letter(const ClubPlay& play, std::size_t i) { return *play.panel.letters[i]; }
// Where letter `i` rests: where the panel put it.
inline QPointF rest(const ClubPlay& play, std::size_t i) { return letter(play, i).position(); }
inline void recolour(scene::LabelNode& label, QColor colour) {
    auto style = label.style();
    style.color = colour;
    label.setStyle(style);
}
inline void resize(scene::LabelNode& label, double size) {
    auto style = label.style();
    style.size = size;
    label.setStyle(style);
}

// The entrances, grouped by what carries the letters.
void cannon(const ClubPlay&);
void seagulls(const ClubPlay&);
void bubbles(const ClubPlay&);
void cherries(const ClubPlay&);
void arrow(const ClubPlay&);
void blueMoon(const ClubPlay&);
void magpie(const ClubPlay&);
void cottage(const ClubPlay&);
void ship(const ClubPlay&);
void redBird(const ClubPlay&);
void lion(const ClubPlay&);
void cockerel(const ClubPlay&);
void tower(const ClubPlay&);
void eagle(const ClubPlay&);
void wolf(const ClubPlay&);
void bee(const ClubPlay&);
void peacock(const ClubPlay&);
void claretBurst(const ClubPlay&);
void blackCat(const ClubPlay&);
void tigerPaw(const ClubPlay&);
void elephant(const ClubPlay&);
void tractor(const ClubPlay&);
void fox(const ClubPlay&);

} // namespace kobble::stage::clubplay
