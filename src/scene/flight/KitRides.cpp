/*
 * Draws the rides and the big bird's wing outlines as layered shape nodes hung under a root node.
 * Each ride makes a Pen from the rider's size, so its coordinates are fractions of that size,
 * while outline widths are mostly fixed points. Rocket, plane and bird collect their parts under
 * one offset node; the others add to the root directly. Z values settle what covers what, and
 * movement goes through loop, which starts nothing when motion is reduced, so the resting pose has
 * to look right by itself. The zeppelin works out its lengths before it draws.
 */
#include "scene/flight/KitRides.hpp"

#include "scene/flight/KitDrawing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::scene {

using namespace kit;

// The wing is hinged at the origin, so a vertical scale folds it about the shoulder while the
// joint stays put. The corners where the curves meet on the right form the scalloped feather edge.
QPainterPath birdWing(double size) {
    const Pen p{size};
    QPainterPath path(p.at(0, 0));
    path.quadTo(p.at(0.02, 0.7), p.at(0.35, 0.98));
    path.quadTo(p.at(0.52, 1.02), p.at(0.62, 0.9));
    path.quadTo(p.at(0.75, 0.78), p.at(0.72, 0.6));
    path.quadTo(p.at(0.82, 0.48), p.at(0.8, 0.32));
    path.quadTo(p.at(0.92, 0.2), p.at(0.9, 0.08));
    path.quadTo(p.at(0.45, -0.06), p.at(0, 0));
    path.closeSubpath();
    return path;
}

// The curves through (0.35, 0.98), (0.62, 0.9) and (0.72, 0.6) repeat those of birdWing, so the
// dark patch follows the wing's edge exactly. Change these points in both outlines or the patch
// will stick out or fall short.
QPainterPath birdWingTips(double size) {
    const Pen p{size};
    QPainterPath path(p.at(0.3, 0.86));
    path.quadTo(p.at(0.31, 0.93), p.at(0.35, 0.98));
    path.quadTo(p.at(0.52, 1.02), p.at(0.62, 0.9));
    path.quadTo(p.at(0.75, 0.78), p.at(0.72, 0.6));
    path.quadTo(p.at(0.5, 0.7), p.at(0.3, 0.86));
    path.closeSubpath();
    return path;
}

