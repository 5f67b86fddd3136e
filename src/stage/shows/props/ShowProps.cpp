/*
 * Draws the shows' props as small node trees from a few shared shape helpers. The helpers turn
 * boxes and point lists into outlined shapes, and the props group these with sizes given as
 * fractions of `s`, so one number scales a whole prop. Points run upward, and the parts of a group
 * are listed from back to front. Props with text go through one label helper that centres it and
 * can shrink it to a width. The camera flash differs from the rest: it adds lights to a given
 * parent, and they remove themselves.
 */
#include "stage/shows/props/ShowProps.hpp"

#include "core/text/Graphemes.hpp"
#include "render/paint/HexColour.hpp"
#include "render/theme/Theme.hpp"

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kobble::stage {

using render::hexColour;
using scene::Action;
using scene::Node;
using scene::ShapeNode;

namespace {

// A card's board grows with its text; a longer text than this is not counted further.
constexpr std::int64_t kCountedCharacters = 64;

// An unfilled stroke in the ink, with the painter's default square caps and mitred joins.
ShapeNode::Style plainInk(double width) { return {.stroke = hexColour(ShowProps::ink), .lineWidth = width}; }

// The half circle of `radius` around `centre` bulging out on the side `side` (-1 left, +1 right),
// from its top (`from` +1) or its bottom (-1) to the other end.
QPainterPath halfCircle(QPointF centre, double radius, double side, double from) {
    // Starting at the arc's own first point keeps `arcTo` from drawing a joining line to it.
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() + from * radius);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt measures angles for y down: in the node's y-up points 270 degrees is the top, 90 the bottom.
    path.arcTo(box, from > 0 ? 270 : 90, side * from < 0 ? -180 : 180);
    return path;
}

} // namespace

ShowProps::ShowProps(const render::Theme& theme) : theme_(theme) {}

// Round caps and joins keep the ink outline soft at corners, unlike `plainInk`, which the handles
// use.
ShapeNode::Style ShowProps::outlined(std::string_view fill, double line) {
    return {.fill = hexColour(fill), .stroke = hexColour(ink), .lineWidth = line, .cap = Qt::RoundCap,
            .join = Qt::RoundJoin};
}

std::shared_ptr<Node> ShowProps::group(std::vector<std::shared_ptr<Node>> children) {
    auto node = Node::make();
    for (auto& child : children) node->addChild(std::move(child));
    return node;
}

std::shared_ptr<ShapeNode> ShowProps::ellipse(QRectF box, std::string_view fill, double line) {
    return ShapeNode::ellipse(box, outlined(fill, line));
}

