/*
 * Builds the node tree of a flight kit: flightKit makes a root, and the kind picks one function
 * that adds the parts, either here or in `rides`. Positions and lengths are mostly written in
 * rider sizes and turned into points by a Pen, while line widths are plain points. Repeating
 * motion is given to the nodes as actions, and reduce motion leaves the still drawing. The smoke
 * trail alone reaches outside the kit: its puffs are added to the node in the options, so they
 * stay behind as the rider moves on.
 */
#include "scene/flight/FlightKit.hpp"

#include "scene/flight/KitDrawing.hpp"
#include "scene/flight/KitRides.hpp"

#include <numbers>

namespace kobble::scene {

using namespace kit;

namespace {

constexpr double halfTurn = std::numbers::pi;

// From the node's points to its topmost ancestor's.
QTransform toTop(const Node& node) {
    QTransform t;
    // Qt applies the left factor of a product first, so each ancestor is multiplied on the right:
    // the node's own transform acts first and the topmost one last.
    for (const Node* n = &node; n; n = n->parent()) t = t * n->localTransform();
    return t;
}

// Filled by position in the calls to startTrail, so changing the order of the fields silently
// changes what those numbers mean.
struct Puff {
    double every, radius;
    QPointF from; // in rider sizes
    double spread; // of the spawn's x, either way
    std::string_view fill;
    double alpha, z, grow, drift, seconds;
    QPointF by; // the puff's drift, its x spread by `drift` either way
};

void startTrail(Node& root, const Puff& puff, const FlightKitOptions& o) {
    // Held weakly, since the action repeats for as long as the kit runs it and must not keep the
    // trail node alive. What else the closure needs is copied, as it outlives the options passed
    // in.
    std::weak_ptr<Node> trail = o.trail;
    const Pen p{o.size};
    auto jitter = o.jitter;
    // Maps a number from 0 to 1 onto -spread to spread: 0.75 with a spread of 0.1 gives 0.05.
    // Without a jitter source it gives 0. The source is called even for a spread of 0, so each
    // puff takes two numbers from it.
    const auto draw = [jitter](double spread) { return jitter ? (2 * jitter() - 1) * spread : 0.0; };
    root.run(Action::repeatForever(Action::sequence(
        {Action::wait(puff.every), Action::perform([trail, puff, p, draw](Node& kitRoot) {
             const auto into = trail.lock();
             // Skips this puff, not the ones after it, when the trail node is gone, when the two
             // nodes are in different trees and so share no space to convert through, or when the
             // kit has no parent.
             if (!into || &kitRoot.root() != &into->root() || kitRoot.parent() == nullptr) return;
             const QPointF spawn = p.at(puff.from.x() + draw(puff.spread), puff.from.y());
             // From the kit's points up to the common top, then down into the trail's. Only the
             // spot is converted: radius and drift are used as the trail's own points, whatever
             // scale the kit has.
             const QPointF at = toTop(*into).inverted().map(toTop(kitRoot).map(spawn));
             auto circle = ShapeNode::circle(puff.radius * p.s, filled(puff.fill, 0, puff.alpha));
             circle->setPosition(at);
             circle->setZPosition(puff.z);
             into->addChild(circle);
             const QPointF by = p.at(puff.by.x() + draw(puff.drift), puff.by.y());
             // All three parts take the same time, so a puff is removed just as it has faded out.
             // Lifetime over interval gives the number alive at once: about 6 for the jetpack (0.7
             // / 0.12) and 14 for the rocket (1.1 / 0.08).
             circle->run(Action::sequence(
                 {Action::group({Action::scaleTo(puff.grow, puff.seconds), Action::fadeOut(puff.seconds),
                                 Action::moveBy(by.x(), by.y(), puff.seconds)}),
                  Action::removeFromParent()}));
         })})));
}

void flickerFlame(Node& flame, bool still, double a, double ta, double b, double tb, double c, double tc) {
    // Only the height changes. Scaling works about the node's origin, so the flame has to be
    // positioned by the end that stays fixed to its nozzle.
    loop(flame, {Action::scaleTo(1, a, ta), Action::scaleTo(1, b, tb), Action::scaleTo(1, c, tc)}, still);
}

ShapeNode::Style flameStyle(double width) {
    return {.fill = colour("#FF9A2E"), .stroke = colour("#FFD84D"), .lineWidth = width, .join = Qt::RoundJoin};
}

void drawJetpack(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    auto tank = add(root, ShapeNode::rect(p.box(0.16, 0.14, 0.24, 0.36), 6, filled("#8A93A6", 2)), -1);
    tank->addChild(ShapeNode::rect(p.box(0.16, 0.34, 0.24, 0.06), 0, filled("#E5484D")));
    for (const double x : {0.2, 0.31}) {
        add(root, ShapeNode::rect(p.box(x, 0.08, 0.07, 0.07), 0, filled("#5C6375", 1.5)), -1);
        auto flame = add(root, ShapeNode::make(drop(p, 0.035, 0.26), flameStyle(2)), -2);
        // The middle of the nozzle's lower edge: it is 0.07 wide, hence half of that added to x.
        flame->setPosition(p.at(x + 0.035, 0.08));
        flickerFlame(*flame, o.reduceMotion, 1.25, 0.06, 0.8, 0.07, 1.05, 0.05);
    }
    if (o.trail && !o.reduceMotion)
        startTrail(root, {0.12, 0.06, {0.28, -0.12}, 0, "#D9DCE3", 0.85, 299, 2.2, 0, 0.7, {0.2, -0.1}}, o);
}

void drawWings(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    struct Group {
        QPointF at;
        double z;
        std::string_view fill;
        double wait, up;
    };
    for (const Group& g : {Group{{0.2, 0.5}, -1, "#D5DAE5", 0, 0.65}, Group{{0.14, 0.42}, 1, "#FFFFFF", 0.04, 0.55}}) {
        auto group = Node::make();
        group->setScale(1.3);
        // The wing outline starts at (0, 0), so placing the group here makes this point the hinge
        // that the flapping turns about.
        group->setPosition(p.at(g.at.x(), g.at.y()));
        group->setZPosition(g.z);
        add(*group, ShapeNode::make(wingPath(o.size), filled(g.fill, 2)));
        for (const auto& [a, b] : {std::pair{QPointF(0.05, 0.04), QPointF(0.12, 0.22)},
                                   std::pair{QPointF(0.1, 0.04), QPointF(0.24, 0.22)},
                                   std::pair{QPointF(0.15, 0.04), QPointF(0.36, 0.22)}})
            add(*group, segment(p, a, b, line("#B9BFCC", 1.5)));
        // The wait stands outside the repeat, so it delays the second wing once by 0.04 s and
        // keeps that lag; inside, it would lengthen every beat.
        if (!o.reduceMotion)
            group->run(Action::sequence({Action::wait(g.wait),
                                         Action::repeatForever(Action::sequence(
                                             {Action::rotateTo(g.up, 0.16), Action::rotateTo(-0.45, 0.2)}))}));
        root.addChild(group);
    }
}

void drawBalloons(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    struct Balloon {
        QPointF string, box, highlight;
        std::string_view fill;
        double t;
    };
    // `box` is the lower left corner of a balloon 0.28 wide, so its x is the string's end less
    // 0.14: -0.2 gives -0.34. Move the two together. The differing times keep the balloons from
    // bobbing in step.
    for (const Balloon& b : {Balloon{{-0.2, 1.33}, {-0.34, 1.33}, {-0.25, 1.55}, "#FF6B6B", 0.5},
                             Balloon{{0, 1.49}, {-0.14, 1.49}, {-0.05, 1.71}, "#FFD84D", 0.6},
                             Balloon{{0.2, 1.33}, {0.06, 1.33}, {0.15, 1.55}, "#4FC3F7", 0.7}}) {
        add(root, segment(p, {0, 0.98}, b.string, line("#5C5566", 1.2)));
        auto balloon = add(root, ShapeNode::ellipse(p.box(b.box.x(), b.box.y(), 0.28, 0.34), filled(b.fill, 1.8)));
        // A child of the balloon, so it bobs along; the string belongs to the root and stays
        // still.
        auto shine = add(*balloon, ShapeNode::ellipse(p.box(-0.03, -0.05, 0.06, 0.1), filled("#FFFFFF", 0, 0.6)));
        shine->setPosition(p.at(b.highlight.x(), b.highlight.y()));
        loop(*balloon, {Action::moveBy(0, 0.04 * p.s, b.t), Action::moveBy(0, -0.04 * p.s, b.t)}, o.reduceMotion);
    }
}

QPainterPath halfDisc(const Pen& p, QPointF centre, double radius, double from, double to) {
    // Starting at the centre makes this a wedge of any angle, as arcTo first draws a line to the
    // start of the arc and closing returns to the centre. Angles come in radians: pi/6 to pi/3
    // becomes a start of -30 degrees and a sweep of -30.
    QPainterPath path(p.at(centre.x(), centre.y()));
    const QRectF box = p.box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt's angles run counterclockwise in y-down space: y-up drawing flips them.
    path.arcTo(box, -from * 180 / halfTurn, -(to - from) * 180 / halfTurn);
    path.closeSubpath();
    return path;
}

void drawPropeller(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    auto cap = add(root, ShapeNode::make(halfDisc(p, {0, 0.86}, 0.2, 0, halfTurn), filled("#4F7CFF", 2)), 2);
    cap->addChild(ShapeNode::make(halfDisc(p, {0, 0.86}, 0.2, halfTurn / 3, 2 * halfTurn / 3), filled("#FFD84D")));
    add(root, ShapeNode::rect(p.box(-0.015, 1.05, 0.03, 0.08), 0, filled("#5C5566", 1)), 2);
    auto blade = add(root, ShapeNode::ellipse(p.box(-0.3, 1.11, 0.6, 0.06), filled("#E5484D", 1.5)), 3);
    // The blade is centred on x 0, so narrowing it to 0.15 and back looks like spinning on the
    // spot.
    loop(*blade, {Action::scaleXTo(0.15, 0.06), Action::scaleXTo(1, 0.06)}, o.reduceMotion);
}

void drawParachute(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    auto canopy = Node::make();
    canopy->setPosition(p.at(0, 1.75));
    for (int k = 0; k < 6; ++k) {
        auto wedge = add(*canopy, ShapeNode::make(halfDisc(p, {0, 0}, 0.85, k * halfTurn / 6, (k + 1) * halfTurn / 6),
                                                  filled(k % 2 == 0 ? "#E5484D" : "#FFFFFF", 1.8)));
        // Flattens each wedge about the centre they share, so they still meet without gaps; the
        // canopy ends up 0.85 * 0.55, about 0.47 high.
        wedge->setYScale(0.55);
    }
    root.addChild(canopy);
    loop(*canopy, {Action::scaleXTo(1.04, 0.8), Action::scaleXTo(0.97, 0.8)}, o.reduceMotion);
    for (const double x : {-0.85, -0.85 / 3, 0.85 / 3, 0.85})
        add(root, segment(p, {0.98 * x, 1.75}, {0.12 * x, 0.98}, line("#5C5566", 1.2)));
}

void drawHelmet(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    auto shell = add(root, ShapeNode::make(halfDisc(p, {0, 0.78}, 0.24, 0, halfTurn), filled("#E5484D", 2)), 2);
    shell->addChild(ShapeNode::rect(p.box(-0.03, 0.78, 0.06, 0.23), 0, filled("#FFFFFF")));
    add(root, ShapeNode::rect(p.box(-0.3, 0.74, 0.2, 0.07), 3, filled("#2B2F3A", 1.5)), 3);
}

void drawPulley(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    add(root, ShapeNode::rect(p.box(-0.22, 0.98, 0.44, 0.06), 3, filled("#8A93A6", 1.6)));
    add(root, ShapeNode::rect(p.box(-0.02, 1.04, 0.04, 0.16), 0, filled("#5C6375")));
    add(root, ShapeNode::ellipse(p.box(-0.09, 1.17, 0.18, 0.18), filled("#F2C12E", 1.8)))->setName("wheel");
    if (o.reduceMotion) return; // a still wheel needs no spoke
    auto spoke = add(root, ShapeNode::rect(p.box(-0.08, -0.012, 0.16, 0.024), 0, filled(ink)));
    // The spoke is drawn around its own origin and then moved to the wheel's centre (1.17 + 0.09 =
    // 1.26), so that it turns in place.
    spoke->setPosition(p.at(0, 1.26));
    loop(*spoke, {Action::rotateBy(-halfTurn, 0.2)}, false);
}

void drawKite(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    add(root, ShapeNode::rect(p.box(-0.42, 0.22, 0.2, 0.26), 3, filled("#C68B4E", 1.8)), 3)->setName("kite-spool");
}

void drawSkydiver(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    add(root, ShapeNode::rect(p.box(0.14, 0.16, 0.26, 0.34), 6, filled("#2F855A", 2)), -1);
    auto goggles = Node::make();
    goggles->setPosition(p.at(-0.02, 0.98));
    goggles->setZPosition(3);
    for (const double x : {-0.18, 0.02}) add(*goggles, ShapeNode::ellipse(p.box(x, -0.06, 0.16, 0.12), filled("#7DD3FC", 1.6)));
    root.addChild(goggles);
    auto canopy = Node::make();
    canopy->setName("canopy");
    canopy->setPosition(p.at(0, 1.9));
    // Built in full but invisible and at a fifth of its size, so opening it takes only a change of
    // alpha and scale. Its lines are children and grow with it, unlike the parachute's, which hang
    // from the root.
    canopy->setAlpha(0);
    canopy->setScale(0.2);
    for (int k = 0; k < 5; ++k)
        add(*canopy, ShapeNode::make(halfDisc(p, {0, 0}, 1.05, k * halfTurn / 5, (k + 1) * halfTurn / 5),
                                     filled(k % 2 == 0 ? "#F97316" : "#FFFFFF", 1.6)));
    for (const double x : {-0.95, -0.4, 0.4, 0.95}) add(*canopy, segment(p, {x, 0}, {0, -1.35}, line("#5C5566", 1)));
    root.addChild(canopy);
}

void rocketWithTrail(Node& root, const FlightKitOptions& o) {
    rides::rocket(root, o);
    if (o.trail && !o.reduceMotion)
        startTrail(root, {0.08, 0.1, {0, -1.48}, 0.1, "#E6E8EE", 0.9, 298, 2.8, 0.4, 1.1, {0, -0.3}}, o);
}

} // namespace

core::Pose ridingPose(FlightKit kit) {
    using enum FlightKit;
    switch (kit) {
    case jetpack:
    case helmet:
    case skydiver: return core::Pose::jump;
    case balloons:
    case parachute:
    case pulley:
    case ufo: return core::Pose::hang;
    // Also catches a kit added later, which will sit without any warning from the compiler.
    default: return core::Pose::sit;
    }
}

QPainterPath wingPath(double size) {
    const Pen p{size};
    // Each quadTo takes a control point, then an end point. The outline must begin and end at the
    // origin, which drawWings uses as the hinge.
    QPainterPath path(p.at(0, 0));
    path.quadTo(p.at(0.1, 0.45), p.at(0.55, 0.42));
    path.quadTo(p.at(0.56, 0.28), p.at(0.42, 0.22));
    path.quadTo(p.at(0.42, 0.12), p.at(0.3, 0.12));
    path.quadTo(p.at(0.26, 0.02), p.at(0.16, 0.03));
    path.quadTo(p.at(0.08, -0.02), p.at(0, 0));
    path.closeSubpath();
    return path;
}

std::shared_ptr<Node> flightKit(FlightKit kit, const FlightKitOptions& options) {
    auto root = Node::make();
    root->setName("flight-kit");
    using enum FlightKit;
    // Has no default, so compilers can warn when a new kit lacks a case here; a value without one
    // would return an empty root.
    switch (kit) {
    case jetpack: drawJetpack(*root, options); break;
    case wings: drawWings(*root, options); break;
    case balloons: drawBalloons(*root, options); break;
    case propeller: drawPropeller(*root, options); break;
    case rocket: rocketWithTrail(*root, options); break;
    case parachute: drawParachute(*root, options); break;
    case helmet: drawHelmet(*root, options); break;
    case pulley: drawPulley(*root, options); break;
    case hotAirBalloon: rides::hotAirBalloon(*root, options); break;
    case plane: rides::plane(*root, options); break;
    case ufo: rides::ufo(*root, options); break;
    case paperPlane: rides::paperPlane(*root, options); break;
    case kite: drawKite(*root, options); break;
    case skydiver: drawSkydiver(*root, options); break;
    case bigBird: rides::bigBird(*root, options); break;
    case zeppelin: rides::zeppelin(*root, options); break;
    }
    // Returned without a parent: the caller adds it, and trail puffs appear only once it is in the
    // same tree as the trail node.
    return root;
}

} // namespace kobble::scene