namespace rides {

namespace {

// Stretches the height alone through three absolute scales, so cycles never drift. The shape's
// origin should be at its base: the base then stays attached while the tip jumps.
void flicker(Node& node, bool still, double a, double ta, double b, double tb, double c, double tc) {
    loop(node, {Action::scaleTo(1, a, ta), Action::scaleTo(1, b, tb), Action::scaleTo(1, c, tc)}, still);
}

// Outlined in yellow instead of the ink that filled() would give, so fire glows at its edge.
ShapeNode::Style flame(double width) {
    return {.fill = colour("#FF9A2E"), .stroke = colour("#FFD84D"), .lineWidth = width, .join = Qt::RoundJoin};
}

} // namespace

// The frame is raised by 0.22, which brings the hull's top from -0.25 to -0.03, just under the
// rider's feet. The nose curve peaks at -0.14, not at its control point of 0.12, so its tip ends
// 0.08 above the feet.
void rocket(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    auto frame = Node::make();
    frame->setPosition(p.at(0, 0.22));
    frame->setZPosition(-1);
    add(*frame, ShapeNode::rect(p.box(-0.2, -1.25, 0.4, 1.0), 0.18 * p.s, filled("#F4F4F7", 2)));
    QPainterPath nose(p.at(-0.2, -0.4));
    nose.quadTo(p.at(0, 0.12), p.at(0.2, -0.4));
    nose.closeSubpath();
    add(*frame, ShapeNode::make(nose, filled("#E5484D", 2)));
    add(*frame, ShapeNode::ellipse(p.box(-0.1, -0.78, 0.2, 0.2), filled("#7FD3FF", 2)));
    add(*frame, ShapeNode::make(polygon(p, {{-0.2, -0.95}, {-0.38, -1.3}, {-0.2, -1.22}}), filled("#E5484D", 2)));
    add(*frame, ShapeNode::make(polygon(p, {{0.2, -0.95}, {0.38, -1.3}, {0.2, -1.22}}), filled("#E5484D", 2)));
    // The flame hangs from its own origin, placed at -1.25 on the hull's lower edge, so the
    // flicker lengthens it downwards and leaves no gap. One cycle lasts 0.16 s.
    auto fire = add(*frame, ShapeNode::make(drop(p, 0.13, 0.75), flame(3)), -1);
    fire->setPosition(p.at(0, -1.25));
    flicker(*fire, o.reduceMotion, 1.3, 0.05, 0.85, 0.06, 1.1, 0.05);
    root.addChild(frame);
}

void hotAirBalloon(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    auto envelope = Node::make();
    envelope->setPosition(p.at(0, 2.15));
    struct Gore {
        double width;
        std::string_view fill;
        double z;
    };
    // The ellipses share a centre and a height, so the stripes come from the narrower ones
    // covering the middle of the wider. Z must rise as the width falls, or the widest would hide
    // the rest.
    for (const Gore& g : {Gore{1.49, "#E5484D", -2}, Gore{0.97, "#FFD84D", -1}, Gore{0.45, "#4F7CFF", 0},
                          Gore{0.97, "#FFD84D", -1}, Gore{1.49, "#E5484D", -2}})
        add(*envelope, ShapeNode::ellipse(p.box(-g.width / 2, -0.775, g.width, 1.55), filled(g.fill, 1.6)), g.z);
    root.addChild(envelope);
    add(root, segment(p, {-0.588, 1.5}, {-0.42, 0.62}, line("#5C5566", 1.4)));
    add(root, segment(p, {0.588, 1.5}, {0.42, 0.62}, line("#5C5566", 1.4)));
    auto basket = add(root, ShapeNode::rect(p.box(-0.45, -0.05, 0.9, 0.55), 5, filled("#C68B4E", 2)), 4);
    // Slats 1.5 points wide, shifted by half that to centre them, split the 0.9 wide basket into
    // quarters: 14.4 points apart for a rider of 64.
    for (const double x : {-0.225, 0.0, 0.225})
        basket->addChild(ShapeNode::rect(QRectF(x * p.s - 0.75, -0.05 * p.s, 1.5, 0.55 * p.s), 0, filled("#9C6A35")));
    // The drop hangs downwards, so half a turn makes it burn up from 1.3 to 1.62, past the
    // envelope's lower edge at 1.375. It starts transparent, and with reduced motion it stays so.
    // The cycle takes 2.58 s and restores the scale before fading out, so the next burst begins at
    // full size.
    auto burner = add(root, ShapeNode::make(drop(p, 0.08, 0.32), flame(1)));
    burner->setName("burner");
    burner->setRotation(std::numbers::pi);
    burner->setPosition(p.at(0, 1.3));
    burner->setAlpha(0);
    loop(*burner,
         {Action::wait(1.8), Action::fadeIn(0.08), Action::scaleTo(1, 1.3, 0.25), Action::scaleTo(1, 1, 0.25),
          Action::fadeOut(0.2)},
         o.reduceMotion);
}

void plane(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    auto frame = Node::make();
    frame->setPosition(p.at(0.2, 0));
    frame->setZPosition(2);
    // The nose points left and the tail fin rises on the right. The notch from -0.55 to 0.1,
    // shifted by the frame's 0.2, opens from -0.35 to 0.3 around the rider.
    QPainterPath body(p.at(-0.95, 0.2));
    body.quadTo(p.at(-0.98, 0.52), p.at(-0.7, 0.55));
    for (const QPointF c : {QPointF(-0.55, 0.55), QPointF(-0.55, 0.45), QPointF(0.1, 0.45), QPointF(0.1, 0.55),
                            QPointF(0.7, 0.5), QPointF(0.95, 0.95), QPointF(1.08, 0.95), QPointF(1.02, 0.3)})
        body.lineTo(p.at(c.x(), c.y()));
    body.quadTo(p.at(0, -0.05), p.at(-0.95, 0.2));
    body.closeSubpath();
    add(*frame, ShapeNode::make(body, filled("#F4F4F7", 2)));
    add(*frame, ShapeNode::rect(p.box(-0.85, 0.24, 1.75, 0.06), 0, filled("#3B82F6")));
    add(*frame, ShapeNode::ellipse(p.box(-0.5, 0.12, 0.75, 0.16), filled("#3B82F6", 1.8)));
    add(*frame, ShapeNode::ellipse(p.box(-0.35, -0.12, 0.16, 0.16), filled(ink, 1)))->setName("wheel");
    auto prop = add(*frame, ShapeNode::ellipse(p.box(-1.02, 0.02, 0.07, 0.62), filled("#8A93A6", 1.4)), 1);
    loop(*prop, {Action::scaleTo(1, 0.15, 0.05), Action::scaleTo(1, 1, 0.05)}, o.reduceMotion);
    root.addChild(frame);
}

void ufo(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    auto beam = add(root, ShapeNode::make(polygon(p, {{-0.4, 1.75}, {0.4, 1.75}, {0.85, -0.25}, {-0.85, -0.25}}),
                                          filled("#B7F7C9", 0, 0.4)), -3);
    // The fade works on the node's alpha, while the 0.4 belongs to the fill colour, so returning
    // to 1 restores the pale beam and not a solid one.
    loop(*beam, {Action::fadeAlphaTo(0.6, 0.5), Action::fadeAlphaTo(1, 0.5)}, o.reduceMotion);
    add(root, ShapeNode::ellipse(p.box(-0.42, 1.9, 0.84, 0.6), filled("#9FE7F5", 2)));
    add(root, ShapeNode::ellipse(p.box(-1.1, 1.72, 2.2, 0.48), filled("#A8B3C7", 2.2)), 1);
    for (int i = 0; i < 5; ++i) {
        auto light = add(root, ShapeNode::circle(0.06 * p.s, filled(i % 2 == 0 ? "#FFD84D" : "#FF6B9A")), 2);
        light->setPosition(p.at(-0.8 + 0.4 * i, 1.9));
        // The wait is part of the repeated cycle, so the periods differ: 0.5 s for the first light
        // and 1.1 s for the last. The lights therefore slide in and out of step instead of chasing
        // at a fixed offset.
        loop(*light, {Action::wait(0.15 * i), Action::fadeAlphaTo(0.3, 0.25), Action::fadeAlphaTo(1, 0.25)},
             o.reduceMotion);
    }
}

// Has no loops, so it looks the same with reduced motion. The far wing lies below z 0, the near
// wing and its crease above.
void paperPlane(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    add(root, ShapeNode::make(polygon(p, {{-1.25, 0.18}, {0.95, 0.55}, {0.75, 0.12}}), filled("#E6E9F0", 2)), -1);
    add(root, ShapeNode::make(polygon(p, {{-1.25, 0.18}, {0.75, 0.12}, {0.85, -0.18}}), filled("#FFFFFF", 2)), 2);
    add(root, segment(p, {-1.2, 0.17}, {0.8, -0.02}, line("#B9C0CF", 1.2)), 3);
}

// Lowering the bird by 0.25 puts the top of its body, at 0.32, only 0.07 above the rider's feet.
void bigBird(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    auto bird = Node::make();
    bird->setPosition(p.at(0, -0.25));
    // The negative scale mirrors the wing below its hinge: a point at height 0.98 swings down to
    // about -0.54. Both wings use these same times, so they beat together, once every 0.64 s.
    const auto flap = [&](Node& wing) {
        loop(wing, {Action::scaleTo(1, -0.55, 0.32), Action::scaleTo(1, 1, 0.32)}, o.reduceMotion);
    };
    auto far = add(*bird, ShapeNode::make(birdWing(p.s), filled("#D9DEE6", 2)), -3);
    far->setPosition(p.at(0.25, 0.25));
    flap(*far);
    // Each ellipse begins at its own origin, so the rotation fans the tail feathers out from one
    // shared root.
    for (const auto& [turn, fill] : {std::pair{0.35, "#EEF1F5"}, {0.05, "#FFFFFF"}, {-0.25, "#EEF1F5"}}) {
        auto feather = add(*bird, ShapeNode::ellipse(p.box(0, -0.09, 0.55, 0.18), filled(fill, 1.6)), -2);
        feather->setPosition(p.at(0.72, 0.02));
        feather->setRotation(turn);
    }
    for (const double y : {-0.2, -0.27})
        add(*bird, segment(p, {0.2, y}, {0.75, y - 0.12}, line("#F28C28", 0.05 * p.s, Qt::RoundCap)), -1.6);
    add(*bird, ShapeNode::ellipse(p.box(-0.85, -0.3, 1.75, 0.62), filled("#FFFFFF", 2.2)), -1);
    auto belly = add(*bird, ShapeNode::ellipse(p.box(-0.55, -0.1, 1.1, 0.2), filled("#EEF1F5")), -0.9);
    belly->setPosition(p.at(-0.1, -0.17));
    QPainterPath neck(p.at(-0.6, 0.05));
    neck.quadTo(p.at(-1.05, 0.05), p.at(-1.1, 0.5));
    // One curve is stroked twice, the white over a wider ink, which leaves an ink edge of 0.04
    // sizes on both sides. Both lie behind the body at -1, which hides where the neck joins.
    add(*bird, ShapeNode::make(neck, line(ink, 0.24 * p.s, Qt::RoundCap)), -1.06);
    add(*bird, ShapeNode::make(neck, line("#FFFFFF", 0.16 * p.s, Qt::RoundCap)), -1.04);
    add(*bird, ShapeNode::ellipse(p.box(-1.38, 0.36, 0.5, 0.38), filled("#FFFFFF", 2.2)), -0.7);
    add(*bird, ShapeNode::make(polygon(p, {{-1.33, 0.6}, {-1.85, 0.5}, {-1.33, 0.45}}), filled("#FF9F1C", 1.6)), -0.65);
    auto eye = add(*bird, ShapeNode::circle(0.06 * p.s, filled("#FFFFFF", 1.4)), -0.6);
    eye->setPosition(p.at(-1.15, 0.6));
    auto pupil = add(*eye, ShapeNode::circle(0.035 * p.s, filled(ink)));
    pupil->setPosition(p.at(-0.012, 0));
    auto near = add(*bird, ShapeNode::make(birdWing(p.s), filled("#FFFFFF", 2)), 3);
    near->setPosition(p.at(0.05, 0.2));
    auto tips = ShapeNode::make(birdWingTips(p.s), filled("#2B2F3A", 1.4));
    // As a child of the wing, the tips take part in its flapping without an action of their own.
    near->addChild(tips);
    flap(*near);
    root.addChild(bird);
}

// Spreads the columns evenly between points 0.05 sizes inside the sign's ends. It divides by
// columns - 1, so it needs at least two; zeppelinLengths gives eight or more. With size 64 and no
// span, the sign is 147.2 and the eight columns run from -70.4 to 70.4.
double ZeppelinLengths::columnX(int i) const {
    return -(sign / 2 - 0.05 * size) + i * (sign - 0.1 * size) / (columns - 1);
}

// The size must be above zero, as it divides below. The banner starts to stretch the body once it
// exceeds 2.1 sizes. For size 64 and span 300, the body is 370.4, the sign 312.8 and the columns
// 17.
ZeppelinLengths zeppelinLengths(double size, std::optional<double> span) {
    ZeppelinLengths z{.size = size};
    z.body = std::max(3.2 * size, span.value_or(0) + 1.1 * size);
    z.sign = z.body - 0.9 * size;
    // A hair over, so a sign of whole bulb spacings keeps its last column.
    z.columns = static_cast<int>(z.sign / (0.28 * size) + 1e-9);
    return z;
}

void zeppelin(Node& root, const FlightKitOptions& o) {
    const Pen p{o.size};
    const ZeppelinLengths z = zeppelinLengths(o.size, o.span);
    const double b = z.body / p.s; // in sizes, as the drawing is written
    add(root, ShapeNode::ellipse(p.box(-b / 2, 1.15, b, 1.35), filled("#C9CED8", 2.4)), -2);
    // The fins are placed from b / 2, so they stay on the tail however far the body stretches, and
    // they mirror each other about y 1.82, close to the body's middle.
    add(root, ShapeNode::make(polygon(p, {{b / 2 - 0.2, 1.96}, {b / 2 + 0.35, 2.17}, {b / 2 + 0.2, 1.82}}),
                              filled("#E5484D", 2)), -2.5);
    add(root, ShapeNode::make(polygon(p, {{b / 2 - 0.2, 1.68}, {b / 2 + 0.35, 1.47}, {b / 2 + 0.2, 1.82}}),
                              filled("#E5484D", 2)), -2.5);
    add(root, ShapeNode::rect(QRectF(-z.sign / 2, 1.45 * p.s, z.sign, 0.75 * p.s), 6, filled(ink, 1.5)), -1)
        ->setName("sign");
    // The rows sit 0.05 sizes outside the sign's lower and upper edges. Even columns blink in
    // unison and odd ones stay lit.
    for (int i = 0; i < z.columns; ++i)
        for (const double y : {1.4, 2.25}) {
            auto bulb = add(root, ShapeNode::circle(0.04 * p.s, filled("#FFE066")), -0.5);
            bulb->setPosition(QPointF(z.columnX(i), y * p.s));
            if (i % 2 == 0) loop(*bulb, {Action::fadeAlphaTo(0.35, 0.4), Action::fadeAlphaTo(1, 0.4)}, o.reduceMotion);
        }
    add(root, segment(p, {-0.48, 1.2}, {-0.3, 0.45}, line("#5C5566", 1.3)));
    add(root, segment(p, {0.48, 1.2}, {0.3, 0.45}, line("#5C5566", 1.3)));
    add(root, ShapeNode::rect(p.box(-0.45, -0.05, 0.9, 0.45), 6, filled("#8A93A6", 2)), 4);
}

} // namespace rides

} // namespace kobble::scene