std::shared_ptr<ShapeNode> ShowProps::polygon(const std::vector<QPointF>& points, std::string_view fill, double line) {
    QPainterPath path;
    if (!points.empty()) {
        path.moveTo(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
        // Closing the path joins the last point to the first, so callers do not repeat it. An
        // empty list gives an empty shape.
        path.closeSubpath();
    }
    return ShapeNode::make(std::move(path), outlined(fill, line));
}

std::shared_ptr<ShapeNode> ShowProps::roundedRect(QRectF box, double radius, std::string_view fill, double line) {
    QPainterPath path;
    // Each radius is held to half its side, so a radius of 8 on a box 10 wide and 40 high becomes
    // 5 across and 8 up.
    const double across = std::min(radius, box.width() / 2), up = std::min(radius, box.height() / 2);
    if (across > 0 && up > 0) {
        path.addRoundedRect(box, across, up);
    } else {
        // A radius of zero, used for stems and legs, or a box without extent takes the plain
        // rectangle.
        path.addRect(box);
    }
    return ShapeNode::make(std::move(path), outlined(fill, line));
}

std::shared_ptr<ShapeNode> ShowProps::line(const std::vector<QPointF>& points, std::string_view colour, double width) {
    QPainterPath path;
    if (!points.empty()) {
        path.moveTo(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    }
    // The path stays open and the style sets no fill, so a bent line does not become a filled
    // area.
    return ShapeNode::make(std::move(path), {.stroke = hexColour(colour), .lineWidth = width, .cap = Qt::RoundCap,
                                             .join = Qt::RoundJoin});
}

std::shared_ptr<scene::LabelNode> ShowProps::label(const std::string& text, double fontSize, std::string_view colour,
                                                   std::optional<double> fitWidth) const {
    auto label = scene::LabelNode::make(text, {.size = fontSize,
                                               .color = hexColour(colour),
                                               .centredVertically = true,
                                               .face = theme_.font(32, render::FontWeight::semibold)});
    const double width = label->contentBounds().width();
    // Text is only ever shrunk: a label 200 wide with 150 to fit gets a scale of 0.75, and a
    // shorter one keeps its size. The test for a positive width also rules out dividing by zero.
    if (fitWidth && width > *fitWidth && width > 0) label->setScale(*fitWidth / width);
    return label;
}

// The origin lies near the bottom of the bowl and not at the foot: with `s` at 100 the base
// reaches down to -14 and the rim up to 30. The handles come first so that the bowl covers their
// inner ends.
std::shared_ptr<Node> ShowProps::trophy(double s) {
    QPainterPath cup;
    cup.moveTo(-0.2 * s, 0.3 * s);
    cup.lineTo(0.2 * s, 0.3 * s);
    cup.quadTo(0.2 * s, 0.04 * s, 0, 0.02 * s);
    cup.quadTo(-0.2 * s, 0.04 * s, -0.2 * s, 0.3 * s);
    auto stem = roundedRect({-0.03 * s, -0.08 * s, 0.06 * s, 0.12 * s}, 0, "#E0A92E", 1.2);
    return group({ShapeNode::make(halfCircle({-0.2 * s, 0.2 * s}, 0.07 * s, -1, 1), plainInk(3)),
                  ShapeNode::make(halfCircle({0.2 * s, 0.2 * s}, 0.07 * s, 1, -1), plainInk(3)), stem,
                  roundedRect({-0.13 * s, -0.14 * s, 0.26 * s, 0.07 * s}, 2, "#8A5A3B", 1.4),
                  ShapeNode::make(std::move(cup), outlined("#F6C445", 1.8)),
                  line({{-0.1 * s, 0.24 * s}, {-0.06 * s, 0.12 * s}}, "#FFF6D5", 2)});
}

std::shared_ptr<Node> ShowProps::card(const std::string& text, double s, std::string_view fill,
                                      std::string_view textColour) const {
    const auto n = static_cast<double>(core::graphemeCount(text, kCountedCharacters));
    // The width is estimated from the character count, not measured: three characters give 0.8 *
    // s, while one would give 0.4 * s and is raised to the minimum of 0.5 * s.
    const double w = std::max(0.5 * s, 0.2 * s + 0.2 * s * n);
    auto words = label(text, 0.3 * s, textColour);
    words->setPosition({0, 0.23 * s});
    // The stick runs from -0.28 * s to 0.02 * s, so its top end is hidden behind the board, which
    // starts at 0.
    return group({roundedRect({-1.5, -0.28 * s, 3, 0.3 * s}, 0, "#B98A4E", 0),
                  roundedRect({-w / 2, 0, w, 0.46 * s}, 6, fill, 2), words});
}

std::shared_ptr<Node> ShowProps::podium(double s, std::string_view colour, const std::optional<std::string>& text) const {
    // The front narrows from 0.84 * s at the floor to 0.72 * s at the top, and the slab overlaps
    // it by 0.02 * s to leave no gap.
    auto podium = group({polygon({{-0.42 * s, 0}, {0.42 * s, 0}, {0.36 * s, 0.62 * s}, {-0.36 * s, 0.62 * s}}, colour, 2),
                         roundedRect({-0.42 * s, 0.6 * s, 0.84 * s, 0.08 * s}, 2, "#F6C445", 1.4)});
    if (text) {
        // The limit of 0.66 * s is below the front's narrowest width, so long text stays inside
        // the sloping sides.
        auto words = label(*text, 0.16 * s, "#FFFFFF", 0.66 * s);
        words->setPosition({0, 0.32 * s});
        podium->addChild(words);
    }
    return podium;
}

std::shared_ptr<Node> ShowProps::microphone(double s) {
    // The head starts at 0.72 * s, just below the pole's end at 0.75 * s, so the two stay joined.
    return group({line({{0, 0}, {0, 0.75 * s}}, "#5D5866", 2.5), line({{-0.12 * s, 0}, {0.12 * s, 0}}, "#5D5866", 3),
                  ellipse({-0.06 * s, 0.72 * s, 0.12 * s, 0.16 * s}, "#3A3542", 1.4)});
}

// `w` is a finished width in the same units as `s`, not a multiple of it; `s` sets the heights,
// the thickness and the place of the legs.
std::shared_ptr<Node> ShowProps::table(double w, double s, std::string_view colour, std::optional<std::string_view> cloth) {
    auto table = group({roundedRect({-w / 2 + 0.08 * s, 0, 0.06 * s, 0.5 * s}, 0, "#8A5A3B", 1.2),
                        roundedRect({w / 2 - 0.12 * s, 0, 0.06 * s, 0.5 * s}, 0, "#8A5A3B", 1.2),
                        roundedRect({-w / 2, 0.48 * s, w, 0.1 * s}, 3, colour, 1.8)});
    if (cloth)
        table->addChild(polygon({{-w / 2, 0.58 * s}, {w / 2, 0.58 * s}, {w / 2 - 2, 0.32 * s}, {-w / 2 + 2, 0.32 * s}},
                                *cloth, 1.4));
    return table;
}

std::shared_ptr<Node> ShowProps::chair(double s, std::string_view colour) {
    // The back rises on the right, above the right leg, so the chair faces left.
    return group({roundedRect({-0.22 * s, 0.28 * s, 0.44 * s, 0.07 * s}, 2, colour, 1.5),
                  roundedRect({0.14 * s, 0.3 * s, 0.07 * s, 0.4 * s}, 2, colour, 1.5),
                  roundedRect({-0.2 * s, 0, 0.05 * s, 0.3 * s}, 0, "#5D5866", 1),
                  roundedRect({0.14 * s, 0, 0.05 * s, 0.3 * s}, 0, "#5D5866", 1)});
}

std::shared_ptr<Node> ShowProps::cup(double s) {
    auto cup = group({roundedRect({-0.07 * s, 0, 0.14 * s, 0.14 * s}, 3, "#FFFFFF", 1.4),
                      ShapeNode::make(halfCircle({0.08 * s, 0.07 * s}, 0.035 * s, 1, -1), plainInk(1.4))});
    // Two wisps of steam start above the rim; their lean of 2 is fixed and does not grow with `s`.
    for (const double d : {-0.02, 0.02}) cup->addChild(line({{d * s, 0.17 * s}, {d * s + 2, 0.24 * s}}, "#C9C3D3", 1.2));
    return cup;
}

std::shared_ptr<Node> ShowProps::paperPlane(double s) {
    // Both triangles share the long edge from tail to nose, with the nose on the right; the darker
    // one below reads as the folded underside.
    return group({polygon({{-0.25 * s, 0}, {0.25 * s, 0.04 * s}, {-0.12 * s, 0.12 * s}}, "#FFFFFF", 1.4),
                  polygon({{-0.25 * s, 0}, {0.25 * s, 0.04 * s}, {-0.1 * s, -0.05 * s}}, "#DCE6F2", 1.4)});
}

std::shared_ptr<Node> ShowProps::burst(const std::string& text, double s, std::string_view fill) const {
    std::vector<QPointF> points;
    for (int i = 0; i < 20; ++i) {
        // Long and short radii alternate over 20 points, giving ten spikes. The count must stay
        // even, or two points of the same kind would meet where the outline closes.
        const double a = i / 20.0 * 2 * std::numbers::pi, r = (i % 2 == 0 ? 0.55 : 0.38) * s;
        // Stretching by 1.3 sideways makes the burst 1.43 * s wide at the first spike's level,
        // leaving room for a label of up to 1.2 * s.
        points.emplace_back(1.3 * r * std::cos(a), r * std::sin(a));
    }
    return group({polygon(points, fill, 2), label(text, 0.26 * s, ink, 1.2 * s)});
}

std::shared_ptr<Node> ShowProps::thought(const std::string& text, double s) const {
    // The small bubble hangs below the origin, down to -0.13 * s, while the main one rests on it.
    auto bubble = ellipse({-0.17 * s, -0.13 * s, 0.1 * s, 0.1 * s}, "#FFFFFF", 1.2);
    auto words = label(text, 0.2 * s, ink);
    words->setPosition({0, 0.2 * s});
    return group({ellipse({-0.32 * s, 0, 0.64 * s, 0.4 * s}, "#FFFFFF", 1.6), bubble, words});
}

void ShowProps::flash(Node* parent, QPointF p, double s) {
    if (parent == nullptr) return;
    // The lights go off from left to right, 0.2 apart, with the middle one raised by 0.4 * s.
    const std::array<std::pair<QPointF, double>, 3> flashes{
        {{{p.x() - 0.8 * s, p.y()}, 0}, {{p.x(), p.y() + 0.4 * s}, 0.2}, {{p.x() + 0.8 * s, p.y()}, 0.4}}};
    for (const auto& [at, delay] : flashes) {
        auto light = ShapeNode::circle(0.25 * s, {.fill = QColor(Qt::white)});
        light->setPosition(at);
        // Starting invisible hides a light during its delay.
        light->setAlpha(0);
        // Each light takes 0.3 to flare and fade and then removes itself, so the last is gone at
        // 0.7 and repeated flashes do not pile up under the parent.
        light->run(Action::sequence({Action::wait(delay), Action::fadeAlphaTo(0.8, 0.05), Action::fadeOut(0.25),
                                     Action::removeFromParent()}));
        parent->addChild(std::move(light));
    }
}

} // namespace kobble::stage
