/*
 * Builds the animal figures from ellipses, polygons and stroked curves. Each function makes a root
 * node, adds the parts from back to front and returns the root without a parent, so the order of
 * the addChild calls is part of the drawing. The wings of magpie, bird and bee are handed to
 * flapForever, while fox runs a repeating hop on its root; the other figures stand still. Callers
 * place the returned root and need not start anything.
 */
#include "scene/graph/Action.hpp"
#include "stage/scenes/matchday/ClubArtKit.hpp"
#include "stage/scenes/matchday/ClubFigures.hpp"

#include <cmath>
#include <numbers>

namespace kobble::stage::clubart {
namespace {

using scene::Action;

// Folds a part to `y` times its height and back, over and over.
void flapForever(scene::Node& part, double y, double each) {
    // Both steps set the scale outright, so a part that had a scale of its own would lose it. A
    // full beat lasts twice `each`. A negative `y` mirrors the part through its own origin, which
    // swings a wing from above the body to below it.
    part.run(Action::repeatForever(Action::sequence({Action::scaleTo(1, y, each), Action::scaleTo(1, 1, each)})));
}

// Unlike inked(), this takes the stroke colour from the caller and leaves the line join at the
// style's default.
Style outlined(std::string_view fill, std::string_view stroke, double width) {
    return {.fill = hex(fill), .stroke = hex(stroke), .lineWidth = width};
}

} // namespace

NodePtr gull(double scale) {
    auto figure = scene::Node::make();
    QPainterPath wings({-22, 6});
    wings.quadTo({-10, 14}, {0, 0});
    wings.quadTo({10, 14}, {22, 6});
    // The same open curve is stroked twice, ink 8 wide and then white 5 wide on top, which leaves
    // an ink rim of 1.5 on each side. In the other order the white would be hidden.
    figure->addChild(shape(wings, {.stroke = hex(clubInk), .lineWidth = 8, .cap = Qt::RoundCap}));
    figure->addChild(shape(wings, {.stroke = QColor(Qt::white), .lineWidth = 5, .cap = Qt::RoundCap}));
    figure->addChild(circleAt({2, -2}, 2.5, filled("#F2C12E")));
    figure->setScale(scale);
    return figure;
}

NodePtr magpie() {
    auto figure = scene::Node::make();
    figure->addChild(scene::ShapeNode::ellipse(QRectF(-14, -7, 28, 14), inked("#1B1B1B", 1.5)));
    figure->addChild(ellipseAt({2, -2}, 14, 7, filled("#FFFFFF")));
    figure->addChild(scene::ShapeNode::rect(QRectF(-34, -2, 22, 5), 2, filled("#1B1B1B")));
    // The wing's points are given in the figure's space and its node stays at the origin, so it
    // folds about the line y = 0. At -0.6 the tip goes from 20 to -12 and the base from 4 to -2.4.
    auto wing = shape(polygon({{-4, 4}, {6, 20}, {10, 4}}), outlined("#FFFFFF", "#1B1B1B", 1.5));
    flapForever(*wing, -0.6, 0.15);
    figure->addChild(wing);
    figure->setScale(1.5);
    return figure;
}

NodePtr bird(std::string_view colour, std::string_view wing, double scale, std::optional<std::string_view> head) {
    auto figure = scene::Node::make();
    figure->addChild(scene::ShapeNode::ellipse(QRectF(-16, -8, 32, 16), inked(colour, 1.8)));
    // The head takes the body's colour unless the caller names another.
    figure->addChild(scene::ShapeNode::ellipse(QRectF(10, -2, 14, 13), inked(head.value_or(colour), 1.8)));
    figure->addChild(shape(polygon({{23, 5}, {31, 3}, {23, 1}}), filled("#F2C12E")));
    // The curve's control point is at 30, but the curve itself peaks at y 17. Folded to -0.7 that
    // peak comes down to about -12, below the body's edge at -8.
    QPainterPath wingPath({-8, 4});
    wingPath.quadTo({-14, 30}, {6, 4});
    wingPath.closeSubpath();
    auto wingNode = shape(wingPath, inked(wing, 1.6));
    flapForever(*wingNode, -0.7, 0.14);
    figure->addChild(wingNode);
    figure->setScale(scale);
    return figure;
}

// The test for a white mane compares the text exactly, so the colour has to come as "#FFFFFF" in
// capitals.
NodePtr lionHead(std::string_view mane, std::string_view face) {
    auto figure = scene::Node::make();
    QPainterPath star({38, 0});
    // The path already starts at corner 0, so the loop adds corners 1 to 15. Even corners lie at
    // 38 and odd ones at 28, 22.5 degrees apart, which makes a star of eight points.
    for (int k = 1; k < 16; ++k) {
        const double angle = k * 2 * std::numbers::pi / 16, r = k % 2 == 0 ? 38 : 28;
        star.lineTo(r * std::cos(angle), r * std::sin(angle));
    }
    star.closeSubpath();
    // A white mane would read as no mane: it is gold.
    figure->addChild(shape(star, inked(mane == "#FFFFFF" ? "#C8963E" : mane, 2)));
    figure->addChild(scene::ShapeNode::circle(22, inked(face, 2)));
    for (const auto& [x, turn] : {std::pair{-12.0, -0.3}, std::pair{4.0, 0.3}}) {
        auto eye = scene::ShapeNode::rect(QRectF(x, 4, 8, 3), 0, filled(clubInk));
        // The rect is drawn away from its node's origin, so the turn also swings the eye about the
        // middle of the head. Equal and opposite turns keep the pair mirrored.
        eye->setRotation(turn);
        figure->addChild(eye);
    }
    figure->addChild(scene::ShapeNode::ellipse(QRectF(-10, -16, 20, 12), inked("#5A1A24", 1.5)));
    return figure;
}

// As with the lion's mane, the white kit is recognised by the exact text "#FFFFFF".
NodePtr cockerel(std::string_view body) {
    auto figure = scene::Node::make();
    int n = 0;
    for (const std::string_view fill : {"#1B2A4A", "#FFFFFF", "#1B2A4A"}) {
        auto feather = ellipseAt({0, 0}, 10, 28, outlined(fill, clubInk, 1));
        // Each feather is drawn round its own origin and then moved, so that it turns about its
        // middle. The three share one place and fan out by angle alone: 0.4, 0.7 and 1.0 radians.
        feather->setPosition({-20, 12});
        feather->setRotation(0.4 + 0.3 * n++);
        // Keeps the tail behind the body whatever the order in which they are added.
        feather->setZPosition(-1);
        figure->addChild(feather);
    }
    // On a white kit the body would vanish into a white panel: it is navy.
    figure->addChild(scene::ShapeNode::ellipse(QRectF(-18, -14, 36, 30), inked(body == "#FFFFFF" ? "#1B2A4A" : body, 2)));
    figure->addChild(circleAt({17, 19}, 9, inked("#FFFFFF", 2)));
    figure->addChild(shape(polygon({{10, 26}, {13, 34}, {17, 28}, {20, 35}, {23, 26}}), outlined("#D7263D", clubInk, 1)));
    figure->addChild(shape(polygon({{25, 20}, {35, 22}, {25, 15}}), outlined("#F2C12E", clubInk, 1)));
    // The leg reaches up to y -12, two points inside the body's lower edge at -14, so no gap shows
    // between them.
    figure->addChild(scene::ShapeNode::rect(QRectF(-2, -30, 4, 18), 0, filled("#F2C12E")));
    return figure;
}

NodePtr wolfHead(std::string_view fur) {
    auto figure = scene::Node::make();
    // Ears, brow, snout and jaw are one closed outline, so no ink lines cross the head. The snout
    // ends at x 36, where the nose dot is set.
    figure->addChild(shape(polygon({{-20, 10}, {-14, 34}, {-4, 18}, {6, 34}, {12, 10}, {36, 2}, {12, -10}, {-18, -12}}),
                           inked(fur, 2)));
    auto eye = scene::ShapeNode::rect(QRectF(0, 6, 8, 3), 0, filled("#F2C12E"));
    eye->setRotation(-0.3);
    figure->addChild(eye);
    figure->addChild(circleAt({35, 2}, 3, filled(clubInk)));
    return figure;
}

NodePtr bee() {
    auto figure = scene::Node::make();
    figure->addChild(scene::ShapeNode::ellipse(QRectF(-14, -9, 28, 18), inked("#F2C12E", 2)));
    for (const double x : {-6.0, 2.0}) figure->addChild(scene::ShapeNode::rect(QRectF(x, -9, 4, 18), 0, filled(clubInk)));
    for (const double x : {-4.0, 4.0}) {
        auto wing = ellipseAt({0, 0}, 10, 14, {.fill = faded("#FFFFFF", 0.85), .stroke = hex(clubInk), .lineWidth = 1});
        // Moving the node, not the drawn ellipse, makes each wing fold about its own middle,
        // unlike the wings of magpie and bird. At 0.3 its height drops from 14 to 4.2, and a beat
        // takes 0.08 s.
        wing->setPosition({x, 12});
        flapForever(*wing, 0.3, 0.04);
        figure->addChild(wing);
    }
    return figure;
}

NodePtr peacockFan(std::string_view feather, std::string_view eye) {
    auto figure = scene::Node::make();
    // Eleven feathers, 18 degrees apart, from a quarter turn on one side to a quarter turn on the
    // other; number 5 stands upright.
    for (int i = 0; i <= 10; ++i) {
        // The holder carries the turn. The feather is drawn from y 0 to 100 inside it, so its foot
        // stays at the fan's centre and the eye spot at 88 swings round with it.
        auto holder = scene::Node::make();
        holder->setRotation(i * std::numbers::pi / 10 - std::numbers::pi / 2);
        holder->addChild(ellipseAt({0, 50}, 22, 100, outlined(feather, "#C9CED8", 1)));
        holder->addChild(circleAt({0, 88}, 7, filled(eye)));
        figure->addChild(holder);
    }
    return figure;
}

NodePtr blackCat() {
    auto figure = scene::Node::make();
    figure->addChild(scene::ShapeNode::ellipse(QRectF(-20, -12, 40, 24), inked("#1B1B1B", 1.5)));
    figure->addChild(scene::ShapeNode::ellipse(QRectF(12, 0, 22, 20), inked("#1B1B1B", 1.5)));
    // The ears' feet at y 16 lie within the head, whose top is at 20, so they join it without a
    // gap.
    for (const double x : {11.0, 23.0}) figure->addChild(shape(polygon({{x, 16}, {x + 4, 27}, {x + 8, 16}}), inked("#1B1B1B", 1.5)));
    for (const double x : {19.0, 27.0}) figure->addChild(ellipseAt({x, 11}, 5, 6, filled("#F2D14B")));
    QPainterPath tail({-18, 2});
    tail.quadTo({-36, 8}, {-26, 30});
    figure->addChild(shape(tail, {.stroke = hex("#1B1B1B"), .lineWidth = 5, .cap = Qt::RoundCap}));
    return figure;
}

NodePtr pawPrint(std::string_view colour) {
    auto figure = scene::Node::make();
    figure->addChild(scene::ShapeNode::ellipse(QRectF(-14, -14, 28, 22), inked(colour, 2)));
    // These points are the corners of the toes' boxes, not their centres. With a width of 10 they
    // run from -19 to -9, -10 to 0, 0 to 10 and 9 to 19, which is even about the middle.
    for (const QPointF toe : {QPointF(-19, 7), QPointF(-10, 13), QPointF(0, 13), QPointF(9, 7)})
        figure->addChild(scene::ShapeNode::ellipse(QRectF(toe, QSizeF(10, 11)), inked(colour, 2)));
    return figure;
}

NodePtr elephant(std::string_view skin) {
    auto figure = scene::Node::make();
    figure->addChild(scene::ShapeNode::ellipse(QRectF(-26, -16, 52, 34), inked(skin, 2)));
    figure->addChild(circleAt({27, 9}, 13, inked(skin, 2)));
    figure->addChild(scene::ShapeNode::ellipse(QRectF(10, -2, 16, 22), inked(skin.empty() ? "#9AA3B5" : "#B6BDCB", 1.5)));
    QPainterPath trunk({36, 6});
    trunk.quadTo({52, 12}, {34, 34});
    // Ink 9 wide under skin 5 wide gives the open curve an outline of 2 on each side.
    figure->addChild(shape(trunk, {.stroke = hex(clubInk), .lineWidth = 9, .cap = Qt::RoundCap}));
    figure->addChild(shape(trunk, {.stroke = hex(skin), .lineWidth = 5, .cap = Qt::RoundCap}));
    figure->addChild(circleAt({30, 10}, 2.2, filled(clubInk)));
    // Added last, so the tops of the legs lie over the body, which they overlap by up to 4 points.
    for (const double x : {-16.0, 6.0}) figure->addChild(scene::ShapeNode::rect(QRectF(x, -24, 10, 12), 0, inked(skin, 1.5)));
    return figure;
}

NodePtr fox() {
    auto figure = scene::Node::make();
    figure->addChild(scene::ShapeNode::ellipse(QRectF(-20, -8, 40, 18), inked("#E0712B", 1.8)));
    figure->addChild(shape(polygon({{14, 4}, {34, 2}, {18, 16}, {20, 24}, {12, 16}}), inked("#E0712B", 1.8)));
    QPainterPath tail({-18, 2});
    tail.quadTo({-34, -10}, {-44, 8});
    tail.quadTo({-30, 10}, {-18, 6});
    tail.closeSubpath();
    figure->addChild(shape(tail, inked("#E0712B", 1.8)));
    figure->addChild(circleAt({-42, 7}, 4, filled("#FFFFFF")));
    // The moves are relative and cancel out, so the fox bobs about whatever place the caller gives
    // it and does not drift.
    figure->run(Action::repeatForever(Action::sequence({Action::moveBy(0, 5, 0.1), Action::moveBy(0, -5, 0.1)})));
    figure->setScale(1.3);
    return figure;
}

} // namespace kobble::stage::clubart
