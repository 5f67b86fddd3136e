/*
 * Builds the objects of the goal panels as still drawings: nothing here starts an action, so any
 * movement is left to the caller. Parts are added from back to front, and several functions rely
 * on a later part to hide the rough end of an earlier one. Sizes are fixed points except in
 * roofline, which stretches to a given width and returns its one shape without a group node. The
 * origin is not always a figure's middle, which matters to whoever places or moves it.
 */
#include "scene/graph/Action.hpp"
#include "stage/scenes/matchday/ClubArtKit.hpp"
#include "stage/scenes/matchday/ClubFigures.hpp"

namespace kobble::stage::clubart {

NodePtr cannon(std::string_view primary, std::string_view band) {
    auto figure = scene::Node::make();
    // The barrel is drawn from x -8 to 56, so it tilts about a point near its rear end and the
    // muzzle does the swinging. The band is its child and takes the same tilt.
    auto barrel = scene::ShapeNode::rect(QRectF(-8, -12, 64, 24), 10, inked(primary, 2));
    barrel->setPosition({0, 20});
    barrel->setRotation(0.5);
    barrel->addChild(scene::ShapeNode::rect(QRectF(36, -12, 6, 24), 0, filled(band)));
    figure->addChild(barrel);
    for (const double x : {-14.0, 14.0}) figure->addChild(circleAt({x, 10}, 12, inked("#9C6A35", 2)));
    return figure;
}

NodePtr cherryPair() {
    auto figure = scene::Node::make();
    // Each stem starts at the centre of its cherry and both meet at (2, 22). The cherries are
    // added afterwards and cover the lower ends.
    for (const auto& [from, control] : {std::pair{QPointF(-9, -6), QPointF(-8, 14)}, std::pair{QPointF(9, -6), QPointF(8, 12)}}) {
        QPainterPath stem(from);
        stem.quadTo(control, {2, 22});
        figure->addChild(shape(stem, {.stroke = hex("#2F7A3A"), .lineWidth = 2.5}));
    }
    for (const double x : {-9.0, 9.0}) figure->addChild(circleAt({x, -6}, 9, inked("#D7263D", 2)));
    figure->addChild(ellipseAt({8, 22}, 14, 7, filled("#3E9B4F")));
    return figure;
}

NodePtr target() {
    auto figure = scene::Node::make();
    // Largest disc first, since each smaller one covers the middle of the last. The radii leave
    // three rings 8 wide round a centre of radius 10.
    for (const auto& [r, fill] : {std::pair{34.0, "#FFFFFF"}, std::pair{26.0, "#D7263D"}, std::pair{18.0, "#FFFFFF"},
                                  std::pair{10.0, "#D7263D"}})
        figure->addChild(scene::ShapeNode::circle(r, inked(fill, 1.5)));
    return figure;
}

NodePtr arrow() {
    // The shaft ends at x 10, where the head begins, and the point is at x 24. A caller that lands
    // the arrow on something has to allow for those 24 points.
    auto figure = scene::Node::make();
    figure->addChild(scene::ShapeNode::rect(QRectF(-40, -2, 50, 4), 0, filled("#7A5230")));
    figure->addChild(shape(polygon({{10, -7}, {24, 0}, {10, 7}}), inked("#C0C4CC", 1.5)));
    for (const double side : {-5.0, 5.0}) figure->addChild(shape(polygon({{-40, 0}, {-48, side}, {-32, 0}}), filled("#D7263D")));
    return figure;
}

// Only the x values follow `w`; the heights stay as they are. For a width of 380 the outline runs
// from -190 to 190 and its peak stands at x -68.4, still 46 high.
NodePtr roofline(double w) {
    return shape(polygon({{-0.5 * w, 0}, {-0.32 * w, 0}, {-0.32 * w, 26}, {-0.18 * w, 46}, {-0.04 * w, 26}, {0.06 * w, 26},
                          {0.06 * w, 40}, {0.1 * w, 40}, {0.1 * w, 26}, {0.2 * w, 26}, {0.3 * w, 40}, {0.4 * w, 26},
                          {0.5 * w, 26}, {0.5 * w, -10}, {-0.5 * w, -10}}),
                 inked("#1B1B1B", 1));
}

// `sail` does not colour the sail: it only decides between a cream and a white one, by an exact
// match with "#FFFFFF".
NodePtr sailingShip(std::string_view sail, std::string_view hull) {
    auto figure = scene::Node::make();
    figure->addChild(shape(polygon({{-90, -18}, {90, -18}, {70, -40}, {-70, -40}}), inked(hull, 2)));
    figure->addChild(scene::ShapeNode::rect(QRectF(-3, -18, 6, 96), 0, filled("#5A3A22")));
    // A white kit's sail would vanish into a white sail: it gets a cream one.
    figure->addChild(scene::ShapeNode::rect(QRectF(-95, 2, 190, 56), 8, inked(sail == "#FFFFFF" ? "#FFF8E8" : "#FFFFFF", 2)));
    figure->addChild(shape(polygon({{3, 78}, {26, 72}, {3, 66}}), filled("#D7263D")));
    return figure;
}

NodePtr tower(std::string_view stone, std::string_view roof) {
    auto figure = scene::Node::make();
    figure->addChild(scene::ShapeNode::rect(QRectF(-20, 0, 40, 70), 0, inked(stone, 2)));
    // Three blocks of 10 with gaps of 5 fill the wall's width of 40 exactly. The roof starts on
    // their tops at y 80.
    for (const double x : {-20.0, -5.0, 10.0}) figure->addChild(scene::ShapeNode::rect(QRectF(x, 70, 10, 10), 0, inked(stone, 1.5)));
    figure->addChild(shape(polygon({{-24, 80}, {0, 104}, {24, 80}}), inked(roof, 2)));
    // A corner radius of half the width turns the top of the door into a full arch.
    figure->addChild(scene::ShapeNode::rect(QRectF(-6, 0, 12, 20), 6, filled(clubInk)));
    return figure;
}

NodePtr tractor(std::string_view body) {
    auto figure = scene::Node::make();
    figure->addChild(scene::ShapeNode::rect(QRectF(-10, -6, 50, 22), 4, inked(body, 2)));
    figure->addChild(scene::ShapeNode::rect(QRectF(14, 16, 22, 22), 0, inked(body, 2)));
    figure->addChild(scene::ShapeNode::rect(QRectF(18, 20, 14, 14), 0, filled("#BFE3FF")));
    figure->addChild(scene::ShapeNode::rect(QRectF(0, 16, 4, 16), 0, filled(clubInk)));
    figure->addChild(circleAt({32, -4}, 14, inked("#2A2A2A", 2)));
    figure->addChild(circleAt({-1, -5}, 9, inked("#2A2A2A", 2)));
    // The trailer reaches back to x -240 while the front wheel ends at 46, so the figure lies
    // mostly left of its origin and needs that much room to clear an edge.
    figure->addChild(scene::ShapeNode::rect(QRectF(-240, -8, 220, 14), 3, inked("#C68B4E", 2)));
    // The coupling spans x -20 to -8 and so bridges the gap between trailer and body.
    figure->addChild(scene::ShapeNode::rect(QRectF(-20, -2, 12, 3), 0, filled(clubInk)));
    for (const double x : {-212.0, -52.0}) figure->addChild(circleAt({x, -10}, 8, inked("#2A2A2A", 2)));
    return figure;
}

} // namespace kobble::stage::clubart
