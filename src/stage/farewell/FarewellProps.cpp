/*
 * Builds the farewell's props as small trees of shape and label nodes, with y running upward.
 * `box` and `disc` make most of the pieces and set their depth, and each builder adds them to a
 * root that it returns without a parent. The scene later finds the moving parts by the names set
 * here, so a renamed part would no longer be animated.
 */
#include "stage/farewell/FarewellProps.hpp"

#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QColor>
#include <QPainterPath>
#include <algorithm>
#include <string>

namespace kobble::stage {
namespace {

using scene::ShapeNode;

const QColor ink = farewellInk();

// The length is passed along because a string view need not end in a null character.
QColor hex(std::string_view text) { return QColor(QString::fromUtf8(text.data(), static_cast<int>(text.size()))); }

QColor faded(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// An empty `fill` or `stroke` leaves that part of the shape out; `z` decides what covers what
// within one prop.
std::shared_ptr<ShapeNode> box(QRectF rect, double radius, std::optional<QColor> fill, std::optional<QColor> stroke,
                               double width, double z = 0) {
    auto node = ShapeNode::rect(rect, radius, {.fill = fill, .stroke = stroke, .lineWidth = width, .join = Qt::RoundJoin});
    node->setZPosition(z);
    return node;
}

// The circle is drawn about its own origin and then moved, while a box carries its place in its
// rectangle.
std::shared_ptr<ShapeNode> disc(QPointF centre, double radius, QColor fill, double width, double z) {
    auto node = ShapeNode::circle(radius, {.fill = fill, .stroke = ink, .lineWidth = width, .join = Qt::RoundJoin});
    node->setPosition(centre);
    node->setZPosition(z);
    return node;
}

} // namespace

QColor farewellInk() { return QColor("#241F2B"); }

std::shared_ptr<scene::Node> suitcaseNode(double s, std::string_view color, std::string_view stickerColor) {
    const double w = 0.5 * s;
    const double h = 0.38 * s;
    const QColor body = hex(color);
    auto root = scene::Node::make();
    root->setName("bag");
    root->addChild(box(QRectF(-w / 2, 0, w, h), 5, body, ink, 2));
    // Two bands 3 points wide, kept one point inside the body's top and bottom edges.
    for (const double x : {-0.26 * w, 0.26 * w}) root->addChild(box(QRectF(x - 1.5, 1, 3, h - 2), 0, faded(ink, 0.25), {}, 1));
    root->addChild(box(QRectF(-0.16 * w, h - 1, 0.32 * w, 0.08 * s), 3, {}, ink, 2));
    auto lid = scene::Node::make();
    lid->setName("lid");
    // The origin sits at the body's top left corner and the lid is drawn to the right of it, so
    // rotating the node opens it like a hinge.
    lid->setPosition({-w / 2, h});
    lid->setZPosition(0.2);
    lid->addChild(box(QRectF(0, 0, w + 1, 0.07 * s), 3, body, ink, 2));
    root->addChild(lid);
    auto sticker = ShapeNode::ellipse(QRectF(0.05 * w, 0.22 * h, 0.13 * s, 0.13 * s),
                                      {.fill = hex(stickerColor), .stroke = ink, .lineWidth = 1.4, .join = Qt::RoundJoin});
    sticker->setName("sticker");
    sticker->setAlpha(0);
    // Between the body at 0 and the lid at 0.2.
    sticker->setZPosition(0.1);
    root->addChild(sticker);
    // Depth -0.1 puts the wheels behind the body. At size 100 they reach from 2.5 points above the
    // anchor to 4.5 below it, outline aside.
    for (const double x : {-0.32 * w, 0.32 * w}) root->addChild(disc({x, -0.01 * s}, 0.035 * s, QColor("#5C5566"), 1.2, -0.1));
    return root;
}

std::shared_ptr<scene::Node> checkInDeskNode(double a, double d) {
    auto root = scene::Node::make();
    root->setName("desk");
    root->addChild(box(QRectF(-0.4 * a, 0, 0.8 * a, 0.62 * a), 4, QColor("#D7DCE5"), ink, 2));
    root->addChild(box(QRectF(-0.46 * a, 0.6 * a, 0.92 * a, 0.07 * a), 3, QColor("#8FB8DE"), ink, 2));
    root->addChild(box(QRectF(-0.12 * a, 0.67 * a, 0.24 * a, 0.17 * a), 3, QColor("#FAF8F2"), ink, 1.8));
    auto symbol = scene::LabelNode::make("✈", {.size = 0.14 * a, .bold = false, .color = ink, .centredVertically = true});
    // The middle of the box behind it, which spans 0.67 to 0.84 of the size.
    symbol->setPosition({0, 0.755 * a});
    symbol->setZPosition(0.1);
    root->addChild(symbol);
    auto belt = scene::Node::make();
    belt->setName("belt");
    belt->setPosition({0.4 * a * d, 0});
    // The rectangle's width stays positive, so a belt running left starts at -0.95 of the size and
    // ends at the desk's edge. The discs and legs only need their x multiplied by `d`.
    belt->addChild(box(QRectF(d > 0 ? 0 : -0.95 * a, 0.12 * a, 0.95 * a, 0.1 * a), 3, QColor("#5C5566"), ink, 1.8));
    for (int i = 0; i < 4; ++i)
        belt->addChild(disc({(0.12 * a + i * 0.24 * a) * d, 0.17 * a}, 0.03 * a, QColor("#C9C3D3"), 1, 0.1));
    for (const double x : {0.12 * a * d, 0.82 * a * d}) belt->addChild(box(QRectF(x - 2, 0, 4, 0.12 * a), 0, QColor("#8A93A6"), {}, 1));
    root->addChild(belt);
    return root;
}

std::shared_ptr<scene::Node> boardingPassNode(double s, std::string_view accent) {
    const double W = 0.56 * s;
    const double H = 0.26 * s;
    auto root = scene::Node::make();
    root->setName("pass");
    root->addChild(box(QRectF(-W / 2, -H / 2, W, H), 4, QColor("#FFFFFF"), ink, 1.8));
    root->addChild(box(QRectF(-W / 2 + 1, -H / 2 + 1, 0.22 * W, H - 2), 3, hex(accent), {}, 1));
    for (int i = 0; i < 3; ++i)
        root->addChild(box(QRectF(-0.2 * W, 0.18 * H - i * 0.27 * H - 1.1, (0.6 - 0.12 * i) * W, 2.2), 1, faded(ink, 0.55), {}, 1));
    auto stamp = scene::LabelNode::make("✓", {.size = H, .color = QColor("#3DB36B"), .centredVertically = true});
    stamp->setName("stamp");
    stamp->setPosition({0.2 * W, 0});
    stamp->setRotation(-0.25);
    stamp->setAlpha(0);
    stamp->setZPosition(0.3);
    root->addChild(stamp);
    return root;
}

std::shared_ptr<scene::Node> flyingPieceNode(double s, std::string_view color) {
    const double p = 0.2 * s;
    auto root = scene::Node::make();
    root->addChild(box(QRectF(-p / 2, -p / 2, p, p), 4, hex(color), ink, 1.6));
    root->addChild(box(QRectF(-p / 2 + 1, -0.1 * p, p - 2, 0.2 * p), 0, faded(QColor(Qt::black), 0.18), {}, 1));
    return root;
}

std::vector<std::string> farewellPieceColours(const render::PetLook& look) {
    std::vector<std::string> colours;
    for (const auto& piece : look.outfit) colours.push_back(piece.color);
    for (const char* fixed : {"#F2B84B", "#6FBF8E", "#E5776B"}) colours.emplace_back(fixed);
    // One piece of clothing gives 1 + 3 = 4 colours, all kept; two give 5, cut to 4; seven give
    // 10, cut to 6. With none there are only the three fixed ones, and the minimum below keeps
    // `resize` from adding empty strings.
    const std::size_t wanted = std::min<std::size_t>(6, std::max<std::size_t>(4, look.outfit.size() + 1));
    colours.resize(std::min(wanted, colours.size()));
    return colours;
}

} // namespace kobble::stage
